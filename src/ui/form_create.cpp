// Start-up: the command line, the stored window position and the label file of the module.
#include "handover/command_line.h"
#include "handover/program_files.h"
#include "handover/program_settings.h"
#include "texts/texts.h"
#include "ui/main_form.h"

namespace tarvo {

void MainForm::FormCreate(const std::vector<std::string>& args) {
  // The edition's captions come first: a message box of start-up shows the window behind it.
  Label22.SetText(std::string(Text(TextKey::SBinaryCaption)));
  for (int k = 0; k < 8; ++k)
    BitExplanation[static_cast<std::size_t>(k)]->SetText(std::string(FunctionCaption(k)));
  Button2.SetText(std::string(Text(TextKey::SReadInfoButton)));
  DeleteStaleStopFile(programFolder_);

  const HandOverParams params = ParseCommandLine(args);
  HandOverCoding = Utf8ToEdition(params.coding);
  HandOverModuleKey = params.moduleKey;
  HandOverModuleText = params.moduleText;

  const ProgramSettings settings = LoadProgramSettings(programFolder_);
  Top = settings.screenY;
  Left = settings.screenX;

  HandOverMode = false;
  SelectedByte = 1;
  BitEditPending = false;

  Edit2.SetText(HandOverCoding);
  Caption = EditionToUtf8(Text(TextKey::SCaptionLong)) + " " + HandOverModuleText;
  ResetShortCoding();

  if (!HandOverCoding.empty()) {
    HandOverMode = true;
    OriginalCoding = HandOverCoding;
    SetStatus(std::string(Text(TextKey::SFromDiagTool)));
    Button1.SetText(std::string(Text(TextKey::STransferButton)));
    LoadExplanationFile(ExplanationFileName(params));
  } else {
    SetStatus(std::string(Text(TextKey::SStartHint)));
    Button1.SetText(std::string(Text(TextKey::SCopyButton)));
  }
}

}  // namespace tarvo
