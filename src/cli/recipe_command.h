#pragma once
// tarvo-explain and recipes: --apply RECIPE, and --check of .tvr files.

#include <optional>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "cli/label_check.h"
#include "cli/label_files.h"

namespace tarvo::cli {

// --apply: reads the recipe and the label file, prints the coding with every step done that the labels
// allow on the first line, then a line per step ("changed: …", "already: …", "refused: …: reason"), or
// all of it as JSON. A recipe with faults is not applied: each goes to err as FILE:LINE: message.
// Returns kExitClean, kExitProblems when a step was refused, kExitUsage for a recipe with faults. coding
// in UTF-8. Throws FileError for a file that cannot be read, CodingError for a coding the window would
// not explain.
int ApplyRecipe(const std::string& recipeFile, const std::optional<std::string>& labelsFile,
                const std::string& coding, bool json, std::ostream& out, std::ostream& err);

// The problems of a recipe file (content as read from disk): every fault, and with labels every step
// those labels refuse for its kind, text, parameter or value (whether a byte is in range needs a coding).
std::vector<Problem> CheckRecipeFile(std::string_view fileBytes, const Labels* labels, bool isLongLabels);

}  // namespace tarvo::cli
