#pragma once
// What the label files fill: the bit texts and the parameters of a long coding, and the text slots of
// a short coding.

#include <array>
#include <cstddef>
#include <map>
#include <string>
#include <vector>

namespace tarvo {

inline constexpr int kTableBytes = 25;  // rows 0 … 24
inline constexpr int kBitsPerByte = 8;
inline constexpr int kShortSlots = 25;  // slots 0 … 23 hold weights 2^0 … 2^23, slot 24 stays empty
inline constexpr int kShortBits = 24;

// Row r holds the texts of byte r, column k the text of bit k.
using BitTextTable = std::array<std::array<std::string, kBitsPerByte>, kTableBytes>;

// A parameter of a long-coding file: a number in bits lowBit … highBit of one byte, with names for
// some of its values ("Byte 01 Bits 0-2 Typ svetlometu", "=2 LED").
struct LabelParameter {
  int byte = 0;     // 0 … 24
  int lowBit = 0;   // 0 … 7, not above highBit
  int highBit = 0;  // 0 … 7
  std::string name;                      // code page
  std::map<int, std::string> valueNames;  // value -> its name (code page); values without a line have none
  std::size_t line = 0;                  // the header's line in the file, counted from 1
  friend bool operator==(const LabelParameter&, const LabelParameter&) = default;
};

enum class ParameterFaultKind {
  MalformedHeader,  // no "Bits A-B name" after the marker, a marker before column 7, a byte text that is no number
  MalformedValue,   // not "=value name" with the value in decimal digits
  ByteOutOfRange,   // byte beyond 0 … 24
  BitsOutOfRange,   // a bit beyond 7
  BitsReversed,     // A > B
  Overlap,          // shares a bit with an earlier parameter of the same byte
  DuplicateValue,   // a value named again within the parameter
  ValueDoesNotFit,  // a value above 2^(B-A+1) - 1
};

// A fault in the parameters of a file: the window skips the parameter it belongs to, tarvo-explain
// --check reports it as an error.
struct ParameterFault {
  std::size_t line;  // counted from 1
  ParameterFaultKind kind;
  std::string message;  // in English, for tarvo-explain --check
  friend bool operator==(const ParameterFault&, const ParameterFault&) = default;
};

// Lines after the entries' end that are neither parameter headers nor value lines: firstLine and
// count-1 further non-empty lines up to the next parameter line (empty lines are not counted).
struct SkippedLines {
  std::size_t firstLine;
  std::size_t count;
  friend bool operator==(const SkippedLines&, const SkippedLines&) = default;
};

// The parameters of a long-coding file, read after its entries (an .sxp file has none).
struct LabelParameters {
  std::vector<LabelParameter> parameters;  // the ones without faults, in the order of the file
  std::vector<ParameterFault> faults;      // in the order of the lines
  std::vector<SkippedLines> skipped;
  friend bool operator==(const LabelParameters&, const LabelParameters&) = default;
};

// Slot k holds the whole line of the short-coding file for weight 2^k.
using ShortTextSlots = std::array<std::string, kShortSlots>;

}  // namespace tarvo
