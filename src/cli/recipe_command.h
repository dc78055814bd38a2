#pragma once
// tarvo-explain and recipes: --check of .tvr files (--apply is a mode of its own, see commands.h).

#include <string_view>
#include <vector>

#include "cli/command_support.h"
#include "cli/label_check.h"

namespace tarvo::cli {

// The problems of a recipe file (content as read from disk): every fault, and with labels every step
// those labels refuse for its kind, text, parameter or value (whether a byte is in range needs a coding).
std::vector<Problem> CheckRecipeFile(std::string_view fileBytes, const Labels* labels, bool isLongLabels);

}  // namespace tarvo::cli
