#pragma once
// What the label files fill: the bit texts of a long coding and the text slots of a short coding.

#include <array>
#include <string>

namespace tarvo {

inline constexpr int kTableBytes = 25;  // rows 0 … 24
inline constexpr int kBitsPerByte = 8;
inline constexpr int kShortSlots = 25;  // slots 0 … 23 hold weights 2^0 … 2^23, slot 24 stays empty
inline constexpr int kShortBits = 24;

// Row r holds the texts of byte r, column k the text of bit k.
using BitTextTable = std::array<std::array<std::string, kBitsPerByte>, kTableBytes>;

// Slot k holds the whole line of the short-coding file for weight 2^k.
using ShortTextSlots = std::array<std::string, kShortSlots>;

}  // namespace tarvo
