/*
 * Reads whole numbers digit by digit, with TryStrToInt as the one parser. StrToInt turns its empty
 * result into a ConversionError, and the hexadecimal forms put "$" before the digits first.
 * Nothing may follow the number, so "12 " fails.
 */
#include "coding/integer_conversion.h"

#include "coding/errors.h"
#include "coding/text_rules.h"
#include "texts/texts.h"

namespace tarvo {

namespace {

int DigitValue(char c, bool hex) {
  if (c >= '0' && c <= '9') return c - '0';
  if (!hex) return -1;
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

}  // namespace

std::optional<std::int32_t> TryStrToInt(std::string_view text) {
  std::size_t i = 0;
  while (i < text.size() && text[i] == ' ') ++i;
  bool negative = false;
  if (i < text.size() && (text[i] == '+' || text[i] == '-')) negative = text[i++] == '-';
  bool hex = false;
  if (i < text.size() && text[i] == '$') {
    hex = true;
    ++i;
  }
  // Refuses texts without a digit, such as "", "-" and "$".
  if (i == text.size()) return std::nullopt;

  const std::uint64_t base = hex ? 16 : 10;
  // Decimal allows up to 2^31 for a negative number, 2^31 - 1 otherwise; hexadecimal all 32 bits.
  const std::uint64_t limit = hex ? 0xFFFFFFFFull : (negative ? 0x80000000ull : 0x7FFFFFFFull);
  std::uint64_t value = 0;
  for (; i < text.size(); ++i) {
    const int digit = DigitValue(text[i], hex);
    if (digit < 0) return std::nullopt;
    // value is within the limit before each step, so the product fits 64 bits with room to spare
    // and the check after it sees every overflow.
    value = value * base + static_cast<std::uint64_t>(digit);
    if (value > limit) return std::nullopt;
  }
  auto bits = static_cast<std::uint32_t>(value);
  // Negating as unsigned avoids signed overflow: 0x80000000 maps to itself and reads as
  // -2147483648.
  if (negative) bits = 0u - bits;
  return static_cast<std::int32_t>(bits);
}

std::string NotAnIntegerMessage(std::string_view text) {
  std::string message(Text(TextKey::SNotAnInteger));
  if (const std::size_t at = message.find("%s"); at != std::string::npos) message.replace(at, 2, text);
  return message;
}

std::int32_t StrToInt(std::string_view text) {
  if (auto value = TryStrToInt(text)) return *value;
  throw ConversionError(NotAnIntegerMessage(text));
}

// A sign in digits lands behind the "$", so "-1" becomes "$-1" and fails to convert, as does the
// bare "$" of empty digits.
std::string HexNumberText(std::string_view digits) {
  std::string text = "$";
  text += LowerAscii(digits);  // not "$" + …: see NotAnIntegerMessage
  return text;
}

std::int32_t HexToInt(std::string_view digits) { return StrToInt(HexNumberText(digits)); }

std::optional<std::int32_t> TryHexToInt(std::string_view digits) { return TryStrToInt(HexNumberText(digits)); }

}  // namespace tarvo
