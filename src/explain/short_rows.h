#pragma once
// Finding the text of a set bit of a short coding among the slots of the short-coding file.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>

#include "explain/label_tables.h"

namespace tarvo {

// The first slot from `first` on whose line names `weight`. Empty slots are passed over; a slot
// whose weight text does not convert throws ConversionError.
std::optional<std::size_t> FindShortText(const ShortTextSlots& slots, std::size_t first, std::int32_t weight);

// The text of a row after its weight: a slot's line "+16 Parking aid" gives "Parking aid", the weight
// alone "+16" nothing.
std::string_view ShortRowText(std::string_view rowText);

}  // namespace tarvo
