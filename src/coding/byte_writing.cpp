#include "coding/byte_writing.h"

#include <algorithm>
#include <array>
#include <optional>
#include <stdexcept>

namespace tarvo {

namespace {

std::optional<int> HexDigitValue(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return std::nullopt;
}

bool IsHexLetter(char c) {
  return (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
}

bool IsLower(char c) {
  return c >= 'a' && c <= 'f';
}

// Whether a new letter for digit `digit` of the pair at `place` is written in lower case: as the other
// digit where it stays a letter, else as the letter it replaces, else as the other digit was written,
// else as the coding's other letters are.
bool LowerCaseAt(std::string_view coding, std::size_t place, std::size_t digit, std::uint8_t value) {
  const std::string_view pair = coding.substr(place, 2);
  const std::size_t other = 1 - digit;
  const int otherNibble = other == 0 ? value >> 4 : value & 0xF;
  const bool hasOther = other < pair.size(), hasOwn = digit < pair.size();
  if (hasOther && IsHexLetter(pair[other]) && HexDigitValue(pair[other]) == otherNibble) return IsLower(pair[other]);
  if (hasOwn && IsHexLetter(pair[digit])) return IsLower(pair[digit]);
  if (hasOther && IsHexLetter(pair[other])) return IsLower(pair[other]);
  bool anyLetter = false, allLower = true;
  for (std::size_t i = 0; i < coding.size(); ++i) {
    const bool inPair = i >= place && i < place + 2;
    if (inPair || !IsHexLetter(coding[i])) continue;
    anyLetter = true;
    allLower = allLower && IsLower(coding[i]);
  }
  return anyLetter && allLower;
}

}  // namespace

std::string WithByteValue(std::string_view coding, std::size_t byte, std::uint8_t value) {
  const std::size_t place = 2 * byte;
  if (place > coding.size() - coding.size() % 2) throw std::out_of_range("no such byte of the coding");
  static constexpr std::array<char, 16> kUpper = {'0', '1', '2', '3', '4', '5', '6', '7',
                                                  '8', '9', 'A', 'B', 'C', 'D', 'E', 'F'};
  std::string written(coding);
  const std::array<int, 2> nibbles = {value >> 4, value & 0xF};
  for (std::size_t digit = 0; digit < 2; ++digit) {
    const std::size_t at = place + digit;
    const int nibble = nibbles[digit];
    if (at < coding.size() && HexDigitValue(coding[at]) == nibble) continue;
    char c = kUpper[static_cast<std::size_t>(nibble)];
    if (nibble >= 10 && LowerCaseAt(coding, place, digit, value)) c = static_cast<char>(c - 'A' + 'a');
    if (at < written.size())
      written[at] = c;
    else
      written += c;
  }
  return written;
}

}  // namespace tarvo
