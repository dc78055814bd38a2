// Any bytes as a long-coding label file: the reader ends normally, with a format error or with a
// conversion error, and never reads or writes outside the table. After a normal end the parameters
// it keeps are sound: in range, no overlap within a byte, every named value fits its bits, and setting
// a value changes only the parameter's bits.
#include <string_view>

#include "coding/errors.h"
#include "explain/label_parameters.h"
#include "texts/code_page.h"

namespace {

void CheckParameters(const tarvo::LabelParameters& read, int someByte) {
  for (const tarvo::LabelParameter& p : read.parameters) {
    if (p.byte < 0 || p.byte >= tarvo::kTableBytes || p.lowBit < 0 || p.lowBit > p.highBit || p.highBit > 7)
      __builtin_trap();
    for (const auto& [value, name] : p.valueNames) {
      if (value < 0 || value > tarvo::MaxParameterValue(p)) __builtin_trap();
      const int changed = tarvo::WithParameterValue(p, someByte, value);
      if (tarvo::ParameterValue(p, changed) != value ||
          (changed & ~tarvo::ParameterMask(p)) != (someByte & ~tarvo::ParameterMask(p)))
        __builtin_trap();
      if (tarvo::ValueName(p, value) != name) __builtin_trap();
    }
    for (int bit = p.lowBit; bit <= p.highBit; ++bit)
      if (tarvo::ParameterOfBit(read, p.byte, bit) != &p)
        __builtin_trap();  // no other parameter holds the bit
  }
  for (std::size_t i = 1; i < read.faults.size(); ++i)
    if (read.faults[i].line < read.faults[i - 1].line) __builtin_trap();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string text = tarvo::DecodeLabelFile(std::string_view(reinterpret_cast<const char*>(data), size),
                                                  tarvo::CodePage::Windows1250);
  tarvo::LineReader lines(text);
  tarvo::ReadDescriptionLine(lines);
  tarvo::BitTextTable table;
  tarvo::LabelParameters parameters;
  try {
    if (!tarvo::ReadXplLabels(lines, table, parameters)) CheckParameters(parameters, size > 0 ? data[0] : 0);
  } catch (const tarvo::ConversionError&) {
  }
  return 0;
}
