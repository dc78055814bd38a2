#pragma once
// A reference coding the user typed or pasted, checked against the coding it is compared with.

#include <optional>
#include <string>
#include <string_view>

namespace tarvo {

// Either the reference as it is compared, or why it cannot be.
struct CheckedReference {
  std::optional<std::string> coding;  // accepted: the candidate with the blanks around it trimmed and,
                                      // in a long coding, the blanks inside taken out ("3D 0F 03 ...")
  std::string problem;                // refused: the edition's message naming the fault (code page)
};

// The candidate must be a coding of the same kind as coding (the long/short rule of IsLongCoding):
// long: hexadecimal digits, an even count, at least kLongCodingMinLength of them; short: a whole decimal
// number of digits alone that a short coding holds. Faults named: empty, another kind, not a
// hexadecimal digit (the character), an odd number of digits, letters in a short coding, a number out of
// range.
CheckedReference CheckReference(std::string_view coding, std::string_view candidate);

}  // namespace tarvo
