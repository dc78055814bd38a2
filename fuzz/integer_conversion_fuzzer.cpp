// The integer conversion against a plain reading of its rules.
#include <cstdint>
#include <cstring>
#include <string>

#include "coding/errors.h"
#include "coding/integer_conversion.h"

namespace {

// Blanks, a sign, then decimal digits or "$" and hexadecimal digits; decimal in the signed 32-bit
// range, hexadecimal in 32 bits.
bool Expected(const std::string& text, std::int32_t& value) {
  std::size_t i = text.find_first_not_of(' ');
  if (i == std::string::npos) return false;
  bool negative = false;
  if (text[i] == '+' || text[i] == '-') negative = text[i++] == '-';
  const bool hex = i < text.size() && text[i] == '$';
  if (hex) ++i;
  if (i == text.size()) return false;
  const std::string digits = text.substr(i);
  if (digits.find_first_not_of(hex ? "0123456789abcdefABCDEF" : "0123456789") != std::string::npos) return false;
  // Leading zeros don't count towards the length limit. Without them at most 10 decimal or 8
  // hexadecimal digits reach stoll, which long long can hold, so it can't throw for range.
  const std::size_t significant = digits.find_first_not_of('0');
  const std::string number = significant == std::string::npos ? "0" : digits.substr(significant);
  if (number.size() > (hex ? 8u : 10u)) return false;
  const long long magnitude = std::stoll(number, nullptr, hex ? 16 : 10);
  if (!hex && magnitude > (negative ? 2147483648LL : 2147483647LL)) return false;
  // The cast through 32 unsigned bits wraps hexadecimal numbers: "$FFFFFFFF" gives -1 and
  // "-$FFFFFFFF" gives 1. Decimal -2147483648 passes the range test above and keeps its value.
  value = static_cast<std::int32_t>(static_cast<std::uint32_t>(negative ? -magnitude : magnitude));
  return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string text(reinterpret_cast<const char*>(data), size);
  std::int32_t expected = 0;
  const bool valid = Expected(text, expected);
  try {
    const std::int32_t value = tarvo::StrToInt(text);
    // Accepting a text the rules reject fails just like a wrong number.
    if (!valid || value != expected) __builtin_trap();
  } catch (const tarvo::ConversionError& error) {
    // A rejection must be due, and its message must match the one built for this very text.
    if (valid || std::strcmp(error.what(), tarvo::NotAnIntegerMessage(text).c_str()) != 0) __builtin_trap();
  }
  return 0;
}
