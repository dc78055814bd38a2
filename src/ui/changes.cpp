// The changes against the original coding: the marks in the window, the changes view with its
// reverts, the shortcut keys, and undo and redo of completed edits.
#include <algorithm>

#include "coding/integer_conversion.h"
#include "coding/text_rules.h"
#include "explain/change_reverts.h"
#include "explain/change_words.h"
#include "texts/texts.h"
#include "ui/main_form.h"

namespace tarvo {

// Codings that cannot be compared, or label texts that cannot be read, give no diff; nothing of it
// leaves as an exception (the views ask outside any event).
std::optional<CodingDiff> MainForm::Changes() const {
  if (coding_ == original_)
    return CodingDiff{original_, coding_, IsLongCoding(coding_), {}, {}, {}, {}};
  try {
    return DiffCodings(original_, coding_, labelTexts_, shortTexts_, parameters_);
  } catch (const std::exception&) {
    return std::nullopt;
  }
}

ChangesView MainForm::MakeChangesView() const {
  ChangesView view;
  view.open = changesViewOpen_;
  view.frame = changesFrame_.Frame();
  for (std::string& line : ChangeLines()) view.lines.push_back({line, false, false, line});
  view.chosen = ChosenChange();
  view.canRevertLine = view.chosen.has_value();
  view.canRevertAll = !view.lines.empty();
  view.canSaveRecipe = view.canRevertAll;
  // Without lines, the view says why: no changes, or the codings cannot be compared.
  if (view.lines.empty()) {
    const std::string problem = ChangesProblem();
    const std::string line = problem.empty() ? std::string(Text(TextKey::SNoChanges)) : problem;
    view.lines.push_back({line, false, false, line});
  }
  return view;
}

std::optional<std::size_t> MainForm::ChosenChange() const {
  if (!chosenChange_) return std::nullopt;
  const std::vector<std::string> lines = ChangeLines();
  if (*chosenChange_ >= lines.size() || lines[*chosenChange_] != chosenChangeText_) return std::nullopt;
  return chosenChange_;
}

std::vector<std::string> MainForm::ChangeLines() const {
  const auto diff = Changes();
  return diff ? DescribeChanges(*diff) : std::vector<std::string>{};
}

std::string MainForm::ChangesProblem() const {
  try {
    if (coding_ != original_)
      DiffCodings(original_, coding_, labelTexts_, shortTexts_, parameters_);
    return {};
  } catch (const std::exception& error) {
    return error.what();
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

// The line's change turned back, put in as typing in the coding field would: a bit or a byte with
// the original's own digits, a parameter with its original value. A value still pending in a field
// is taken first.
void MainForm::RevertChange(std::size_t line) {
  const auto shown = Changes();
  if (!shown || line >= DiffLines(*shown).size()) return;
  const DiffLinePlace chosen = PlaceOf(*shown, DiffLines(*shown)[line]);
  TakePendingValue();
  // The value taken may have added a line before the chosen one, or changed its words: the change is
  // the one at the place of the line the user chose.
  const auto diff = Changes();
  if (!diff) return;
  const std::vector<DiffLine> now = DiffLines(*diff);
  const auto found = std::find_if(now.begin(), now.end(),
                                  [&](const DiffLine& candidate) { return PlaceOf(*diff, candidate) == chosen; });
  if (found == now.end()) {
    SetStatus(std::string(Text(TextKey::SChangeAlreadyGone)));
    return;
  }
  const DiffLine change = *found;
  if (change.kind == DiffLine::Kind::Parameter) {
    SetCoding(CodingWithParameterReverted(*diff, diff->parameters[change.index]));
    return;
  }
  const std::size_t revertLine =
      change.kind == DiffLine::Kind::Bit ? change.index : diff->changes.size() + change.index;
  if (const auto coding = CodingWithChangeReverted(*diff, revertLine)) SetCoding(*coding);
}

void MainForm::RevertAllChanges() {
  TakePendingValue();
  SetCoding(original_);
}

// Ctrl+Z (Ctrl+Shift+Z: redo), Ctrl+Y, Ctrl+D (the changes view), Ctrl+F (the overview) and Ctrl+R
// (a recipe); true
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
