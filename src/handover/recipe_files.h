#pragma once
// The recipe files in the folder Recepty beside the program (the folder keeps that name in every edition).

#include <filesystem>
#include <string_view>

#include "explain/recipe.h"

namespace tarvo {

inline constexpr std::string_view kRecipesFolderName = "Recepty";
inline constexpr std::string_view kRecipeExtension = ".tvr";

// Reads a recipe file (ReadRecipe). Throws FileError with the system's reason when it cannot be read.
// A recipe is saved with ReplaceFile(path, WriteRecipe(…)) (program_files.h).
RecipeReading ReadRecipeFile(const std::filesystem::path& path);

}  // namespace tarvo
