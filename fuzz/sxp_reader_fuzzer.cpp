// Any bytes as a short-coding label file, then every slot searched as the window's rows search it.
#include <string_view>

#include "coding/errors.h"
#include "explain/label_readers.h"
#include "explain/short_rows.h"
#include "texts/code_page.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string text =
      tarvo::DecodeLabelFile(std::string_view(reinterpret_cast<const char*>(data), size), tarvo::CodePage::Windows1250);
  tarvo::LineReader lines(text);
  tarvo::ReadDescriptionLine(lines);
  tarvo::ShortTextSlots slots;
  try {
    tarvo::ReadSxpFile(lines, slots);
    if (!slots[24].empty()) __builtin_trap();  // slot 24 is never filled
    for (int bit = 0; bit < tarvo::kShortBits; ++bit) tarvo::FindShortText(slots, 0, 1 << bit);
  } catch (const tarvo::ConversionError&) {
  }
  return 0;
}
