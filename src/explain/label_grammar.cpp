/*
 * Splits single lines of label files into their parts without judging them: a missing marker, an
 * unreadable byte or a bad bit range is returned as a state or an empty optional, and the caller
 * decides what follows. Entry lines and parameter headers share the same reading of the byte and
 * of the marker's column. No state is kept between lines, so grouping them is up to the caller.
 * Some results are views into the line passed in and must not outlive it.
 */
#include "explain/label_grammar.h"

#include <algorithm>
#include <cctype>

#include "coding/integer_conversion.h"
#include "coding/text_rules.h"
#include "explain/label_tables.h"

namespace tarvo {

namespace {

constexpr std::size_t kMarkerMinIndex = 6;  // column 7
constexpr int kNumberCap = 1'000'000;       // digits beyond this only make a number larger still

bool IsDigit(char c) {
  return std::isdigit(static_cast<unsigned char>(c)) != 0;
}

// Decimal digits at the start of text, consumed; nothing when there is no digit. Capped, never overflows.
std::optional<int> TakeNumber(std::string_view& text) {
  std::size_t i = 0;
  int number = 0;
  // Capping after each digit keeps the next step at no more than 10,000,009, well within an int,
  // however many digits follow.
  for (; i < text.size() && IsDigit(text[i]); ++i)
    number = std::min(number * 10 + (text[i] - '0'), kNumberCap);
  if (i == 0) return std::nullopt;
  text.remove_prefix(i);
  return number;
}

// markerPos 0-based, npos when the marker is missing.
MarkerPlace PlaceOfMarker(std::size_t markerPos) {
  if (markerPos == std::string_view::npos) return MarkerPlace::Missing;
  // The index counts from 0, so 6 is column 7. Callers pass the first occurrence only: a marker
  // that also appears earlier in the line is judged by that earlier place.
  return markerPos < kMarkerMinIndex ? MarkerPlace::BeforeColumn7 : MarkerPlace::InPlace;
}

}  // namespace

std::optional<std::string> DescriptionOf(std::string_view firstLine) {
  const std::size_t semicolon = firstLine.find(';');
  if (semicolon == std::string_view::npos) return std::nullopt;
  return std::string(firstLine.substr(semicolon + 1));
}

bool IsEndOfEntries(std::string_view line) {
  return line.empty();
}

std::string MarkerBeforeColumn7Message(std::string_view marker) {
  return "the marker \"" + std::string(marker) + "\" begins before column 7";
}

bool LabelByte::IsRow() const {
  // The sign is tested because the conversion yields a signed number.
  return number && *number >= 0 && *number < kTableBytes;
}

std::string LabelByte::Problem() const {
  if (!number) return "the byte number '" + text + "' is no whole number (write two digits, 00 to 24)";
  return "byte " + std::to_string(*number) + " is out of the range 0 to 24";
}

LabelByte LabelByteOf(std::string_view line) {
  const std::size_t bytePos = LowerAscii(line).find("byte ");
  // Lower-casing keeps the length, so the position found also fits the original line. Skipping the
  // five characters of "byte " and counting from 1 gives + 6: in "Byte 01 Bit 0 " the position is
  // 0 and Copy starts at 6, giving "01".
  std::string text =
      bytePos == std::string::npos ? Copy(line, 5, 2) : Copy(line, static_cast<long long>(bytePos) + 6, 2);
  const std::optional<std::int32_t> number = TryStrToInt(text);
  return {std::move(text), number};
}

// The closing blank belongs to the marker: without it "Bit 1" would also match "Bit 10", and "Bits
// 0-2" is kept apart because an "s" follows "Bit".
std::string BitMarker(int bit) {
  return "Bit " + std::to_string(bit) + " ";
}

EntryLine ParseEntryLine(std::string_view line, int bit) {
  const std::string marker = BitMarker(bit);
  const std::size_t at = line.find(marker);
  EntryLine entry{LabelByteOf(line), PlaceOfMarker(at), {}};
  // The text is taken even when the marker stands before column 7; entry.marker tells the caller
  // whether it counts.
  if (at != std::string_view::npos) entry.text = line.substr(at + marker.size());
  return entry;
}

std::optional<int> BitOfMarkerInPlace(std::string_view line) {
  for (int bit = 0; bit < kBitsPerByte; ++bit)
    if (PlaceOfMarker(line.find(BitMarker(bit))) == MarkerPlace::InPlace) return bit;
  return std::nullopt;
}

bool IsParameterHeader(std::string_view line) {
  return line.find(kParameterMarker) != std::string_view::npos;
}

ParameterHeaderLine ParseParameterHeader(std::string_view line) {
  const std::size_t at = line.find(kParameterMarker);
  ParameterHeaderLine header{LabelByteOf(line), PlaceOfMarker(at), {}, {}, {}};
  if (at == std::string_view::npos) return header;
  std::string_view rest = line.substr(at + kParameterMarker.size());
  const auto low = TakeNumber(rest);
  const bool dash = low && !rest.empty() && rest.front() == '-';
  if (dash) rest.remove_prefix(1);
  const auto high = dash ? TakeNumber(rest) : std::nullopt;
  // The bits are set together or not at all: "0-2 Name" gives 0 and 2, while "0-", "3 Name" and
  // "0-2x" leave both empty and the name too. Whether the range is in order or fits a byte is not
  // checked here.
  if (!high || (!rest.empty() && rest.front() != ' ')) return header;
  header.lowBit = low;
  header.highBit = high;
  if (!rest.empty()) header.name = std::string(rest.substr(1));
  return header;
}

bool IsValueLine(std::string_view line) {
  return !line.empty() && line.front() == '=';
}

std::optional<ValueLine> ParseValueLine(std::string_view line) {
  if (!IsValueLine(line)) return std::nullopt;
  std::string_view rest = line.substr(1);
  const auto value = TakeNumber(rest);
  // "=2 LED" leaves " LED" after the number, so the name is "LED". At least two characters must
  // remain, the blank and one of the name, which rules out "=2 ".
  if (!value || rest.size() < 2 || rest[0] != ' ') return std::nullopt;
  return ValueLine{*value, rest.substr(1)};
}

ShortCodingLine ParseShortCodingLine(std::string_view line) {
  const std::size_t blank = line.find(' ');
  ShortCodingLine parsed{line.find('+') != std::string_view::npos, blank != std::string_view::npos, {}};
  // In "+16 Parking aid" the blank has index 3, so two characters from column 2 give "16". The
  // weight stays text here and is not checked to be a number.
  if (parsed.hasBlank) parsed.weightText = Copy(line, 2, static_cast<long long>(blank) - 1);
  return parsed;
}

}  // namespace tarvo
