#include "explain/short_rows.h"

#include "coding/integer_conversion.h"
#include "explain/label_readers.h"

namespace tarvo {

std::optional<std::size_t> FindShortText(const ShortTextSlots& slots, std::size_t first, std::int32_t weight) {
  for (std::size_t i = first; i < slots.size(); ++i) {
    if (slots[i].empty()) continue;
    if (StrToInt(ShortWeightText(slots[i])) == weight) return i;
  }
  return std::nullopt;
}

}  // namespace tarvo
