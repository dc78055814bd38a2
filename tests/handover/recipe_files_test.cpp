// Reading a recipe file.
#include "handover/recipe_files.h"

#include <gtest/gtest.h>

#include "coding/errors.h"
#include "handover/temp_folder.h"

namespace tarvo {
namespace {

TEST(RecipeFiles, ReadingOneGivesItsStepsOrTheSystemsReason) {
  testing::TempFolder folder;
  // The leading semicolon marks a heading, not a step: ";Name;Note" yields the name "Name", and
  // the Byte line alone makes the one step expected below.
  folder.Write("r.tvr", ";Name;Note\r\nByte 01 Bit 5 = 1 Parking aid\r\n");
  const RecipeReading reading = ReadRecipeFile(folder.path() / "r.tvr");
  EXPECT_TRUE(reading.Ok());
  EXPECT_EQ(reading.recipe.name, "Name");
  EXPECT_EQ(reading.recipe.steps.size(), 1u);
  // A missing file throws, so callers need a handler as well as the Ok() check.
  EXPECT_THROW(ReadRecipeFile(folder.path() / "missing.tvr"), FileError);
}

}  // namespace
}  // namespace tarvo
