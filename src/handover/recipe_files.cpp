#include "handover/recipe_files.h"

#include <algorithm>
#include <system_error>

#include "coding/text_rules.h"
#include "handover/program_files.h"

namespace tarvo {

std::vector<std::filesystem::path> RecipeFiles(const std::filesystem::path& folder) {
  std::vector<std::filesystem::path> files;
  std::error_code error;
  for (std::filesystem::directory_iterator entry(folder, error), end; !error && entry != end;
       entry.increment(error)) {
    if (entry->is_regular_file(error) && LowerAscii(Utf8Of(entry->path().extension())) == kRecipeExtension)
      files.push_back(entry->path());
  }
  std::sort(files.begin(), files.end());
  return files;
}

RecipeReading ReadRecipeFile(const std::filesystem::path& path) {
  return ReadRecipe(ReadWholeFile(path));
}

}  // namespace tarvo
