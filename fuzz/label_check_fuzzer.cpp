// The label checker on any bytes, as both kinds of file: every problem names a line of the file, and a
// file the window reads without a stop has no error but the faults of its parameters, exactly those
// the window's reader finds.
#include <string_view>

#include "cli/label_check.h"
#include "coding/errors.h"
#include "explain/label_parameters.h"
#include "explain/label_readers.h"
#include "texts/code_page.h"

namespace {

std::size_t LineCount(std::string_view text) {
  std::size_t lines = 1;
  for (char c : text) lines += c == '\n';
  return lines + 1;  // the end of the file reads as one more line
}

// The errors the window would report too: none for a short-coding file it reads, the parameters'
// faults for a long-coding one; nothing known when the window stops.
using ExpectedErrors = std::optional<std::vector<tarvo::cli::Problem>>;

void Check(const std::vector<tarvo::cli::Problem>& problems, std::size_t lines,
           const ExpectedErrors& expected) {
  std::vector<tarvo::cli::Problem> errors;
  for (const auto& problem : problems) {
    if (problem.line < 1 || problem.line > lines) __builtin_trap();
    if (problem.error) errors.push_back(problem);
  }
  if (!expected) return;
  if (errors.size() != expected->size()) __builtin_trap();
  for (std::size_t i = 0; i < errors.size(); ++i)
    if (errors[i].line != (*expected)[i].line || errors[i].message != (*expected)[i].message)
      __builtin_trap();
}

ExpectedErrors WindowReadsXpl(const std::string& text) {
  tarvo::LineReader lines(text);
  tarvo::ReadDescriptionLine(lines);
  tarvo::BitTextTable table;
  tarvo::LabelParameters parameters;
  try {
    if (tarvo::ReadXplLabels(lines, table, parameters)) return std::nullopt;
  } catch (const tarvo::ConversionError&) {
    return std::nullopt;
  }
  std::vector<tarvo::cli::Problem> faults;
  for (const auto& fault : parameters.faults) faults.push_back({fault.line, true, fault.message});
  return faults;
}

ExpectedErrors WindowReadsSxp(const std::string& text) {
  tarvo::LineReader lines(text);
  tarvo::ReadDescriptionLine(lines);
  tarvo::ShortTextSlots slots;
  try {
    if (tarvo::ReadSxpFile(lines, slots)) return std::nullopt;
  } catch (const tarvo::ConversionError&) {
    return std::nullopt;
  }
  return std::vector<tarvo::cli::Problem>{};
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string text = tarvo::DecodeLabelFile(std::string_view(reinterpret_cast<const char*>(data), size),
                                                  tarvo::CodePage::Windows1250);
  Check(tarvo::cli::CheckXplFile(text), LineCount(text), WindowReadsXpl(text));
  Check(tarvo::cli::CheckSxpFile(text), LineCount(text), WindowReadsSxp(text));
  return 0;
}
