/*
 * Turns the lines after a label file's entries into parameters, faults and runs of skipped lines,
 * and holds the bit arithmetic and name lookups for a finished parameter. Reading is one pass with
 * at most one parameter open: a header, a skipped line or the end closes it, and it is kept only
 * if no fault was raised meanwhile. A fault is recorded without stopping the pass. Entries and
 * parameters share one LineReader, so the entries have to be read first.
 */
#include "explain/label_parameters.h"

#include <map>
#include <memory>

#include "explain/label_grammar.h"
#include "texts/texts.h"

namespace tarvo {

namespace {

constexpr int kHighestBit = kBitsPerByte - 1;

std::string Quoted(std::string_view text) {
  return "\"" + std::string(text) + "\"";
}

std::string BitsText(int low, int high) {
  return std::to_string(low) + "-" + std::to_string(high);
}

// A header checked: what is known of it; byte and bits are set only when they are valid.
struct Header {
  std::optional<int> byte;
  std::optional<int> lowBit, highBit;
  std::string name;
};

// The parameter being read, until the next header or skipped line.
struct PendingParameter {
  LabelParameter parameter;
  bool faulty = false;
  bool headerKnown = false;  // byte and bits valid: values can be checked against the bits
  // Value -> line that first named it, so that a repeat can point back to that line.
  std::map<int, std::size_t> valueLines;
};

class ParameterReader {
 public:
  LabelParameters Read(LineReader& lines) {
    for (; !lines.AtEnd(); lines.Advance()) {
      const std::string_view line = lines.Current();
      const std::size_t number = lines.LineNumber();
      // An empty line neither closes the open parameter nor ends a run of skipped lines.
      if (line.empty()) continue;
      if (IsParameterHeader(line)) {
        Finish();
        StartParameter(line, number);
      } else if (IsValueLine(line) && current_) {
        AddValue(line, number);
      } else {
        Finish();
        Skip(number);
      }
    }
    // The last parameter has no following header to close it.
    Finish();
    // Moves the result out, so a reader serves for one Read.
    return std::move(result_);
  }

 private:
  void Fault(std::size_t line, ParameterFaultKind kind, std::string message) {
    result_.faults.push_back({line, kind, std::move(message)});
    // Marks the open parameter, so Finish drops it; its remaining lines are still checked.
    if (current_) current_->faulty = true;
  }

  void Skip(std::size_t line) {
    if (runOpen_)
      ++result_.skipped.back().count;
    else
      result_.skipped.push_back({line, 1});
    runOpen_ = true;
  }

  void Finish() {
    if (current_ && !current_->faulty) result_.parameters.push_back(std::move(current_->parameter));
    current_.reset();
  }

  Header CheckHeader(std::string_view line, std::size_t number) {
    const ParameterHeaderLine parsed = ParseParameterHeader(line);
    Header header;
    if (!parsed.byte.number)
      Fault(number, ParameterFaultKind::MalformedHeader, parsed.byte.Problem());
    else if (!parsed.byte.IsRow())
      Fault(number, ParameterFaultKind::ByteOutOfRange, parsed.byte.Problem());
    else
      header.byte = *parsed.byte.number;

    // The byte was checked first, so a bad byte and a misplaced marker are both reported for one
    // header.
    if (parsed.marker != MarkerPlace::InPlace) {
      Fault(number, ParameterFaultKind::MalformedHeader, MarkerBeforeColumn7Message(kParameterMarker));
      return header;
    }
    if (!parsed.lowBit) {
      Fault(number, ParameterFaultKind::MalformedHeader,
            "no \"A-B name\" after \"Bits \" (the lowest bit, \"-\", the highest bit, a blank, the name)");
      return header;
    }
    // Only lowBit was tested: this relies on the parser setting both bits or neither.
    const int low = *parsed.lowBit, high = *parsed.highBit;
    header.name = parsed.name;
    if (header.name.empty())
      Fault(number, ParameterFaultKind::MalformedHeader,
            "the parameter has no name after \"Bits " + BitsText(low, high) + "\"");
    // Range goes before order, so "9-2" is reported as out of range and not as reversed.
    if (low > kHighestBit || high > kHighestBit)
      Fault(number, ParameterFaultKind::BitsOutOfRange, "bits " + BitsText(low, high) + " go beyond bit 7");
    else if (low > high)
      Fault(number, ParameterFaultKind::BitsReversed,
            "bits " + BitsText(low, high) + ": the lowest bit comes first (write " + BitsText(high, low) +
                ")");
    else {
      header.lowBit = low;
      header.highBit = high;
    }
    return header;
  }

  void StartParameter(std::string_view line, std::size_t number) {
    runOpen_ = false;
    // Must exist before CheckHeader runs, because Fault marks whatever parameter is open.
    current_ = std::make_unique<PendingParameter>();
    const Header header = CheckHeader(line, number);
    LabelParameter& parameter = current_->parameter;
    parameter.name = header.name;
    parameter.line = number;
    // CheckHeader has already raised a fault for whichever part is missing. The parameter stays
    // open to take its value lines, but they are not checked against bits and it never enters
    // placed_.
    if (!header.byte || !header.lowBit) return;
    parameter.byte = *header.byte;
    parameter.lowBit = *header.lowBit;
    parameter.highBit = *header.highBit;
    current_->headerKnown = true;
    // Against every earlier parameter whose place is known, faulty or not, so that --check names every
    // overlap at once.
    for (const LabelParameter& earlier : placed_) {
      // Two ranges are apart when one ends before the other starts: 0-2 and 3-4 are (2 < 3), while
      // 0-2 and 2-4 share bit 2.
      if (earlier.byte != parameter.byte || earlier.highBit < parameter.lowBit ||
          parameter.highBit < earlier.lowBit)
        continue;
      Fault(number, ParameterFaultKind::Overlap,
            "bits " + BitsText(parameter.lowBit, parameter.highBit) + " of byte " +
                std::to_string(parameter.byte) + " overlap bits " +
                BitsText(earlier.lowBit, earlier.highBit) + " of " + Quoted(earlier.name) + " (line " +
                std::to_string(earlier.line) + ")");
    }
    // Added after the loop, so that a parameter is not compared with itself.
    placed_.push_back(
        LabelParameter{parameter.byte, parameter.lowBit, parameter.highBit, parameter.name, {}, number});
  }

  void AddValue(std::string_view line, std::size_t number) {
    runOpen_ = false;
    const auto value = ParseValueLine(line);
    if (!value) {
      Fault(number, ParameterFaultKind::MalformedValue,
            "a value line is \"=value name\": the value in decimal digits, one blank, the name");
      return;
    }
    LabelParameter& parameter = current_->parameter;
    // No return here: the value is still recorded below, so naming it twice also raises the
    // duplicate fault.
    if (current_->headerKnown && value->value > MaxParameterValue(parameter))
      Fault(number, ParameterFaultKind::ValueDoesNotFit,
            "the value " + std::to_string(value->value) + " does not fit bits " +
                BitsText(parameter.lowBit, parameter.highBit) + " (0 to " +
                std::to_string(MaxParameterValue(parameter)) + ")");
    // try_emplace leaves an existing entry alone, so for a repeat first->second is still the
    // earlier line.
    const auto [first, fresh] = current_->valueLines.try_emplace(value->value, number);
    if (!fresh) {
      Fault(number, ParameterFaultKind::DuplicateValue,
            "the value " + std::to_string(value->value) + " is named again; line " +
                std::to_string(first->second) + " named it first");
      return;
    }
    parameter.valueNames[value->value] = std::string(value->name);
  }

  LabelParameters result_;
  std::unique_ptr<PendingParameter> current_;  // on the heap: GCC 12 misjudges a map inside an optional
  std::vector<LabelParameter> placed_;  // every parameter read so far with a valid byte and bits
  bool runOpen_ = false;                // the line before (empty lines aside) was skipped
};

}  // namespace

LabelParameters ReadXplParameters(LineReader& lines) {
  return ParameterReader().Read(lines);
}

FormatError ReadXplLabels(LineReader& lines, BitTextTable& table, LabelParameters& parameters) {
  // Cleared before the entries are read, so nothing from an earlier file remains if ReadXplFile
  // throws.
  parameters = {};
  if (FormatError error = ReadXplFile(lines, table)) return error;
  parameters = ReadXplParameters(lines);
  return std::nullopt;
}

std::optional<std::string> ParameterFaultStatus(const LabelParameters& parameters) {
  if (parameters.faults.empty()) return std::nullopt;
  // Faults are appended as lines are read, so the front one has the lowest line number.
  return std::string(Text(TextKey::SParameterErrorAtLine)) + " " +
         std::to_string(parameters.faults.front().line);
}

int ParameterMask(const LabelParameter& parameter) {
  return MaxParameterValue(parameter) << parameter.lowBit;
}

int MaxParameterValue(const LabelParameter& parameter) {
  // Needs lowBit <= highBit. Bits 4-6 give (1 << 3) - 1 = 7, a whole byte 255.
  return (1 << (parameter.highBit - parameter.lowBit + 1)) - 1;
}

int ParameterValue(const LabelParameter& parameter, int byteValue) {
  // Bits 4-6 of 0xB5: shifted right by 4 it is 11, and 11 & 7 gives 3.
  return (byteValue >> parameter.lowBit) & MaxParameterValue(parameter);
}

int WithParameterValue(const LabelParameter& parameter, int byteValue, int value) {
  // Value 5 into bits 2-3 of 0xFF: clearing the mask 0x0C leaves 0xF3, 5 & 3 is 1, shifted to 4,
  // so the result is 0xF7.
  return (byteValue & ~ParameterMask(parameter)) |
         ((value & MaxParameterValue(parameter)) << parameter.lowBit);
}

std::optional<std::string> ValueName(const LabelParameter& parameter, int value) {
  const auto found = parameter.valueNames.find(value);
  if (found == parameter.valueNames.end()) return std::nullopt;
  return found->second;
}

std::string ValueInWords(const LabelParameter& parameter, int value) {
  return ValueName(parameter, value)
      .value_or(std::string(Text(TextKey::SUnknownValue)) + " " + std::to_string(value));
}

// The reader drops overlapping parameters, so at most one of those it kept can match. The pointer
// refers into the given vector and lasts only while that is unchanged.
const LabelParameter* ParameterOfBit(const LabelParameters& parameters, int byte, int bit) {
  for (const LabelParameter& parameter : parameters.parameters)
    if (parameter.byte == byte && parameter.lowBit <= bit && bit <= parameter.highBit) return &parameter;
  return nullptr;
}

}  // namespace tarvo
