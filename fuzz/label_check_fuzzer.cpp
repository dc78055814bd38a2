// The label checker on any bytes, as both kinds of file: every problem names a line of the file, and a
// file the window reads without a stop has no error.
#include <string_view>

#include "cli/label_check.h"
#include "coding/errors.h"
#include "explain/label_readers.h"
#include "texts/code_page.h"

namespace {

std::size_t LineCount(std::string_view text) {
  std::size_t lines = 1;
  for (char c : text) lines += c == '\n';
  return lines + 1;  // the end of the file reads as one more line
}

void Check(const std::vector<tarvo::cli::Problem>& problems, std::size_t lines, bool windowReadsIt) {
  for (const auto& problem : problems) {
    if (problem.line < 1 || problem.line > lines) __builtin_trap();
    if (problem.error && windowReadsIt) __builtin_trap();
  }
}

template <class Slots, class Reader>
bool WindowReads(const std::string& text, Slots& slots, Reader reader) {
  tarvo::LineReader lines(text);
  tarvo::ReadDescriptionLine(lines);
  try {
    return !reader(lines, slots);
  } catch (const tarvo::ConversionError&) {
    return false;
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string text =
      tarvo::DecodeLabelFile(std::string_view(reinterpret_cast<const char*>(data), size), tarvo::CodePage::Windows1250);
  tarvo::BitTextTable table;
  tarvo::ShortTextSlots slots;
  Check(tarvo::cli::CheckXplFile(text), LineCount(text), WindowReads(text, table, tarvo::ReadXplFile));
  Check(tarvo::cli::CheckSxpFile(text), LineCount(text), WindowReads(text, slots, tarvo::ReadSxpFile));
  return 0;
}
