// The changes against the original coding: the marks in the window, the shortcut keys, and undo and
// redo of completed edits.
#include <algorithm>

#include "coding/integer_conversion.h"
#include "coding/text_rules.h"
#include "texts/texts.h"
#include "ui/main_form.h"

namespace tarvo {

std::optional<CodingDiff> MainForm::DiffWith(const std::string& reference, std::string* problem) const {
  if (coding_ == reference) return CodingDiff{reference, coding_, IsLongCoding(coding_), {}, {}, {}, {}};
  try {
    return DiffCodings(reference, coding_, labelTexts_, shortTexts_, parameters_);
  } catch (const std::exception& error) {
    if (problem) *problem = error.what();
    return std::nullopt;
  }
}

// After every event: the count on the button, the bars under changed bytes and beside changed bits.
void MainForm::ShowChanges() {
  if (!changeMarks_.NeedsUpdate({coding_, original_, selectedByte_, shortLayout_, bitBoxes_[0]->visible}))
    return;
  const ChangeMarkState marks = ChangeMarks::Of(Changes(), selectedByte_ - 1);
  changesButton_->SetText(std::string(Text(TextKey::SChangesButton)) + " " +
                        (marks.count ? std::to_string(*marks.count) : std::string("?")));
  for (std::size_t i = 0; i < byteMarks_.size(); ++i) byteMarks_[i]->visible = marks.bytes[i] && !shortLayout_;
  for (std::size_t k = 0; k < bitMarks_.size(); ++k) bitMarks_[k]->visible = marks.bits[k] && bitBoxes_[k]->visible;
}

void MainForm::SetCoding(const std::string& coding) {
  codingField_->SetText(coding);
  Refresh();
}

// Ctrl+Z (Ctrl+Shift+Z: redo), Ctrl+Y, Ctrl+D (the changes view) and Ctrl+F (the overview); true
// when the key was used.
bool MainForm::ShortcutKey(Key key, Modifiers modifiers) {
  if (!modifiers.ctrl || modifiers.alt) return false;
  switch (key) {
    case Key::Z:
      return modifiers.shift ? Redo() : Undo();
    case Key::Y:
      return Redo();
    case Key::D:
      OpenChangesView();
      return true;
    case Key::F:
      OpenOverview();
      return true;
    case Key::R:
      OpenRecipe();
      return true;
    default:
      return false;
  }
}

bool MainForm::Undo() {
  // A value field holding typed text that no handler has taken: the field's own undo comes first.
  if (focus_ != codingField_ && focus_ && focus_->Kind() == ControlKind::Edit &&
      static_cast<EditField*>(focus_)->typed)
    return false;
  if (const auto step = history_.Back()) GoToStep(*step);
  return true;
}

bool MainForm::Redo() {
  const UndoHistory::Step before{coding_, original_};
  TakePendingValue();
  // A value taken from its field is the newest edit: the steps ahead no longer follow from it.
  if (before != UndoHistory::Step{coding_, original_}) return true;
  if (const auto step = history_.Forward()) GoToStep(*step);
  return true;
}

void MainForm::GoToStep(const UndoHistory::Step& step) {
  original_ = step.original;
  SetCoding(step.coding);
  history_.Retake(coding_);  // as the refresh left it (it may upper-case the shown byte)
}

}  // namespace tarvo
