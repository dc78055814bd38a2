/*
 * Walks a label file line by line and collects the problems it finds instead of stopping at the
 * first. Both checks take one path: the description line, the entries up to their end, then
 * whatever follows. Each step takes up the shared LineReader where the one before left it, so
 * their order matters. Findings go into a Report and come out sorted by line. Repeated definitions
 * are found by remembering which line last defined each byte and bit, or each weight's slot.
 */
#include "cli/label_check.h"

#include <algorithm>
#include <array>
#include <map>
#include <optional>

#include "coding/integer_conversion.h"
#include "explain/label_grammar.h"
#include "explain/label_parameters.h"
#include "explain/label_readers.h"
#include "explain/label_tables.h"
#include "explain/line_reader.h"

namespace tarvo::cli {

namespace {

// Gathers findings in the order they are found. Take() moves the list out, so it is the last call
// on a report.
class Report {
 public:
  void Error(std::size_t line, std::string message) { problems_.push_back({line, true, std::move(message)}); }
  void Warning(std::size_t line, std::string message) { problems_.push_back({line, false, std::move(message)}); }
  std::vector<Problem> Take() {
    std::stable_sort(problems_.begin(), problems_.end(), [](auto& a, auto& b) { return a.line < b.line; });
    return std::move(problems_);
  }

 private:
  std::vector<Problem> problems_;
};

// The parameters after the entries' end, read as the window reads them: their faults are errors (the
// window skips the parameter), lines that are no parameter are warnings (the window skips them).
void CheckParameters(LineReader& lines, Report& report) {
  const LabelParameters parameters = ReadXplParameters(lines);
  for (const ParameterFault& fault : parameters.faults) report.Error(fault.line, fault.message);
  for (const SkippedLines& skipped : parameters.skipped)
    report.Warning(skipped.firstLine, std::to_string(skipped.count) +
                                          " line(s) after the entries are never read: neither parameter headers "
                                          "(\"Byte NN Bits A-B name\") nor their values (\"=value name\")");
}

// Reports the non-empty lines after the empty line that ends the reading.
void CheckAfterEnd(LineReader& lines, Report& report) {
  std::size_t first = 0, count = 0;
  for (; !lines.AtEnd(); lines.Advance()) {
    if (lines.Current().empty()) continue;
    // One warning stands for the whole tail, at its first non-empty line.
    if (count++ == 0) first = lines.LineNumber();
  }
  if (count > 0)
    report.Warning(first, std::to_string(count) + " line(s) after the empty line that ends the file are never read");
}

}  // namespace

std::vector<Problem> CheckXplFile(std::string_view content) {
  Report report;
  LineReader lines(content);
  ReadDescriptionLine(lines);
  std::map<std::pair<int, int>, std::size_t> defined;  // (byte, bit) -> line of its text

  while (!IsEndOfEntries(lines.Current())) {
    const std::size_t groupLine = lines.LineNumber();
    std::optional<int> groupByte;
    bool mixed = false, cut = false;
    // bit is the one due on the current line. A turn uses up its line also after continue, so a
    // bad line costs only its own bit and the next ones stay in step.
    for (int bit = 0; bit < kBitsPerByte; ++bit, lines.Advance()) {
      const std::size_t line = lines.LineNumber();
      const std::string_view text = lines.Current();
      if (IsEndOfEntries(text)) {
        report.Error(line, std::string(lines.AtEnd() ? "the file ends" : "an empty line stands") +
                               " where the line of Bit " + std::to_string(bit) + " is due");
        // The break skips the Advance, so the reader still stands on the end line when the cut is
        // handled below.
        cut = true;
        break;
      }
      EntryLine entry = ParseEntryLine(text, bit);
      if (entry.marker != MarkerPlace::InPlace) {
        const auto found = BitOfMarkerInPlace(text);
        if (!found || *found == bit) {
          report.Error(line, entry.marker == MarkerPlace::Missing
                                 ? "no marker \"" + BitMarker(bit) + "\" (capital B, a blank after the digit)"
                                 : MarkerBeforeColumn7Message(BitMarker(bit)));
          continue;
        }
        report.Error(line, "Bit " + std::to_string(*found) + " where Bit " + std::to_string(bit) + " is due");
        // With Bit 3 due and Bit 5 found, the group goes on at Bit 6, and the two left out give no
        // errors of their own. A lower bit sets the count back within the same group.
        bit = *found;  // go on in step with the file
        entry = ParseEntryLine(text, bit);
      }
      if (!entry.byte.IsRow()) {
        report.Error(line, entry.byte.Problem());
        continue;
      }
      const std::int32_t byte = *entry.byte.number;
      mixed = mixed || (groupByte && *groupByte != byte);
      groupByte = groupByte.value_or(byte);
      // try_emplace leaves an existing entry alone, so at->second is still the earlier line for
      // the warning; only then does it move on to this one.
      const auto [at, fresh] = defined.try_emplace({byte, bit}, line);
      if (!fresh)
        report.Warning(line, "byte " + std::to_string(byte) + " bit " + std::to_string(bit) +
                                 " is defined again; this text replaces the one of line " +
                                 std::to_string(at->second));
      at->second = line;
    }
    if (mixed) report.Warning(groupLine, "the group starting here names more than one byte");
    // The window stops at a cut group; what follows is checked as groups of its own, or as the
    // parameters when they begin there.
    if (cut && !lines.AtEnd()) {
      lines.Advance();
      // Breaking leaves the reader on the header for CheckParameters. Otherwise the outer
      // condition judges this line, and a second empty line ends the entries.
      if (IsParameterHeader(lines.Current())) break;
    }
  }
  CheckParameters(lines, report);
  return report.Take();
}

std::vector<Problem> CheckSxpFile(std::string_view content) {
  Report report;
  LineReader lines(content);
  ReadDescriptionLine(lines);
  std::optional<std::int32_t> weight;  // none before the first line with a blank (the window's weight 0)
  // The line that last defined each slot; 0 means none yet, as lines count from 1.
  std::array<std::size_t, kShortSlots> definedAt{};

  for (; !IsEndOfEntries(lines.Current()); lines.Advance()) {
    const std::size_t line = lines.LineNumber();
    const ShortCodingLine parsed = ParseShortCodingLine(lines.Current());
    if (parsed.hasBlank) {
      // A weight that doesn't convert also clears the one carried over, so lines without a blank
      // below it have no weight until one reads again.
      weight = TryStrToInt(parsed.weightText);
      if (!weight) report.Error(line, "the weight '" + parsed.weightText + "' is no whole number");
    }
    if (!parsed.hasPlus) report.Error(line, "the line holds no \"+\"");
    if (!weight) {
      if (!parsed.hasBlank)
        report.Warning(line, "no blank and no weight before it: the line is stored nowhere");
      continue;
    }
    const auto slot = SlotOfWeight(*weight);
    if (!parsed.hasBlank)
      report.Warning(line, "no blank: the line is stored under the weight " + std::to_string(*weight) +
                               " of the line before" + (slot ? ", and its row then fails to show" : ""));
    if (!slot) {
      // Without a blank the weight comes from an earlier line, where it was already reported.
      if (parsed.hasBlank)
        report.Warning(line, "the weight " + std::to_string(*weight) +
                                 " is no power of two from 1 to 8388608: the line is never shown");
      continue;
    }
    std::size_t& previous = definedAt[static_cast<std::size_t>(*slot)];
    if (previous != 0)
      report.Warning(line, "the weight " + std::to_string(*weight) + " is defined again; this line replaces line " +
                               std::to_string(previous));
    previous = line;
  }
  lines.Advance();
  CheckAfterEnd(lines, report);
  return report.Take();
}

}  // namespace tarvo::cli
