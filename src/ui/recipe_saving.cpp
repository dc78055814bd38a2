// The changes against the original saved as a recipe, to be done again on another car: a file chosen
// in Recepty, named after the module by default.
#include <system_error>

#include "coding/errors.h"
#include "explain/change_words.h"
#include "explain/recipe_writer.h"
#include "handover/program_files.h"
#include "handover/recipe_files.h"
#include "texts/text_fill.h"
#include "texts/texts.h"
#include "ui/main_form.h"

namespace tarvo {

// The module's text as a file name (UTF-8): the characters no file name may hold become "-".
std::string MainForm::SuggestedRecipeFileName() const {
  std::string name;
  for (const char c : moduleText_) {
    const bool forbidden = static_cast<unsigned char>(c) < 0x20 ||
                           std::string_view("<>:\"/\\|?*").find(c) != std::string_view::npos;
    name += forbidden ? '-' : c;
  }
  const std::size_t first = name.find_first_not_of(" .");
  const std::size_t last = name.find_last_not_of(" .");
  name = first == std::string::npos ? EditionToUtf8(Text(TextKey::SRecipeDefaultName))
                                    : name.substr(first, last - first + 1);
  return name + std::string(kRecipeExtension);
}

void MainForm::SaveChangesAsRecipe() {
  TakePendingValue();
  const auto diff = Changes();
  if (!diff || DescribeChanges(*diff).empty()) {
    const std::string problem = ChangesProblem();
    SetStatus(problem.empty() ? std::string(Text(TextKey::SRecipeNoChangesToSave)) : problem);
    return;
  }
  const std::filesystem::path folder = programFolder_ / kRecipesFolderName;
  std::error_code ignored;  // without the folder the dialog opens where the system chooses
  std::filesystem::create_directories(folder, ignored);
  FileDialogRequest request;
  request.title = std::string(Text(TextKey::SSaveRecipeTitle));
  request.filter = std::string(Text(TextKey::SRecipeFilter));
  request.initialFolder = folder;
  request.lastChosen = folder / PathOfUtf8(SuggestedRecipeFileName());
  const auto chosen = platform_.ChooseFileToSave(request);
  if (!chosen) return;
  try {
    ReplaceFile(*chosen, WriteRecipe(*diff, {Utf8Of(chosen->stem()), moduleKey_, moduleText_}));
  } catch (const FileError& error) {
    platform_.ShowError(std::string(Text(TextKey::SRecipeNotSaved)) + "\r\n" + error.what());
    return;
  }
  SetStatus(FillText(Text(TextKey::SRecipeSaved), {Utf8ToEdition(Utf8Of(*chosen))}));
}

}  // namespace tarvo
