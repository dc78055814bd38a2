// The hand-over to the diagnostic program, the coding log, the stop request and closing.
#include "coding/errors.h"
#include "explain/change_words.h"
#include "handover/coding_log.h"
#include "handover/handover_check.h"
#include "handover/program_files.h"
#include "handover/program_settings.h"
#include "texts/text_fill.h"
#include "texts/texts.h"
#include "ui/main_form.h"

namespace tarvo {

void MainForm::HandOver() {
  TakePendingValue();  // also for the accelerator, which leaves the focus where it is
  const std::string coding = codingField_->Text();
  // A valid coding goes out in one click; anything else only when the user says so.
  if (const auto problem = HandOverProblem(coding, original_))
    if (!platform_.AskYesNo(*problem + "\r\n\r\n" + std::string(Text(TextKey::SCheckQuestion)))) return;
  codingField_->selectAllPending = true;
  const bool copied = platform_.CopyToClipboard(coding);
  handOverCoding_ = coding;
  WriteHandOverFile(programFolder_, EditionToUtf8(handOverCoding_), moduleKey_, moduleText_,
                    platform_.HandOverCodePage());
  // Said once the file is written; a busy clipboard tells the user to take the coding from the file.
  SetStatus(copied ? FillText(Text(TextKey::SHandedOver), {coding}) : std::string(Text(TextKey::SClipboardBusy)),
            true);
  handedOver_ = HandedOver{original_, coding};
  LogHandOver(coding);
}

// One record in the coding log; a failure is reported, the hand-over has happened all the same.
void MainForm::LogHandOver(const std::string& coding) {
  LogRecord record{LocalTimeNow(),        moduleKey_,
                   moduleText_,    EditionToUtf8(original_),
                   EditionToUtf8(coding), {}};
  try {
    for (const std::string& line :
         DescribeChanges(DiffCodings(original_, coding, labelTexts_, shortTexts_, parameters_)))
      record.changes.push_back(EditionToUtf8(line));
  } catch (const CodingError& error) {
    record.changes = {EditionToUtf8(error.what())};  // no bits to compare: the reason instead
  }
  try {
    AppendLogRecord(PathInFolder(programFolder_, kCodingLogFileName), record);
  } catch (const FileError& error) {
    platform_.ShowError(std::string(Text(TextKey::SLogFailed)) + "\r\n" + error.what());
  }
  if (changesViewOpen_) ReadReferences();  // the reference list shows the hand-over at once
}

void MainForm::CheckStopFile() {
  if (!StopRequested(programFolder_)) return;
  stopPending_ = true;
  platform_.Stop();  // a box open now closes unanswered, and no other opens
}

void MainForm::StoreWindowPlace() {
  ProgramSettings settings;
  settings.screenX = left_;
  settings.screenY = top_;
  settings.changesFrame = changesFrame_.ToStore();
  settings.overviewFrame = overviewFrame_.ToStore();
  settings.recipeFrame = recipeFrame_.ToStore();
  // A file that cannot be written keeps what it held: the window is closing, and nobody might be there
  // to answer a box (a close by the stop file).
  SaveProgramSettings(programFolder_, settings);
}

}  // namespace tarvo
