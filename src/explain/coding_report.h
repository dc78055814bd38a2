#pragma once
// A coding taken apart: every byte or option with its label text, and what changed between two
// codings. The window, the coding log and tarvo-explain all take their changes from here.

#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "explain/label_tables.h"

namespace tarvo {

// A coding that is not what its kind needs; the text names the byte and the offending text.
class CodingError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

struct BitReport {
  int bit;
  bool set;
  std::string text;  // code page
};

struct ByteReport {
  int index;  // from 0
  std::string hex;
  int value;
  std::string binary;
  std::vector<BitReport> bits;  // bit 0 first
};

struct OptionReport {
  int bit;
  std::int32_t weight;
  std::string text;  // the row as the window shows it: the slot's whole line, or "+weight" alone
};

// A parameter of a byte the coding has, with its value there.
struct ParameterReport {
  LabelParameter parameter;
  int value;
  std::optional<std::string> valueName;  // code page; nothing when the file names no such value
};

struct CodingReport {
  std::string coding;
  bool isLong = false;
  std::vector<ByteReport> bytes;   // long
  std::optional<std::string> rest;  // long: a lone last digit
  std::int32_t value = 0;          // short
  std::vector<OptionReport> options;  // short: every set bit, lowest first
  std::vector<ParameterReport> parameters;  // long: of the bytes the coding has, by byte and lowest bit
};

// Long or short by the window's rule (14 characters or more is long). Throws CodingError.
CodingReport ExplainCoding(const std::string& coding, const BitTextTable& bitTexts, const ShortTextSlots& slots,
                           const LabelParameters& parameters = {});

struct BitChange {
  std::optional<int> byte;  // long codings only
  int bit;
  std::int32_t weight;      // short codings only
  bool from, to;
  std::string text;
};

struct ByteChange {
  int byte;
  std::string hex;
  bool added;  // else removed
};

// A parameter whose value differs, in a byte both codings have.
struct ParameterChange {
  LabelParameter parameter;
  int from, to;
  std::optional<std::string> fromName, toName;  // code page; nothing for a value the file does not name
};

struct CodingDiff {
  std::string oldCoding, newCoding;
  bool isLong = false;
  std::vector<BitChange> changes;  // every changed bit, those of changed parameters too
  std::vector<ByteChange> bytes;  // bytes present in one coding only
  std::optional<std::string> oldRest, newRest;
  std::vector<ParameterChange> parameters = {};  // by byte and lowest bit
};

// Throws CodingError when a coding is bad or the two are not of one kind.
CodingDiff DiffCodings(const std::string& oldCoding, const std::string& newCoding, const BitTextTable& bitTexts,
                       const ShortTextSlots& slots, const LabelParameters& parameters = {});

// One line of a list of changes (the changes view, the coding log): every changed bit in order, except
// that the bits of a changed parameter make one line for the parameter, where the first of them would
// stand; then the bytes present in one coding only.
struct DiffLine {
  enum class Kind { Bit, Parameter, Byte };
  Kind kind;
  std::size_t index;  // into changes, parameters or bytes of the diff
  friend bool operator==(const DiffLine&, const DiffLine&) = default;
};
std::vector<DiffLine> DiffLines(const CodingDiff& diff);

// Where a line's change lies: its kind, its byte (-1 for a short coding's bit) and its bit (a
// parameter's lowest; -1 for a whole byte). It stays when the line's words change, as a parameter's
// do with its new value.
struct DiffLinePlace {
  DiffLine::Kind kind;
  int byte, bit;
  friend bool operator==(const DiffLinePlace&, const DiffLinePlace&) = default;
};
DiffLinePlace PlaceOf(const CodingDiff& diff, const DiffLine& line);

}  // namespace tarvo
