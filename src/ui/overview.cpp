/*
 * Turns a coding into a flat list of lines, each with its state now and whether that differs from
 * the original. A long coding is walked byte by byte, bit lines before the value lines of the same
 * byte; a short one gives a line per weight. The query then removes lines from the finished list,
 * so a row number holds only for the same inputs. Wording a line is separate from building it.
 */
#include "ui/overview.h"

#include <cctype>

#include "coding/integer_conversion.h"
#include "coding/text_rules.h"
#include "explain/label_parameters.h"
#include "explain/place_query.h"
#include "explain/short_rows.h"
#include "explain/text_search.h"
#include "texts/texts.h"

namespace tarvo {

namespace {

// Copy counts from 1: byte 3 needs at least 8 characters and is read from positions 7 and 8. A
// missing byte or a pair that is not hexadecimal gives nothing.
std::optional<std::int32_t> ByteValue(const std::string& coding, int byte) {
  if (static_cast<std::size_t>(2 * byte + 2) > coding.size()) return std::nullopt;
  return TryHexToInt(Copy(coding, 2LL * byte + 1, 2));
}

// One line for each named value of the byte's parameters, ticked for the value the byte holds.
void AddValueLines(std::vector<OverviewLine>& lines, const LabelParameters& parameters, int byte,
                   std::int32_t value, std::optional<std::int32_t> before) {
  for (const LabelParameter& parameter : parameters.parameters) {
    if (parameter.byte != byte) continue;
    const int now = ParameterValue(parameter, value);
    const std::optional<int> was = before ? std::optional(ParameterValue(parameter, *before)) : std::nullopt;
    // Only the values left and entered count as changed: going from 1 to 2 marks the lines of 1
    // and 2, not that of 3. Without an original value each line is marked.
    for (const auto& [number, name] : parameter.valueNames)
      lines.push_back({byte, parameter.lowBit, now == number, !was || (*was == number) != (now == number),
                       parameter.name + " = " + name, number, parameter.highBit});
  }
}

std::string PlaceAndText(const OverviewLine& line) {
  const std::string bits = line.value
                               ? "Bits " + std::to_string(line.bit) + "-" + std::to_string(line.highBit)
                               : "Bit " + std::to_string(line.bit);
  const std::string place = line.byte >= 0 ? "Byte " + std::to_string(line.byte) + "  " + bits : bits;
  return place + "   " + line.text;
}

}  // namespace

std::vector<OverviewLine> Overview::Lines(const std::string& coding, const std::string& original,
                                          const BitTextTable& bitTexts, const ShortTextSlots& shortTexts,
                                          std::string_view query, const LabelParameters& parameters) {
  std::vector<OverviewLine> lines;
  if (IsLongCoding(coding)) {
    const bool originalLong = IsLongCoding(original);
    // Halving drops an odd last digit, and kTableBytes keeps the index inside bitTexts.
    const int bytes = std::min<int>(static_cast<int>(coding.size() / 2), kTableBytes);
    for (int byte = 0; byte < bytes; ++byte) {
      const auto value = ByteValue(coding, byte);
      if (!value) continue;
      const auto before = originalLong ? ByteValue(original, byte) : std::nullopt;
      for (int bit = 0; bit < 8; ++bit) {
        const std::string& text = bitTexts[static_cast<std::size_t>(byte)][static_cast<std::size_t>(bit)];
        if (text.empty()) continue;  // only what the label file describes
        const bool set = ((*value >> bit) & 1) != 0;
        lines.push_back({byte, bit, set, !before || (((*before >> bit) & 1) != 0) != set, text});
      }
      AddValueLines(lines, parameters, byte, *value, before);
    }
  } else if (const auto value = TryStrToInt(coding)) {
    // An original of the other kind cannot be compared bit by bit, so it counts as absent and
    // marks each line changed.
    const auto before = IsLongCoding(original) ? std::nullopt : TryStrToInt(original);
    for (int bit = 0; bit < kShortBits; ++bit) {
      const std::int32_t weight = 1 << bit;
      const auto slot = FindShortText(shortTexts, 0, weight);
      const bool set = (*value & weight) != 0;
      lines.push_back({-1, bit, set, !before || ((*before & weight) != 0) != set,
                       slot ? shortTexts[*slot] : "+" + std::to_string(weight)});
    }
  }
  const std::string wanted(Trimmed(query));
  if (wanted.empty()) return lines;
  const auto position = ParsePlaceQuery(wanted);
  // A place query compares numbers, other queries the text. "3.5" keeps a value line of byte 3
  // covering bits 4-6; a plain bit line has highBit 0, so max makes its range just its own bit.
  std::erase_if(lines, [&](const OverviewLine& line) {
    if (position)
      return line.byte != position->byte ||
             (position->bit &&
              (*position->bit < line.bit || *position->bit > std::max(line.bit, line.highBit)));
    return !TextMatches(line.text, wanted);
  });
  return lines;
}

std::string Overview::Text(const OverviewLine& line) {
  return (line.changed ? "* " : "  ") + PlaceAndText(line);
}

std::string Overview::AccessibleText(const OverviewLine& line) {
  return PlaceAndText(line) + (line.changed ? ", " + std::string(tarvo::Text(TextKey::SChangedMark)) : "");
}

void Overview::Search(std::string query) {
  query_ = std::move(query);
  current_ = 0;
}

// Clamps only the answer; current_ keeps its value and applies again if the list grows.
std::size_t Overview::Current(std::size_t lineCount) const {
  return lineCount == 0 ? 0 : std::min(current_, lineCount - 1);
}

}  // namespace tarvo
