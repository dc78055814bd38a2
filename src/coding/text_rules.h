#pragma once
// Rules for coding texts: pieces of text counted from 1, the long/short rule, bytes of a long coding,
// and the conversions between numbers and texts of binary digits.

#include <cstdint>
#include <string>
#include <string_view>

namespace tarvo {

// A coding text of this many characters or more is a long coding.
inline constexpr std::size_t kLongCodingMinLength = 14;

// Up to count characters from position pos (counted from 1). A start below 1 counts as 1, a start
// beyond the last character gives the empty text, and the piece ends early at the end of the text.
std::string Copy(std::string_view text, long long pos, long long count);

// Deletes up to count characters from position pos; nothing when pos lies outside the text.
void DeleteText(std::string& text, long long pos, long long count);

// Inserts piece before position pos; a pos below 1 inserts at the start, beyond the end appends.
void InsertText(std::string& text, std::string_view piece, long long pos);

// The text up to its first line break (CR or LF): what a single-line field keeps of a paste.
std::string_view FirstLine(std::string_view text);

bool IsLongCoding(std::string_view coding);

// Whole digit pairs of a coding, kept modulo 256 as the window keeps it.
std::uint8_t ByteCountOf(std::string_view coding);

// The text without the blanks before and after it.
std::string_view Trimmed(std::string_view text);

// Lower-cases the letters A to Z only.
std::string LowerAscii(std::string_view text);

// Upper-case hexadecimal of the value's 32 bits, padded with "0" on the left to minDigits.
std::string UpperHex(std::uint32_t value, int minDigits);

// The low 8 bits as 8 characters "0"/"1", bit 7 first.
std::string ByteToBinary(std::int32_t value);

// A short coding's text for a new value, written like the text it replaces: as many digits as that
// had (its leading zeros kept), more only where the value needs them.
std::string ShortCodingText(std::int32_t value, std::string_view previous);

// The low 24 bits as 24 characters "0"/"1", bit 23 first.
std::string Value24ToBinary(std::int32_t value);

// Reads at most the first 24 characters, the last of them weighing 1; every "1" adds its weight and
// every other character counts as 0. Never fails.
std::int32_t BinaryToValue(std::string_view text);

}  // namespace tarvo
