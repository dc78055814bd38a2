#pragma once
// Saving the changes of a coding as a recipe that does them again on another car.

#include <string>

#include "explain/coding_report.h"

namespace tarvo {

// Who the recipe is for; all in UTF-8 (the module key and text as the command line gave them). A text
// that is no UTF-8 is taken as the edition's code page.
struct RecipeTitle {
  std::string name;
  std::string moduleKey, moduleText;
};

// The file bytes of a recipe, in UTF-8 with CR LF line ends: the line ";NAME;NOTE" (the note names the
// module, and the two codings), the line of the two codings as they are written (SavedCodingsLine), then in the order of DiffLines a bit step per changed bit and a
// parameter step per changed parameter (its bits are not written again), each with the label's text. A
// change that no step can name (a bit without a label text, a value without a name, a byte in one coding
// only, a lone last digit) becomes a comment line with the reason, for the author to finish. Applying
// the recipe to diff.oldCoding with the same labels gives diff.newCoding, digit for digit, wherever no
// comment was written.
std::string WriteRecipe(const CodingDiff& diff, const RecipeTitle& title);

}  // namespace tarvo
