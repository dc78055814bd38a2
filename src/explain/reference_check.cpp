#include "explain/reference_check.h"

#include <algorithm>
#include <cctype>

#include "coding/integer_conversion.h"
#include "coding/text_rules.h"
#include "texts/texts.h"

namespace tarvo {

namespace {

CheckedReference Refused(TextKey message, const std::string& detail = {}) {
  return {std::nullopt, std::string(Text(message)) + (detail.empty() ? "" : " " + detail)};
}

constexpr std::string_view kBlanks = " \t\r\n";
bool IsBlank(char c) { return kBlanks.find(c) != std::string_view::npos; }
bool IsDigit(char c) { return c >= '0' && c <= '9'; }
bool IsHexDigit(char c) { return std::isxdigit(static_cast<unsigned char>(c)) != 0; }

// Forums write a long coding in pairs, "3D 0F 03 ...": the blanks inside are no part of it.
CheckedReference LongReference(std::string candidate) {
  std::erase_if(candidate, IsBlank);
  const auto wrong = std::find_if_not(candidate.begin(), candidate.end(), IsHexDigit);
  if (wrong != candidate.end()) return Refused(TextKey::SReferenceNotHex, "'" + std::string(1, *wrong) + "'");
  // Decimal digits too few for a long coding are a short coding; a hex text with a digit missing is one
  // of an odd count, whatever its length.
  const std::string count = std::to_string(candidate.size());
  if (!IsLongCoding(candidate) && std::all_of(candidate.begin(), candidate.end(), IsDigit))
    return Refused(TextKey::SReferenceShortForLong);
  if (candidate.size() % 2 == 1) return Refused(TextKey::SReferenceOddDigits, count);
  if (!IsLongCoding(candidate)) return Refused(TextKey::SReferenceTooShort, count);
  return {std::move(candidate), {}};
}

CheckedReference ShortReference(const std::string& candidate) {
  if (IsLongCoding(candidate)) return Refused(TextKey::SReferenceLongForShort);
  if (std::any_of(candidate.begin(), candidate.end(), [](char c) { return std::isalpha(static_cast<unsigned char>(c)); }))
    return Refused(TextKey::SReferenceLettersInShort);
  if (!std::all_of(candidate.begin(), candidate.end(), IsDigit) || !TryStrToInt(candidate))
    return Refused(TextKey::SReferenceOutOfRange);
  return {candidate, {}};
}

}  // namespace

CheckedReference CheckReference(std::string_view coding, std::string_view candidate) {
  const std::size_t first = candidate.find_first_not_of(kBlanks);
  const std::string trimmed(first == std::string_view::npos
                                ? std::string_view()
                                : candidate.substr(first, candidate.find_last_not_of(kBlanks) - first + 1));
  if (trimmed.empty()) return Refused(TextKey::SReferenceEmpty);
  return IsLongCoding(coding) ? LongReference(trimmed) : ShortReference(trimmed);
}

}  // namespace tarvo
