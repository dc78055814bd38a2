// The recipe files of the folder Recepty.
#include "handover/recipe_files.h"

#include <gtest/gtest.h>

#include "coding/errors.h"
#include "handover/temp_folder.h"

namespace tarvo {
namespace {

TEST(RecipeFiles, TheRecipesOfAFolderByNameInAnyCase) {
  testing::TempFolder folder;
  std::filesystem::create_directories(folder.path() / "Recepty" / "folder.tvr");
  for (const char* name : {"Recepty/b.tvr", "Recepty/A.TVR", "Recepty/notes.txt", "Recepty/c.tvr.bak"})
    folder.Write(name, "Byte 01 Bit 5 = 1 Parking aid\n");
  const std::filesystem::path recipes = folder.path() / kRecipesFolderName;
  EXPECT_EQ(RecipeFiles(recipes), (std::vector{recipes / "A.TVR", recipes / "b.tvr"}));
  EXPECT_TRUE(RecipeFiles(folder.path() / "missing").empty());
}

TEST(RecipeFiles, ReadingOneGivesItsStepsOrTheSystemsReason) {
  testing::TempFolder folder;
  folder.Write("r.tvr", ";Name;Note\r\nByte 01 Bit 5 = 1 Parking aid\r\n");
  const RecipeReading reading = ReadRecipeFile(folder.path() / "r.tvr");
  EXPECT_TRUE(reading.Ok());
  EXPECT_EQ(reading.recipe.name, "Name");
  EXPECT_EQ(reading.recipe.steps.size(), 1u);
  EXPECT_THROW(ReadRecipeFile(folder.path() / "missing.tvr"), FileError);
}

}  // namespace
}  // namespace tarvo
