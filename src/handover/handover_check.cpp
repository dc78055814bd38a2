#include "handover/handover_check.h"

#include "coding/text_rules.h"
#include "texts/texts.h"

namespace tarvo {

namespace {

bool IsHexDigit(char c) { return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F'); }

}  // namespace

std::optional<std::string> HandOverProblem(std::string_view coding, std::string_view original) {
  if (!IsLongCoding(coding)) {
    if (coding.empty() || coding.find_first_not_of("0123456789") != std::string_view::npos)
      return std::string(Text(TextKey::SCheckNotDecimal));
    if (IsLongCoding(original))
      return std::string(Text(TextKey::SCheckByteCount)) + " " + std::to_string(original.size() / 2) + " -> 0";
    return std::nullopt;
  }
  for (const char c : coding)
    if (!IsHexDigit(c)) return std::string(Text(TextKey::SCheckNotHex)) + " '" + std::string(1, c) + "'";
  if (coding.size() % 2 != 0) return std::string(Text(TextKey::SCheckOddLength));
  if (!original.empty() && original.size() / 2 != coding.size() / 2)
    return std::string(Text(TextKey::SCheckByteCount)) + " " + std::to_string(original.size() / 2) + " -> " +
           std::to_string(coding.size() / 2);
  return std::nullopt;
}

}  // namespace tarvo
