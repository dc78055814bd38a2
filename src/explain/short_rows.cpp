#include "explain/short_rows.h"

#include "coding/integer_conversion.h"
#include "explain/label_grammar.h"

namespace tarvo {

std::optional<std::size_t> FindShortText(const ShortTextSlots& slots, std::size_t first, std::int32_t weight) {
  for (std::size_t i = first; i < slots.size(); ++i) {
    // A slot whose weight is no number (a line without text) names no weight.
    if (!slots[i].empty() && TryStrToInt(ParseShortCodingLine(slots[i]).weightText) == weight) return i;
  }
  return std::nullopt;
}

}  // namespace tarvo
