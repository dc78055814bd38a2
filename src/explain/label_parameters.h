#pragma once
// Parameters of a long-coding label file: numbers in a few bits of a byte, with names for their values.
// They stand after the empty line that ends the entries, where the entries' reader never looks:
//
//   Byte 01 Bits 0-2 Typ svetlometu     header: the byte as in an entry line, "Bits A-B " (lowest and
//   =0 Halogen                          highest bit, 0 … 7), the name; then value lines: "=", the value
//   =2 LED                              in decimal, one blank, the value's name
//
// Empty lines may stand among them; they end at the end of the file. A line that is neither a header
// nor a value line is skipped and ends the parameter before it. A parameter with a fault (see
// ParameterFaultKind) is skipped with its value lines, and the fault is listed with its line.

#include <optional>
#include <string>
#include <string_view>

#include "explain/label_readers.h"
#include "explain/label_tables.h"
#include "explain/line_reader.h"

namespace tarvo {

// Reads the parameters from the current line to the end of the file. Call it when the entries' reader
// has reached its normal end (the current line is the empty line that ended it, or the end).
LabelParameters ReadXplParameters(LineReader& lines);

// The load of a long-coding file after its description line, as the window makes it: the entries
// (ReadXplFile, unchanged) and, when they reached their normal end, the parameters. parameters is
// emptied first and stays empty after a format error. Returns the entries' format error; throws
// ConversionError as ReadXplFile does.
FormatError ReadXplLabels(LineReader& lines, BitTextTable& table, LabelParameters& parameters);

// The status-bar text of the file's first parameter fault, " Chybny parametr v xpl souboru na radku: 12";
// nothing when there is none.
std::optional<std::string> ParameterFaultStatus(const LabelParameters& parameters);

// The parameter's bits set, the others clear (bits 0-2: 7, bits 4-5: 0x30).
int ParameterMask(const LabelParameter& parameter);
// The highest value its bits hold: 2^(highBit - lowBit + 1) - 1.
int MaxParameterValue(const LabelParameter& parameter);
// The parameter's value in a byte (0 … 255).
int ParameterValue(const LabelParameter& parameter, int byteValue);
// The byte with the parameter set to value; only the parameter's bits change (value is taken modulo
// MaxParameterValue + 1).
int WithParameterValue(const LabelParameter& parameter, int byteValue, int value);
// The name of a value, when the file names it.
std::optional<std::string> ValueName(const LabelParameter& parameter, int value);
// The name of a value, or "neznama hodnota 7" (SUnknownValue and the number) when it has none.
std::string ValueInWords(const LabelParameter& parameter, int value);
// The parameter that holds bit of byte, if any.
const LabelParameter* ParameterOfBit(const LabelParameters& parameters, int byte, int bit);

}  // namespace tarvo
