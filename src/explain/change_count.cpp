#include "explain/change_count.h"

#include <algorithm>
#include <bit>
#include <vector>

#include "coding/integer_conversion.h"
#include "coding/text_rules.h"
#include "explain/label_parameters.h"
#include "texts/texts.h"

namespace tarvo {

namespace {

// The digits of a long coding, each 0 … 15; nothing for a character that is no hexadecimal digit.
std::optional<std::vector<std::uint8_t>> Nibbles(std::string_view coding) {
  std::vector<std::uint8_t> nibbles;
  nibbles.reserve(coding.size());
  for (const char c : coding) {
    if (c >= '0' && c <= '9')
      nibbles.push_back(static_cast<std::uint8_t>(c - '0'));
    else if (c >= 'A' && c <= 'F')
      nibbles.push_back(static_cast<std::uint8_t>(c - 'A' + 10));
    else if (c >= 'a' && c <= 'f')
      nibbles.push_back(static_cast<std::uint8_t>(c - 'a' + 10));
    else
      return std::nullopt;
  }
  return nibbles;
}

// The value at a byte place, a lone last digit counting as the high digit of its pair (as the diff counts it).
int PlaceValue(const std::vector<std::uint8_t>& nibbles, std::size_t place) {
  const std::size_t at = 2 * place;
  return (nibbles[at] << 4) | (at + 1 < nibbles.size() ? nibbles[at + 1] : 0);
}

std::size_t Places(const std::vector<std::uint8_t>& nibbles) { return (nibbles.size() + 1) / 2; }

std::optional<ChangeCount> CountLongChanges(std::string_view original, std::string_view coding,
                                            const LabelParameters& parameters) {
  const auto before = Nibbles(original), after = Nibbles(coding);
  if (!before || !after) return std::nullopt;
  const std::size_t common = std::min(Places(*before), Places(*after));
  std::vector<int> differing(common);
  for (std::size_t place = 0; place < common; ++place)
    differing[place] = PlaceValue(*before, place) ^ PlaceValue(*after, place);
  ChangeCount count;
  // A parameter is compared in the whole bytes both codings have; its changed bits are its own.
  const std::size_t wholeBytes = std::min(before->size(), after->size()) / 2;
  for (const LabelParameter& parameter : parameters.parameters) {
    const auto byte = static_cast<std::size_t>(parameter.byte);
    if (byte >= wholeBytes || (differing[byte] & ParameterMask(parameter)) == 0) continue;
    ++count.parameters;
    differing[byte] &= ~ParameterMask(parameter);
  }
  for (const int bits : differing) count.bits += std::popcount(static_cast<unsigned>(bits));
  // A place only one coding has counts its set bits; a lone digit there stands for itself.
  const std::vector<std::uint8_t>& longer = before->size() > after->size() ? *before : *after;
  for (std::size_t place = common; place < Places(longer); ++place) {
    const int value = PlaceValue(longer, place);
    count.bits += std::popcount(static_cast<unsigned>(2 * place + 1 < longer.size() ? value : value >> 4));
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
  const TextKey form = n == 1 ? one : (n >= 2 && n <= 4 ? few : many);
  return std::to_string(n) + " " + std::string(Text(form));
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
