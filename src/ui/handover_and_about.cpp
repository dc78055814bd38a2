// The hand-over to the diagnostic program, the stop request, closing, and the about box.
#include "coding/errors.h"
#include "handover/program_files.h"
#include "handover/settings_file.h"
#include "ui/main_form.h"

namespace tarvo {

void MainForm::Button1Click() {
  Edit2.selectAllPending = true;
  platform_.CopyToClipboard(Edit2.Text());
  HandOverCoding = Edit2.Text();
  WriteHandOverFile(programFolder_, HandOverCoding, HandOverModuleKey, HandOverModuleText);
}

void MainForm::Timer1Timer() {
  if (StopRequested(programFolder_)) stopPending_ = true;
}

void MainForm::FormClose() {
  WriteSettings(PathInFolder(programFolder_, kSettingsFileName), "Software",
                {{"Screen-x", std::to_string(Left)}, {"Screen-y", std::to_string(Top)}});
}

void MainForm::Button4Click() {
  aboutBox.FillTexts();
  platform_.ShowAboutBox(aboutBox);
}

}  // namespace tarvo
