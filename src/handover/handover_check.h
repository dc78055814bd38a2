#pragma once
// The check before a hand-over: is the coding about to go out a valid coding of the module?

#include <optional>
#include <string>
#include <string_view>

namespace tarvo {

// Why coding is no valid coding of the module whose original coding is original, in the edition's
// words; nothing when it is valid. A long coding needs hexadecimal digit pairs and, when the original
// is a long coding too, its byte count; a short coding needs decimal digits.
std::optional<std::string> HandOverProblem(std::string_view coding, std::string_view original);

}  // namespace tarvo
