#include "handover/handover_check.h"

#include <algorithm>

#include "coding/text_rules.h"
#include "texts/texts.h"

namespace tarvo {

namespace {

bool IsHexDigit(char c) {
  return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
}

bool IsHex(std::string_view text) {
  return std::all_of(text.begin(), text.end(), IsHexDigit);
}

bool IsDecimal(std::string_view text) {
  return !text.empty() && text.find_first_not_of("0123456789") == std::string_view::npos;
}

std::string ByteCountProblem(std::string_view original, std::size_t bytes) {
  return std::string(Text(TextKey::SCheckByteCount)) + " " + std::to_string(original.size() / 2) + " -> " +
         std::to_string(bytes);
}

std::optional<std::string> LongCodingProblem(std::string_view coding, std::string_view original) {
  for (const char c : coding)
    if (!IsHexDigit(c)) return std::string(Text(TextKey::SCheckNotHex)) + " '" + std::string(1, c) + "'";
  if (coding.size() % 2 != 0) return std::string(Text(TextKey::SCheckOddLength));
  if (!original.empty() && original.size() / 2 != coding.size() / 2)
    return ByteCountProblem(original, coding.size() / 2);
  return std::nullopt;
}

}  // namespace

std::optional<std::string> HandOverProblem(std::string_view coding, std::string_view original) {
  if (IsLongCoding(coding)) return LongCodingProblem(coding, original);
  if (IsDecimal(coding))
    return IsLongCoding(original) ? std::optional(ByteCountProblem(original, 0)) : std::nullopt;
  // Too short for the long-coding rule and no decimal number: a long coding that lost digits, judged
  // against a long original; without one, hexadecimal digits of odd count are the problem to name.
  if (IsLongCoding(original)) return LongCodingProblem(coding, original);
  if (!coding.empty() && IsHex(coding) && coding.size() % 2 != 0)
    return std::string(Text(TextKey::SCheckOddLength));
  return std::string(Text(TextKey::SCheckNotDecimal));
}

}  // namespace tarvo
