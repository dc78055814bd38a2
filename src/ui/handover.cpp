// The hand-over to the diagnostic program, the coding log, the stop request and closing.
#include "coding/errors.h"
#include "explain/change_words.h"
#include "handover/coding_log.h"
#include "handover/handover_check.h"
#include "handover/program_files.h"
#include "handover/program_settings.h"
#include "texts/texts.h"
#include "ui/main_form.h"

namespace tarvo {

void MainForm::Button1Click() {
  TakePendingValue();  // also for the accelerator, which leaves the focus where it is
  const std::string coding = Edit2.Text();
  // A valid coding goes out in one click; anything else only when the user says so.
  if (const auto problem = HandOverProblem(coding, OriginalCoding))
    if (!platform_.AskYesNo(*problem + "\r\n\r\n" + std::string(Text(TextKey::SCheckQuestion)))) return;
  Edit2.selectAllPending = true;
  const bool copied = platform_.CopyToClipboard(coding);
  HandOverCoding = coding;
  WriteHandOverFile(programFolder_, EditionToUtf8(HandOverCoding), HandOverModuleKey, HandOverModuleText,
                    platform_.HandOverCodePage());
  // Said once the file is written: the text tells the user to take the coding from there.
  if (!copied) SetStatus(std::string(Text(TextKey::SClipboardBusy)));
  handedOver_ = HandedOver{OriginalCoding, coding};
  LogHandOver(coding);
}

// One record in the coding log; a failure is reported, the hand-over has happened all the same.
void MainForm::LogHandOver(const std::string& coding) {
  LogRecord record{LocalTimeNow(),        HandOverModuleKey,
                   HandOverModuleText,    EditionToUtf8(OriginalCoding),
                   EditionToUtf8(coding), {}};
  try {
    for (const std::string& line :
         DescribeChanges(DiffCodings(OriginalCoding, coding, ExplanationTable, ShortCodingTexts, Parameters)))
      record.changes.push_back(EditionToUtf8(line));
  } catch (const CodingError& error) {
    record.changes = {EditionToUtf8(error.what())};  // no bits to compare: the reason instead
  }
  try {
    AppendLogRecord(PathInFolder(programFolder_, kCodingLogFileName), record);
  } catch (const FileError& error) {
    platform_.ShowError(std::string(Text(TextKey::SLogFailed)) + "\r\n" + error.what());
  }
}

void MainForm::Timer1Timer() {
  if (StopRequested(programFolder_)) stopPending_ = true;
}

void MainForm::FormClose() {
  ProgramSettings settings;
  settings.screenX = Left;
  settings.screenY = Top;
  // A file that cannot be written keeps what it held: the window is closing, and nobody might be there
  // to answer a box (a close by the stop file).
  SaveProgramSettings(programFolder_, settings);
}

}  // namespace tarvo
