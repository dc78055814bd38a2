#include "handover/recipe_files.h"

#include "handover/program_files.h"

namespace tarvo {

RecipeReading ReadRecipeFile(const std::filesystem::path& path) {
  return ReadRecipe(ReadWholeFile(path));
}

}  // namespace tarvo
