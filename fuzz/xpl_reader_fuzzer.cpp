// Any bytes as a long-coding label file: the reader ends normally, with a format error or with a
// conversion error, and never reads or writes outside the table.
#include <string_view>

#include "coding/errors.h"
#include "explain/label_readers.h"
#include "texts/code_page.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string text =
      tarvo::DecodeLabelFile(std::string_view(reinterpret_cast<const char*>(data), size), tarvo::CodePage::Windows1250);
  tarvo::LineReader lines(text);
  tarvo::ReadDescriptionLine(lines);
  tarvo::BitTextTable table;
  try {
    tarvo::ReadXplFile(lines, table);
  } catch (const tarvo::ConversionError&) {
  }
  return 0;
}
