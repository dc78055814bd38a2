/*
 * Takes a coding string apart and compares two of them. ExplainCoding splits a long coding into
 * bytes and parameters, or a short one into the options of its set bits; DiffCodings runs it on
 * both strings and compares the two reports. DiffLines and PlaceOf then work on the diff alone. A
 * DiffLine carries an index into one of the diff's vectors, so it holds only for the diff it came
 * from, as long as those vectors keep their order.
 */
#include "explain/coding_report.h"

#include <algorithm>

#include "coding/integer_conversion.h"
#include "coding/text_rules.h"
#include "explain/label_parameters.h"
#include "explain/short_rows.h"

namespace tarvo {

namespace {

// A byte past the table's 25 rows has no text, so a coding longer than the table can still be
// explained. The bit is not checked and must be 0 to 7.
std::string BitText(const BitTextTable& table, int byte, int bit) {
  if (byte < 0 || byte >= kTableBytes) return {};
  return table[static_cast<std::size_t>(byte)][static_cast<std::size_t>(bit)];
}

ByteReport ExplainByte(const std::string& coding, int index, const BitTextTable& table) {
  // The position counts from 1: byte 0 starts at character 1, byte 3 at character 7.
  const std::string pair = Copy(coding, 2LL * index + 1, 2);
  const auto value = TryHexToInt(pair);
  if (!value)
    throw CodingError("byte " + std::to_string(index) + ": '" + pair + "' is not a hexadecimal number");
  ByteReport report{index, UpperHex(static_cast<std::uint32_t>(*value), 2), *value, ByteToBinary(*value), {}};
  for (int bit = 0; bit < kBitsPerByte; ++bit)
    report.bits.push_back({bit, ((*value >> bit) & 1) != 0, BitText(table, index, bit)});
  return report;
}

// Row texts as the window finds them: every row searches on after the slot the row before matched.
std::vector<OptionReport> ExplainOptions(std::int32_t value, const ShortTextSlots& slots) {
  std::vector<OptionReport> options;
  std::size_t searchStart = 0;
  for (int bit = 0; bit < kShortBits; ++bit) {
    if (((value >> bit) & 1) == 0) continue;
    const std::int32_t weight = 1 << bit;
    // A row without a match leaves searchStart alone. For value 20 the rows are weights 4 and 16:
    // with 4 found in slot 2, the search for 16 begins at slot 3.
    const std::size_t first = options.empty() ? 0 : searchStart + 1;
    const auto slot = FindShortText(slots, first, weight);
    if (slot) searchStart = *slot;
    options.push_back({bit, weight, slot ? slots[*slot] : "+" + std::to_string(weight)});
  }
  return options;
}

std::int32_t ShortValue(const std::string& coding) {
  // Tested before the conversion so that a coding such as 1A gets the message about letters
  // instead of the general one.
  if (LowerAscii(coding).find_first_of("abcdef") != std::string::npos)
    throw CodingError("short coding '" + coding +
                      "' holds hexadecimal letters: use the digits of a short coding");
  const auto value = TryStrToInt(coding);
  // $10 contains none of the letters above, so the sign is refused here whatever the conversion
  // makes of it.
  if (!value || coding.find('$') != std::string::npos)
    throw CodingError("short coding '" + coding + "' is not a whole decimal number");
  return *value;
}

std::string OptionText(const std::vector<OptionReport>& options, int bit) {
  // The options hold set bits only, so the caller must pass those of the report in which the bit
  // is set; otherwise the label text is not found.
  const auto option = std::find_if(options.begin(), options.end(), [bit](auto& o) { return o.bit == bit; });
  if (option != options.end()) return option->text;
  return "+" +
         std::to_string(1ull << bit);  // beyond the option bits: the weight alone, as a row without text
}

// The value at a byte place of a long coding; a lone last digit counts as the high digit of its pair,
// which it becomes when the next digit is typed ("A" stands for A0). Nothing beyond the coding's end.
std::optional<int> PlaceValue(const CodingReport& report, int place) {
  const auto index = static_cast<std::size_t>(place);
  if (index < report.bytes.size()) return report.bytes[index].value;
  // The lone digit stands directly after the last full pair, so only the place equal to
  // bytes.size() can have it.
  if (index > report.bytes.size() || !report.rest) return std::nullopt;
  const auto digit = TryHexToInt(*report.rest);
  if (!digit)
    throw CodingError("byte " + std::to_string(place) + ": '" + *report.rest +
                      "' is not a hexadecimal digit");
  return *digit << 4;
}

// The parameters of the bytes there are, by byte and lowest bit.
std::vector<ParameterReport> ExplainParameters(const std::vector<ByteReport>& bytes,
                                               const LabelParameters& parameters) {
  std::vector<ParameterReport> reports;
  for (const LabelParameter& parameter : parameters.parameters) {
    if (parameter.byte >= static_cast<int>(bytes.size())) continue;
    const int value = ParameterValue(parameter, bytes[static_cast<std::size_t>(parameter.byte)].value);
    reports.push_back({parameter, value, ValueName(parameter, value)});
  }
  std::sort(reports.begin(), reports.end(), [](const ParameterReport& a, const ParameterReport& b) {
    return std::pair(a.parameter.byte, a.parameter.lowBit) < std::pair(b.parameter.byte, b.parameter.lowBit);
  });
  return reports;
}

}  // namespace

CodingReport ExplainCoding(const std::string& coding, const BitTextTable& bitTexts,
                           const ShortTextSlots& slots, const LabelParameters& parameters) {
  CodingReport report;
  report.coding = coding;
  report.isLong = IsLongCoding(coding);
  if (report.isLong) {
    const int bytes = static_cast<int>(coding.size() / 2);
    for (int i = 0; i < bytes; ++i) report.bytes.push_back(ExplainByte(coding, i, bitTexts));
    if (coding.size() % 2 == 1) report.rest = coding.substr(coding.size() - 1);
    report.parameters = ExplainParameters(report.bytes, parameters);
  } else {
    report.value = ShortValue(coding);
    report.options = ExplainOptions(report.value, slots);
  }
  return report;
}

CodingDiff DiffCodings(const std::string& oldCoding, const std::string& newCoding,
                       const BitTextTable& bitTexts, const ShortTextSlots& slots,
                       const LabelParameters& parameters) {
  if (IsLongCoding(oldCoding) != IsLongCoding(newCoding))
    throw CodingError("'" + oldCoding + "' and '" + newCoding +
                      "' are not of one kind: one is a long coding, " + "the other a short one");
  const CodingReport before = ExplainCoding(oldCoding, bitTexts, slots, parameters);
  const CodingReport after = ExplainCoding(newCoding, bitTexts, slots, parameters);
  CodingDiff diff{oldCoding, newCoding, before.isLong, {}, {}, before.rest, after.rest};
  if (!diff.isLong) {
    // All 32 bits: a number beyond the 24 option bits still differs there.
    const auto from = static_cast<std::uint32_t>(before.value), to = static_cast<std::uint32_t>(after.value);
    for (int bit = 0; bit < 32; ++bit) {
      const bool wasSet = ((from >> bit) & 1) != 0, isSet = ((to >> bit) & 1) != 0;
      // Options exist for set bits only, so the text comes from the side that has the bit. Going
      // from 20 to 4 changes bit 4 alone: weight 16, text from before.
      if (wasSet != isSet)
        diff.changes.push_back({std::nullopt, bit, static_cast<std::int32_t>(1u << bit), wasSet, isSet,
                                OptionText(isSet ? after.options : before.options, bit)});
    }
    return diff;
  }
  // Rounded up so that a lone last digit gets a place of its own: 15 characters make 8 places.
  const std::size_t places = (std::max(oldCoding.size(), newCoding.size()) + 1) / 2;
  for (std::size_t place = 0; place < places; ++place) {
    const int byte = static_cast<int>(place);
    const auto from = PlaceValue(before, byte), to = PlaceValue(after, byte);
    if (!from || !to) {  // present in one coding only
      const CodingReport& present = from ? before : after;
      // The coding that is present has at least one character at this place, so the subtraction
      // cannot wrap. With 15 characters, place 7 leaves 1 digit; PlaceValue made A into A0, and
      // the shift by 4 turns it back into A.
      const std::size_t digits = std::min<std::size_t>(2, present.coding.size() - 2 * place);
      diff.bytes.push_back({byte,
                            UpperHex(static_cast<std::uint32_t>(*(from ? from : to) >> (digits == 1 ? 4 : 0)),
                                     static_cast<int>(digits)),
                            !from});
      continue;
    }
    // A lone digit is compared as a full byte here: A against A5 reports bits 0 and 2 as newly
    // set.
    for (int bit = 0; bit < kBitsPerByte; ++bit) {
      const bool wasSet = ((*from >> bit) & 1) != 0, isSet = ((*to >> bit) & 1) != 0;
      if (wasSet != isSet)
        diff.changes.push_back({byte, bit, 1 << bit, wasSet, isSet, BitText(bitTexts, byte, bit)});
    }
  }
  // Both reports list the parameters in one order; only bytes of both codings are compared.
  const auto common = static_cast<int>(std::min(before.bytes.size(), after.bytes.size()));
  // Pairing by index works because both lists are filtered from the same parameters and sorted
  // alike, so the shorter coding's list is the beginning of the longer one's.
  for (std::size_t i = 0; i < after.parameters.size() && i < before.parameters.size(); ++i) {
    const ParameterReport& from = before.parameters[i];
    const ParameterReport& to = after.parameters[i];
    if (from.parameter.byte >= common) break;
    if (from.value != to.value)
      diff.parameters.push_back({to.parameter, from.value, to.value, from.valueName, to.valueName});
  }
  return diff;
}

std::vector<DiffLine> DiffLines(const CodingDiff& diff) {
  std::vector<DiffLine> lines;
  std::vector<bool> shown(diff.parameters.size());
  for (std::size_t i = 0; i < diff.changes.size(); ++i) {
    const BitChange& change = diff.changes[i];
    // An empty byte never equals a number, so a short coding's bit matches no parameter.
    const auto parameter =
        std::find_if(diff.parameters.begin(), diff.parameters.end(), [&](const ParameterChange& p) {
          return change.byte == p.parameter.byte && p.parameter.lowBit <= change.bit &&
                 change.bit <= p.parameter.highBit;
        });
    if (parameter == diff.parameters.end()) {
      lines.push_back({DiffLine::Kind::Bit, i});
      continue;
    }
    const auto index = static_cast<std::size_t>(parameter - diff.parameters.begin());
    // The first changed bit places the line, and the later ones find shown already set. Bits 0-2
    // going from 1 to 6 change three bits but give one line.
    if (!shown[index]) lines.push_back({DiffLine::Kind::Parameter, index});
    shown[index] = true;
  }
  for (std::size_t i = 0; i < diff.bytes.size(); ++i) lines.push_back({DiffLine::Kind::Byte, i});
  return lines;
}

// The line must come from this diff, as its index is used unchecked.
DiffLinePlace PlaceOf(const CodingDiff& diff, const DiffLine& line) {
  switch (line.kind) {
    case DiffLine::Kind::Bit: {
      const BitChange& change = diff.changes[line.index];
      return {line.kind, change.byte.value_or(-1), change.bit};
    }
    case DiffLine::Kind::Parameter: {
      const LabelParameter& parameter = diff.parameters[line.index].parameter;
      return {line.kind, parameter.byte, parameter.lowBit};
    }
    case DiffLine::Kind::Byte:
      break;
  }
  return {line.kind, diff.bytes[line.index].byte, -1};
}

}  // namespace tarvo
