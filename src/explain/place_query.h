#pragma once
// The overview's search by place: "byte 3" (or the Czech "bajt 3", any number of blanks between)
// lists byte 3, "3.5" is byte 3 bit 5. Anything else is a search by words.

#include <optional>
#include <string_view>

namespace tarvo {

struct PlaceQuery {
  int byte;
  std::optional<int> bit;
};

// The place the query names, blanks around it ignored; nullopt for a query by words.
std::optional<PlaceQuery> ParsePlaceQuery(std::string_view query);

}  // namespace tarvo
