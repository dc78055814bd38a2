#include "explain/change_count.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>

#include "coding/integer_conversion.h"
#include "coding/text_rules.h"
#include "explain/label_parameters.h"
#include "texts/texts.h"

namespace tarvo {

namespace {

// Each character's digit value, and kNoDigit for a character that is none.
constexpr std::uint8_t kNoDigit = 16;
constexpr std::array<std::uint8_t, 256> kDigits = [] {
  std::array<std::uint8_t, 256> digits{};
  digits.fill(kNoDigit);
  for (int d = 0; d < 10; ++d) digits[static_cast<std::size_t>('0' + d)] = static_cast<std::uint8_t>(d);
  for (int d = 0; d < 6; ++d) {
    digits[static_cast<std::size_t>('A' + d)] = static_cast<std::uint8_t>(10 + d);
    digits[static_cast<std::size_t>('a' + d)] = static_cast<std::uint8_t>(10 + d);
  }
  return digits;
}();

// The digit at i, 0 beyond the coding's end: a lone last digit is the high digit of its pair, as the
// diff counts it.
int DigitAt(std::string_view coding, std::size_t i) {
  return i < coding.size() ? kDigits[static_cast<unsigned char>(coding[i])] : 0;
}

int Popcount(int bits) { return std::popcount(static_cast<unsigned>(bits)); }

// The set bits of a digit, without a call per digit where the processor has no instruction for it.
constexpr std::array<std::uint8_t, 16> kDigitBits = {0, 1, 1, 2, 1, 2, 2, 3, 1, 2, 2, 3, 2, 3, 3, 4};

// Digit by digit with integer work only: the thousands of records of a log are counted at once.
std::optional<ChangeCount> CountLongChanges(std::string_view original, std::string_view coding,
                                            const LabelParameters& parameters) {
  const std::string_view longer = original.size() > coding.size() ? original : coding;
  // The digits of the places both have (a lone last digit's place too), then the places of one only.
  const std::size_t common = 2 * ((std::min(original.size(), coding.size()) + 1) / 2);
  ChangeCount count;
  int faults = 0;
  for (std::size_t i = 0; i < longer.size(); ++i) {
    const int before = DigitAt(original, i), after = DigitAt(coding, i);
    faults |= (before | after) & kNoDigit;
    count.bits += kDigitBits[static_cast<std::size_t>(i < common ? before ^ after : (i < original.size() ? before : after)) & 15];
  }
  if (faults) return std::nullopt;
  // A parameter is compared in the whole bytes both codings have; its changed bits are its own (the
  // parameters of a label file do not overlap).
  const std::size_t wholeBytes = std::min(original.size(), coding.size()) / 2;
  for (const LabelParameter& parameter : parameters.parameters) {
    const auto at = 2 * static_cast<std::size_t>(parameter.byte);
    if (static_cast<std::size_t>(parameter.byte) >= wholeBytes) continue;
    const int changed = (((DigitAt(original, at) ^ DigitAt(coding, at)) << 4) |
                         (DigitAt(original, at + 1) ^ DigitAt(coding, at + 1))) &
                        ParameterMask(parameter);
    if (changed == 0) continue;
    ++count.parameters;
    count.bits -= Popcount(changed);
  }
  return count;
}

// A short coding as the diff reads it: a whole decimal number, no hexadecimal letters, no "$".
std::optional<std::uint32_t> ShortValue(std::string_view coding) {
  if (coding.find_first_of("abcdefABCDEF$") != std::string_view::npos) return std::nullopt;
  const auto value = TryStrToInt(coding);
  if (!value) return std::nullopt;
  return static_cast<std::uint32_t>(*value);
}

// Czech counts 1, 2 to 4, and 5 or more (and 0) in three forms; English has the last two alike.
std::string Counted(int n, TextKey one, TextKey few, TextKey many) {
  return std::to_string(n) + " " + std::string(Text(PluralForm(n, one, few, many)));
}

}  // namespace

std::optional<ChangeCount> CountChanges(std::string_view original, std::string_view coding,
                                        const LabelParameters& parameters) {
  if (IsLongCoding(original) != IsLongCoding(coding)) return std::nullopt;
  if (IsLongCoding(original)) return CountLongChanges(original, coding, parameters);
  const auto before = ShortValue(original), after = ShortValue(coding);
  if (!before || !after) return std::nullopt;
  return ChangeCount{std::popcount(*before ^ *after), 0};
}

std::string ChangeCountInWords(const ChangeCount& count) {
  if (count.bits == 0 && count.parameters == 0) return std::string(Text(TextKey::SNoChange));
  std::string words;
  if (count.bits) words = Counted(count.bits, TextKey::SBitOne, TextKey::SBitFew, TextKey::SBitMany);
  if (count.parameters)
    words += (words.empty() ? "" : ", ") +
             Counted(count.parameters, TextKey::SParameterOne, TextKey::SParameterFew, TextKey::SParameterMany);
  return words;
}

}  // namespace tarvo
