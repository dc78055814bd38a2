/*
 * Builds the result in a new string and searches only the pattern, so a "%s" inside an inserted
 * value is never filled in turn.
 */
#include "texts/text_fill.h"

namespace tarvo {

std::string FillText(std::string_view pattern, std::initializer_list<std::string_view> values) {
  std::string filled;
  auto value = values.begin();
  std::size_t from = 0;
  for (std::size_t at; value != values.end() && (at = pattern.find("%s", from)) != std::string_view::npos;
       from = at + 2, ++value)
    filled.append(pattern.substr(from, at - from)).append(*value);
  return filled.append(pattern.substr(from));
}

}  // namespace tarvo
