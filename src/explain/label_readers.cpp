#include "explain/label_readers.h"

#include "coding/errors.h"
#include "coding/integer_conversion.h"
#include "explain/label_grammar.h"
#include "texts/texts.h"

namespace tarvo {

namespace {

// Status text of a long-coding format error.
std::string XplErrorText(std::string_view byteText, int bit) {
  return std::string(Text(TextKey::SXplError)) + " Byte " + std::string(byteText) + " Bit " +
         std::to_string(bit);
}

}  // namespace

std::optional<std::string> ReadDescriptionLine(LineReader& lines) {
  std::optional<std::string> description = DescriptionOf(lines.Current());
  if (description) lines.Advance();
  return description;
}

FormatError ReadXplFile(LineReader& lines, BitTextTable& table) {
  while (!IsEndOfEntries(lines.Current())) {
    for (int bit = 0; bit < kBitsPerByte; ++bit) {
      const EntryLine entry = ParseEntryLine(lines.Current(), bit);
      if (entry.marker != MarkerPlace::InPlace) return XplErrorText(entry.byte.text, bit);
      if (!entry.byte.number) throw ConversionError(NotAnIntegerMessage(entry.byte.text));
      if (!entry.byte.IsRow()) return XplErrorText(entry.byte.text, bit);
      table[static_cast<std::size_t>(*entry.byte.number)][static_cast<std::size_t>(bit)] =
          std::string(entry.text);
      lines.Advance();
    }
  }
  return std::nullopt;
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
  for (; !IsEndOfEntries(lines.Current()); lines.Advance()) {
    const ShortCodingLine line = ParseShortCodingLine(lines.Current());
    if (line.hasBlank) weight = StrToInt(line.weightText);
    if (!line.hasPlus) return errorAt(lines.LineNumber());
    // A weight without a text would take the slot of the weight before it, whose text would be lost:
    // it is left out, and the first such line is reported once the rest has been read.
    if (!line.hasBlank) {
      if (!lineWithoutText) lineWithoutText = errorAt(lines.LineNumber());
      continue;
    }
    if (auto slot = SlotOfWeight(weight))
      slots[static_cast<std::size_t>(*slot)] = std::string(lines.Current());
  }
  return lineWithoutText;
}

}  // namespace tarvo
