#pragma once
// The check of the recipe in the preview, made again only when what it depends on changed: the recipe,
// the coding or the labels. A recipe with a long line takes long to check, and the view is made after
// every event.

#include <optional>
#include <string>

#include "explain/recipe_check.h"

namespace tarvo {

class RecipeCheckCache {
 public:
  // CheckRecipe's answer; a check that failed fails again with its message, without checking again.
  const RecipeCheck& Check(const Recipe& recipe, const std::string& coding, const RecipeLabels& labels);

 private:
  struct Inputs {
    Recipe recipe;
    std::string coding;
    BitTextTable bitTexts;
    ShortTextSlots shortTexts;
    LabelParameters parameters;
  };
  bool Holds(const Recipe& recipe, const std::string& coding, const RecipeLabels& labels) const;

  std::optional<Inputs> inputs_;
  std::optional<RecipeCheck> check_;
  std::string failure_;  // why the check failed, when it did
};

}  // namespace tarvo
