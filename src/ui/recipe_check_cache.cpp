/*
 * Keeps the last check with copies of its inputs, and answers from it while they compare equal.
 */
#include "ui/recipe_check_cache.h"

#include "coding/errors.h"

namespace tarvo {

bool RecipeCheckCache::Holds(const Recipe& recipe, const std::string& coding, const RecipeLabels& labels) const {
  return inputs_ && inputs_->coding == coding && inputs_->bitTexts == labels.bitTexts &&
         inputs_->shortTexts == labels.shortTexts && inputs_->parameters == labels.parameters &&
         inputs_->recipe == recipe;
}

const RecipeCheck& RecipeCheckCache::Check(const Recipe& recipe, const std::string& coding,
                                           const RecipeLabels& labels) {
  if (!Holds(recipe, coding, labels)) {
    inputs_.reset();  // a check that throws leaves nothing half made behind
    check_.reset();
    failure_.clear();
    try {
      check_ = CheckRecipe(recipe, coding, labels);
    } catch (const UserError& error) {
      failure_ = error.what();
    }
    // Stored after a UserError too, so the failure is remembered; any other exception skips this
    // and the next call checks again.
    inputs_ = Inputs{recipe, coding, labels.bitTexts, labels.shortTexts, labels.parameters};
  }
  // The reference lasts only until a call with other inputs replaces the check.
  if (!check_) throw UserError(failure_);
  return *check_;
}

}  // namespace tarvo
