// A recipe in the window: chosen in Recepty, shown in its preview with each step's status against the
// coding as it stands, and applied as one edit of the coding field.
#include "explain/recipe_check.h"
#include "handover/program_files.h"
#include "handover/recipe_files.h"
#include "texts/text_fill.h"
#include "texts/texts.h"
#include "ui/main_form.h"

namespace tarvo {

namespace {

std::vector<std::string> WordsOf(const RecipeCheck& check) {
  std::vector<std::string> words;
  for (const StepStatus& status : check.steps) words.push_back(status.words);
  return words;
}

std::string AppliedMessage(std::size_t changes) {
  const TextKey key = PluralForm(static_cast<long long>(changes), TextKey::SRecipeAppliedOne,
                                 TextKey::SRecipeAppliedFew, TextKey::SRecipeAppliedMany);
  return FillText(Text(key), {std::to_string(changes)});
}

ListLineView LineOf(std::string text, bool marked) {
  return {text, false, marked, text};
}

}  // namespace

RecipeLabels MainForm::Labels() const {
  return {labelTexts_, shortTexts_, parameters_};
}

// A recipe chosen takes the preview's place; a cancelled choice, or a file that cannot be read, leaves
// the preview as it was.
void MainForm::OpenRecipe() {
  FileDialogRequest request;
  request.title = std::string(Text(TextKey::SRecipeOpenTitle));
  request.filter = std::string(Text(TextKey::SRecipeFilter));
  request.initialFolder = programFolder_ / kRecipesFolderName;
  request.lastChosen = lastRecipeFile_;
  const auto chosen = platform_.ChooseFile(request);
  if (!chosen) return;
  lastRecipeFile_ = *chosen;
  recipe_ = ReadRecipeFile(*chosen);
  recipeFileName_ = Utf8ToEdition(Utf8Of(chosen->filename()));
  recipeOpen_ = true;
  activeWindow_ = FormWindow::Recipe;
}

RecipeView MainForm::MakeRecipeView() const {
  RecipeView view;
  view.open = recipeOpen_;
  view.frame = recipeFrame_.Frame();
  view.applyButtonText = std::string(Text(TextKey::SRecipeApplyButton));
  if (!recipeOpen_) return view;
  view.name = recipe_.recipe.name.empty() ? recipeFileName_ : recipe_.recipe.name;
  view.title = std::string(Text(TextKey::SRecipeTitle)) + ": " + view.name;
  view.note = recipe_.recipe.note;
  // A recipe with a fault shows only its faults: none of its steps is done.
  for (const RecipeFault& fault : recipe_.faults)
    view.lines.push_back(
        LineOf(FillText(Text(TextKey::SRecipeFaultLine), {std::to_string(fault.line), fault.message}), true));
  if (!recipe_.Ok()) return view;
  if (recipe_.recipe.steps.empty()) {
    view.lines.push_back(LineOf(std::string(Text(TextKey::SRecipeNoSteps)), false));
    return view;
  }
  try {
    const RecipeCheck& check = recipeCheck_.Check(recipe_.recipe, coding_, Labels());
    for (const StepStatus& status : check.steps)
      view.lines.push_back(LineOf(status.words, status.outcome == StepStatus::Outcome::Refused));
    view.canApply = check.ChangeCount() > 0;
  } catch (const std::exception& error) {  // a coding the window cannot explain: no step can be checked
    view.lines.push_back(LineOf(error.what(), true));
  }
  return view;
}

// The steps that will change are done as one edit through the coding field, as typing there would do
// them; a refused step changes nothing. With a refused step the user is asked first. A value still
// pending in its field is taken first; if that changes what the preview showed, nothing is applied and
// the preview shows the steps anew.
void MainForm::ApplyRecipe() {
  if (!recipeOpen_) return;
  if (!recipe_.Ok()) {
    SetStatus(std::string(Text(TextKey::SRecipeHasFaults)));
    return;
  }
  const std::vector<std::string> shown = WordsOf(recipeCheck_.Check(recipe_.recipe, coding_, Labels()));
  TakePendingValue();
  const RecipeCheck check = recipeCheck_.Check(recipe_.recipe, coding_, Labels());
  if (WordsOf(check) != shown) {
    SetStatus(std::string(Text(TextKey::SRecipeChangedMeanwhile)));
    return;
  }
  const std::size_t changes = check.ChangeCount();
  if (changes == 0) {
    SetStatus(std::string(Text(TextKey::SRecipeNothingToChange)));
    return;
  }
  if (check.AnyRefused() &&
      !platform_.AskYesNo(FillText(Text(TextKey::SRecipeApplyQuestion),
                                   {std::to_string(changes), std::to_string(check.steps.size())})))
    return;
  SetCoding(check.coding);
  CloseToolWindow(FormWindow::Recipe);
  SetStatus(AppliedMessage(changes));
}

}  // namespace tarvo
