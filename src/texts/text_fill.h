#pragma once
// Texts with blanks to fill: each "%s" of a text takes the next value, in order.

#include <initializer_list>
#include <string>
#include <string_view>

namespace tarvo {

// "text '%s' je v bajtu %s" with {"Radio", "2"}: "text 'Radio' je v bajtu 2". A "%s" without a value
// stays; a value without a "%s" is left out.
std::string FillText(std::string_view pattern, std::initializer_list<std::string_view> values);

}  // namespace tarvo
