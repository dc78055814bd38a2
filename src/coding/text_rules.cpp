#include "coding/text_rules.h"

#include <array>

namespace tarvo {

namespace {

constexpr std::array<std::string_view, 16> kNibblePatterns = {
    "0000", "0001", "0010", "0011", "0100", "0101", "0110", "0111",
    "1000", "1001", "1010", "1011", "1100", "1101", "1110", "1111"};

// Writes the highest nibble first and drops bits above the given count: 0x3D with 2 nibbles gives
// "0011" and "1101".
std::string NibblesToBinary(std::uint32_t value, int nibbles) {
  std::string bits;
  bits.reserve(static_cast<std::size_t>(nibbles) * 4);
  for (int n = nibbles - 1; n >= 0; --n) bits += kNibblePatterns[(value >> (4 * n)) & 0xFu];
  return bits;
}

}  // namespace

std::string Copy(std::string_view text, long long pos, long long count) {
  if (pos < 1) pos = 1;
  const auto size = static_cast<long long>(text.size());
  if (pos > size || count <= 0) return {};
  // Clips without adding pos and count, which could overflow: 6 characters from position 5 leave
  // 2.
  const long long available = size - pos + 1;
  return std::string(text.substr(static_cast<std::size_t>(pos - 1),
                                 static_cast<std::size_t>(count < available ? count : available)));
}

void DeleteText(std::string& text, long long pos, long long count) {
  const auto size = static_cast<long long>(text.size());
  // Unlike in Copy, a position below 1 is not moved to the start: nothing is deleted. erase itself
  // stops at the text's end.
  if (pos < 1 || pos > size || count <= 0) return;
  text.erase(static_cast<std::size_t>(pos - 1), static_cast<std::size_t>(count));
}

void InsertText(std::string& text, std::string_view piece, long long pos) {
  const auto size = static_cast<long long>(text.size());
  if (pos < 1) pos = 1;
  if (pos > size + 1) pos = size + 1;
  text.insert(static_cast<std::size_t>(pos - 1), piece);
}

std::string_view FirstLine(std::string_view text) { return text.substr(0, text.find_first_of("\r\n")); }

bool IsLongCoding(std::string_view coding) { return coding.size() >= kLongCodingMinLength; }

// An odd last digit doesn't count: 7 characters give 3.
std::uint8_t ByteCountOf(std::string_view coding) { return static_cast<std::uint8_t>(coding.size() / 2); }

std::string_view Trimmed(std::string_view text) {
  const std::size_t first = text.find_first_not_of(' ');
  if (first == std::string_view::npos) return {};
  return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

std::string LowerAscii(std::string_view text) {
  std::string lower(text);
  for (char& c : lower)
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  return lower;
}

std::string UpperHex(std::uint32_t value, int minDigits) {
  static constexpr char kDigits[] = "0123456789ABCDEF";
  std::string hex;
  // Runs at least once, so 0 gives "0"; minDigits pads but never cuts.
  do {
    hex.insert(hex.begin(), kDigits[value & 0xFu]);
    value >>= 4;
  } while (value != 0);
  if (static_cast<int>(hex.size()) < minDigits) hex.insert(0, static_cast<std::size_t>(minDigits) - hex.size(), '0');
  return hex;
}

std::string ByteToBinary(std::int32_t value) { return NibblesToBinary(static_cast<std::uint32_t>(value), 2); }

std::string Value24ToBinary(std::int32_t value) { return NibblesToBinary(static_cast<std::uint32_t>(value), 6); }

std::int32_t BinaryToValue(std::string_view text) {
  // With 24 digits the result is at most 0xFFFFFF and weight stays within 32 bits. "101" adds 1
  // and 4.
  const std::string_view kept = text.substr(0, 24);
  std::int32_t value = 0;
  std::int32_t weight = 1;
  for (auto it = kept.rbegin(); it != kept.rend(); ++it, weight *= 2)
    if (*it == '1') value += weight;
  return value;
}

std::string ShortCodingText(std::int32_t value, std::string_view previous) {
  std::string text = std::to_string(value);
  const bool digitsOnly = !previous.empty() && previous.find_first_not_of("0123456789") == std::string_view::npos;
  // Keeps the width of the earlier text: 42 after "00017" becomes "00042". A longer number isn't
  // cut, and a negative one isn't padded.
  if (value >= 0 && digitsOnly && text.size() < previous.size()) text.insert(0, previous.size() - text.size(), '0');
  return text;
}

}  // namespace tarvo
