#pragma once
// Writing a byte's new value into a long coding's text: the one place where the program rewrites the
// digits of a byte, so that a change touches only the digits whose value changes.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace tarvo {

// The coding with byte `byte` (counted from 0) holding value. Only the hexadecimal digits of that pair
// whose value changes are rewritten; every other character, the other digit's case included, stays.
// A digit written as a letter takes the case of the pair: of the other digit where that stays a letter,
// else of the letter it replaces, else of the other digit as it was; a pair without a letter takes the
// case of the coding's other letters: lower case where all of them are lower case, else upper case,
// the program's own way of writing. A character
// that is no hexadecimal digit counts as changed. The byte just past the whole pairs is appended, a
// lone last digit standing as its high digit. A byte beyond that throws std::out_of_range.
std::string WithByteValue(std::string_view coding, std::size_t byte, std::uint8_t value);

}  // namespace tarvo
