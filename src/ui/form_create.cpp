// Start-up: the command line, the stored window position and the label file of the module.
#include "handover/command_line.h"
#include "handover/program_files.h"
#include "handover/program_settings.h"
#include "texts/texts.h"
#include "ui/main_form.h"

namespace tarvo {

void MainForm::StartUp(const std::vector<std::string>& args) {
  // The edition's captions come first: a message box of start-up shows the window behind it.
  binaryCaption_->SetText(std::string(Text(TextKey::SBinaryCaption)));
  for (int k = 0; k < 8; ++k)
    bitTexts_[static_cast<std::size_t>(k)]->SetText(std::string(FunctionCaption(k)));
  readLabelsButton_->SetText(std::string(Text(TextKey::SReadInfoButton)));
  recipeButton_->SetText(std::string(Text(TextKey::SRecipeButton)));
  DeleteStaleStopFile(programFolder_);

  // The coding is turned into the edition's code page before it reaches the field; the module's
  // key and text are kept as parsed.
  const HandOverParams params = ParseCommandLine(args);
  handOverCoding_ = Utf8ToEdition(params.coding);
  moduleKey_ = params.moduleKey;
  moduleText_ = params.moduleText;

  const ProgramSettings settings = LoadProgramSettings(programFolder_);
  top_ = settings.screenY;
  left_ = settings.screenX;
  changesFrame_.Load(settings.changesFrame);
  overviewFrame_.Load(settings.overviewFrame);
  recipeFrame_.Load(settings.recipeFrame);

  // Set before the coding goes into its field: SetText runs the change handler at once when the
  // text differs, so the handler must already find the start-up state.
  fromDiagnosticProgram_ = false;
  selectedByte_ = 1;
  boxEditPending_ = false;

  codingField_->SetText(handOverCoding_);
  caption_ = longCaption_ = moduleCaption_ = EditionToUtf8(Text(TextKey::SCaptionLong)) + " " + moduleText_;
  ResetShortRows();

  // An empty coding means that none was handed over. Otherwise the coding received becomes
  // original_, which later comparisons start from, and the module's labels are loaded by a file
  // name made from the parameters.
  if (!handOverCoding_.empty()) {
    fromDiagnosticProgram_ = true;
    original_ = handOverCoding_;
    SetStatus(std::string(Text(TextKey::SFromDiagTool)));
    handOverButton_->SetText(std::string(Text(TextKey::STransferButton)));
    LoadModuleLabels(ExplanationFileName(params));
  } else {
    SetStatus(std::string(Text(TextKey::SStartHint)));
    handOverButton_->SetText(std::string(Text(TextKey::SCopyButton)));
  }
}

}  // namespace tarvo
