#pragma once
// What the changes view acts on: how many bits a change list amounts to, and the coding with one of
// its changes turned back, written with the original's own digits.

#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "explain/coding_report.h"

namespace tarvo {

// The changed bits: every bit change, and every set bit of a byte (or lone last digit) that only one
// of the two codings has.
int ChangedBitCount(const CodingDiff& diff);

// The new coding with change number `line` turned back, counting the bit changes first and then the
// bytes present in one coding only (the order in which the changes are listed); nullopt when there is
// no such change. Only that change's digits are touched:
// - a bit: its hexadecimal digit becomes the original's own digit (in its case) when it equals the
//   original's again, else the digit as WithByteValue writes it; a last pair that is the original's lone
//   last digit and a 0 again is that digit; a short coding that equals the original again is the
//   original's text, else it keeps its number of digits;
// - a removed byte: the original's digits come back at its place, together with the original's digits
//   before it that are missing too (a byte has its place only after them); a lone last digit of the new
//   coding first gets the 0 it stood for as the high digit of its pair;
// - an added byte: its digits are deleted, together with the added digits after it (which would
//   otherwise move into its place).
// Turning back every change is the original text itself, byte for byte.
std::optional<std::string> CodingWithChangeReverted(const CodingDiff& diff, std::size_t line);

// The new coding with the parameter's bits back at their original value and every other bit kept; a
// byte that is the original's again is written with the original's own digits.
std::string CodingWithParameterReverted(const CodingDiff& diff, const ParameterChange& change);

// Lines taken over from a reference: diff = DiffCodings(reference, coding), lines are indices into
// DiffLines(diff), in any order, repeats allowed. The coding with each chosen line set to the reference's
// value, every other digit kept: a bit gets the reference's digit (its own digit and case where the whole
// byte then equals the reference's), a parameter the reference's value, a byte only the reference has is
// added (with the reference's missing digits before it), a byte only the coding has is deleted (with the
// bytes after it). A coding that then equals the reference but for case is the reference itself, so
// every line chosen gives it digit for digit. Nothing when a line is beyond the lines.
std::optional<std::string> CodingWithLinesTakenOver(const CodingDiff& diff, std::span<const std::size_t> lines);

// The same by the diff's own lists, where a change may be chosen both as a bit and as its parameter
// (tarvo-explain lists the bits of a changed parameter as well): indices into changes, parameters and
// bytes.
struct ChangeSelection {
  std::vector<std::size_t> bits, parameters, bytes;
};
std::optional<std::string> CodingWithChangesTakenOver(const CodingDiff& diff, const ChangeSelection& chosen);

}  // namespace tarvo
