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

std::string_view ShortRowText(std::string_view rowText) {
  const std::size_t blank = rowText.find(' ');
  return blank == std::string_view::npos ? std::string_view() : rowText.substr(blank + 1);
}

}  // namespace tarvo
