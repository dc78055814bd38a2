#include "explain/label_readers.h"

#include "coding/integer_conversion.h"
#include "coding/text_rules.h"
#include "texts/texts.h"

namespace tarvo {

namespace {

constexpr int kMarkerMinColumn = 7;  // the bit marker may not begin before column 7
constexpr int kHighestByte = kTableBytes - 1;

}  // namespace

std::optional<std::string> ReadDescriptionLine(LineReader& lines) {
  const std::string_view first = lines.Current();
  const std::size_t semicolon = first.find(';');
  if (semicolon == std::string_view::npos) return std::nullopt;
  std::string description(first.substr(semicolon + 1));
  lines.Advance();
  return description;
}

std::string BitMarker(int bit) { return "Bit " + std::to_string(bit) + " "; }

std::string LabelByteText(std::string_view line) {
  const std::size_t bytePos = LowerAscii(line).find("byte ");
  return bytePos == std::string::npos ? Copy(line, 5, 2) : Copy(line, static_cast<long long>(bytePos) + 6, 2);
}

XplEntry ParseXplEntry(std::string_view line, int bit) {
  XplEntry entry;
  entry.byteText = LabelByteText(line);
  const std::string marker = BitMarker(bit);
  entry.markerPos = line.find(marker);
  if (entry.markerPos != std::string_view::npos) entry.text = line.substr(entry.markerPos + marker.size());
  return entry;
}

std::string XplErrorText(std::string_view byteText, int bit) {
  return std::string(Text(TextKey::SXplError)) + " Byte " + std::string(byteText) + " Bit " + std::to_string(bit);
}

FormatError ReadXplFile(LineReader& lines, BitTextTable& table) {
  while (!lines.Current().empty()) {
    for (int bit = 0; bit < kBitsPerByte; ++bit) {
      const XplEntry entry = ParseXplEntry(lines.Current(), bit);
      if (entry.markerPos == std::string_view::npos || entry.markerPos + 1 < kMarkerMinColumn)
        return XplErrorText(entry.byteText, bit);
      const std::int32_t byte = StrToInt(entry.byteText);
      if (byte < 0 || byte > kHighestByte) return XplErrorText(entry.byteText, bit);
      table[static_cast<std::size_t>(byte)][static_cast<std::size_t>(bit)] = std::string(entry.text);
      lines.Advance();
    }
  }
  return std::nullopt;
}

std::string ShortWeightText(std::string_view line) {
  const std::size_t blank = line.find(' ');
  if (blank == std::string_view::npos) return {};
  return Copy(line, 2, static_cast<long long>(blank) - 1);
}

std::optional<int> SlotOfWeight(long long weight) {
  for (int k = 0; k < kShortBits; ++k)
    if (weight == (1LL << k)) return k;
  return std::nullopt;
}

FormatError ReadSxpFile(LineReader& lines, ShortTextSlots& slots) {
  auto errorAt = [](std::size_t line) {
    return std::string(Text(TextKey::SSxpErrorAtLine)) + " " + std::to_string(line);
  };
  std::int32_t weight = 0;
  FormatError lineWithoutText;
  for (; !lines.Current().empty(); lines.Advance()) {
    const std::string_view line = lines.Current();
    if (line.find(' ') != std::string_view::npos) weight = StrToInt(ShortWeightText(line));
    if (line.find('+') == std::string_view::npos) return errorAt(lines.LineNumber());
    // A weight without a text would take the slot of the weight before it, whose text would be lost:
    // it is left out, and the first such line is reported once the rest has been read.
    if (line.find(' ') == std::string_view::npos) {
      if (!lineWithoutText) lineWithoutText = errorAt(lines.LineNumber());
      continue;
    }
    if (auto slot = SlotOfWeight(weight)) slots[static_cast<std::size_t>(*slot)] = std::string(line);
  }
  return lineWithoutText;
}

}  // namespace tarvo
