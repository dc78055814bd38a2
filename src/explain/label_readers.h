#pragma once
// Readers of the two label file formats (their grammar: label_grammar.h), over the lines of a file:
//  - long coding (.xpl): groups of eight lines "… byte NN … Bit k text", one group per byte;
//  - short coding (.sxp): lines "+weight text", one per weight.
// Both start with an optional description line (a first line holding ";") and end at the first empty
// line where an entry would begin.

#include <optional>
#include <string>

#include "explain/label_tables.h"
#include "explain/line_reader.h"

namespace tarvo {

// Reads the description line if the current line is one, and returns its text after the first ";".
// Otherwise the current line stays current and nothing is returned.
std::optional<std::string> ReadDescriptionLine(LineReader& lines);

// Result of a reader: nothing when the reading reached its normal end, otherwise the status text of
// the format error that stopped it.
using FormatError = std::optional<std::string>;

// Fills table from the current line on. Throws ConversionError for a byte number that is no whole number.
FormatError ReadXplFile(LineReader& lines, BitTextTable& table);

// Fills slots from the current line on. Throws ConversionError for a weight that is no whole number.
FormatError ReadSxpFile(LineReader& lines, ShortTextSlots& slots);

// Slot of weight, when weight is 2^k for k from 0 to 23.
std::optional<int> SlotOfWeight(long long weight);

}  // namespace tarvo
