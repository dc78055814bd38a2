#pragma once
// The integer conversion every number in the program is read with: optional leading blanks and a sign,
// then decimal digits, or "$" followed by hexadecimal digits in either case. Anything else fails.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace tarvo {

// Reads text as a whole number. Decimal must fit the signed 32-bit range; hexadecimal may use all
// 32 bits (values from $80000000 read as negative). Throws ConversionError with the text
// "'<text>' is not a valid integer value", in the edition's words, on anything else.
std::int32_t StrToInt(std::string_view text);

// Same rules, no exception.
std::optional<std::int32_t> TryStrToInt(std::string_view text);

// Hexadecimal digits (a pair of the coding, a byte field's text) as the program reads them: "$" and
// the digits lower-cased, through the conversion above.
std::string HexNumberText(std::string_view digits);
std::int32_t HexToInt(std::string_view digits);
std::optional<std::int32_t> TryHexToInt(std::string_view digits);

// The conversion's error text for a given input, in the edition's words.
std::string NotAnIntegerMessage(std::string_view text);

}  // namespace tarvo
