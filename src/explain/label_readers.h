#pragma once
// Readers of the two label file formats, over the lines of a file:
//  - long coding (.xpl): groups of eight lines "… byte NN … Bit k text", one group per byte;
//  - short coding (.sxp): lines "+weight text", one per weight.
// Both start with an optional description line (a first line holding ";") and end at the first empty
// line where an entry would begin.

#include <optional>
#include <string>
#include <string_view>

#include "explain/label_tables.h"
#include "explain/line_reader.h"

namespace tarvo {

// Reads the description line if the current line is one, and returns its text after the first ";".
// Otherwise the current line stays current and nothing is returned.
std::optional<std::string> ReadDescriptionLine(LineReader& lines);

// Result of a reader: nothing when the reading reached its normal end, otherwise the status text of
// the format error that stopped it.
using FormatError = std::optional<std::string>;

// The byte text of a long-coding line (an entry or a parameter header): the two characters after the
// first "byte " (any case), or columns 5 and 6 when there is none; what there is of them.
std::string LabelByteText(std::string_view line);

// One line of a long-coding group, taken apart.
struct XplEntry {
  std::string byteText;        // the two characters after "byte " (or columns 5 and 6)
  std::size_t markerPos;       // where "Bit k " begins (0-based), npos when missing
  std::string_view text;       // everything after the marker
};
XplEntry ParseXplEntry(std::string_view line, int bit);

// The marker every line k of a group carries: "Bit k ".
std::string BitMarker(int bit);

// Status text of a long-coding format error.
std::string XplErrorText(std::string_view byteText, int bit);

// Fills table from the current line on. Throws ConversionError for a byte number that is no whole number.
FormatError ReadXplFile(LineReader& lines, BitTextTable& table);

// The weight text of a short-coding line: from column 2 up to the first blank; empty without a blank.
std::string ShortWeightText(std::string_view line);

// Fills slots from the current line on. Throws ConversionError for a weight that is no whole number.
FormatError ReadSxpFile(LineReader& lines, ShortTextSlots& slots);

// Slot of weight, when weight is 2^k for k from 0 to 23.
std::optional<int> SlotOfWeight(long long weight);

}  // namespace tarvo
