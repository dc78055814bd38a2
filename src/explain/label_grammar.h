#pragma once
// The grammar of the label files, once for the window's readers and for tarvo-explain --check: what a
// line of each kind is, taken apart. What a line means to the reading (a stop, a skipped parameter, a
// warning) is the reader's and the checker's own.
//
// A long-coding file (.xpl):
//   Lights;Explanations of byte 0    description: a first line holding ";", its text after the first ";"
//   Byte 00 Bit 0 Rear fog light     group entry: line k of a group of eight carries the marker "Bit k " at
//   …                                column 7 or later, its text after the marker; the byte is named by the
//   Byte 00 Bit 7 Coming home        two characters after the first "byte " (any case), or columns 5 and 6
//                                    the end: an empty line where a group would begin
//   Byte 01 Bits 0-2 Typ svetlometu  parameter header: the byte as in an entry, the marker "Bits " at
//   =2 LED                           column 7 or later, "A-B", a blank, the name; value line: "=", the
//                                    value in decimal digits, one blank, the value's name
// A short-coding file (.sxp): the description line, then lines "+16 Parking aid" (a "+" anywhere,
// the weight from column 2 up to the first blank) up to the end, as in a long-coding file.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace tarvo {

// The text of a description line; nothing when the line is none.
std::optional<std::string> DescriptionOf(std::string_view firstLine);

// The empty line that ends the entries of either kind of file (the end of the file reads as one).
bool IsEndOfEntries(std::string_view line);

// Where a marker ("Bit k " of an entry, "Bits " of a parameter header) was found: it counts only from
// column 7 on.
enum class MarkerPlace { Missing, BeforeColumn7, InPlace };
// tarvo-explain's words for a marker before column 7.
std::string MarkerBeforeColumn7Message(std::string_view marker);

// The byte an entry or a parameter header names.
struct LabelByte {
  std::string text;  // the two characters after "byte " (or columns 5 and 6); what there is of them
  std::optional<std::int32_t> number;  // text read by the integer conversion; nothing when it is no number
  // A row of the table: a number from 0 to 24.
  bool IsRow() const;
  // Why it is no row, in tarvo-explain's words.
  std::string Problem() const;
};
LabelByte LabelByteOf(std::string_view line);

// The marker line k of a group carries: "Bit k ".
std::string BitMarker(int bit);

// A line of a group read as the line of one bit.
struct EntryLine {
  LabelByte byte;
  MarkerPlace marker;     // of "Bit k ", the first one in the line
  std::string_view text;  // everything after the marker, when there is one
};
EntryLine ParseEntryLine(std::string_view line, int bit);
// The lowest bit whose marker the line carries from column 7 on, if any.
std::optional<int> BitOfMarkerInPlace(std::string_view line);

// The marker of a parameter header.
inline constexpr std::string_view kParameterMarker = "Bits ";

// Whether a line is meant as a parameter header: it holds the marker "Bits " (well formed or not).
bool IsParameterHeader(std::string_view line);

// A parameter header taken apart as far as it is well formed.
struct ParameterHeaderLine {
  LabelByte byte;
  MarkerPlace marker;  // of "Bits "
  // "A-B" after the marker, followed by a blank or the end of the line; digits beyond a million only make
  // a bit larger still.
  std::optional<int> lowBit, highBit;
  std::string name;  // after the blank; empty when there is none
};
ParameterHeaderLine ParseParameterHeader(std::string_view line);

// Whether a line is meant as a parameter's value line: it begins with "=".
bool IsValueLine(std::string_view line);

struct ValueLine {
  int value;  // capped as the bits of a header are
  std::string_view name;
};
// Nothing when the line is not "=value name" with a name of at least one character.
std::optional<ValueLine> ParseValueLine(std::string_view line);

// A line of a short-coding file.
struct ShortCodingLine {
  bool hasPlus;
  bool hasBlank;           // a line without a blank names no weight and has no text
  std::string weightText;  // from column 2 up to the first blank; empty without a blank
};
ShortCodingLine ParseShortCodingLine(std::string_view line);

}  // namespace tarvo
