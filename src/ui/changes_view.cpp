// The changes view: the coding compared with the reference the user chose, its lines chosen by mouse and
// keyboard, and taken over from the reference (with the original as the reference: reverted).
#include <algorithm>

#include "coding/text_rules.h"
#include "explain/change_reverts.h"
#include "explain/change_words.h"
#include "explain/reference_check.h"
#include "explain/reference_words.h"
#include "handover/coding_log.h"
#include "handover/program_files.h"
#include "texts/texts.h"
#include "ui/main_form.h"

namespace tarvo {

MainForm::Comparison MainForm::CompareWithReference() const {
  Comparison comparison;
  if (reference_.AgainstOriginal()) {
    comparison.reference = original_;
  } else {
    CheckedReference checked = CheckReference(coding_, reference_.Text(original_));
    comparison.reference = std::move(checked.coding);
    comparison.problem = std::move(checked.problem);
  }
  if (!comparison.reference) return comparison;
  comparison.diff = DiffWith(*comparison.reference, &comparison.problem);
  if (comparison.diff)
    comparison.lines = reference_.AgainstOriginal() ? DescribeChanges(*comparison.diff)
                                                    : DescribeAgainstReference(*comparison.diff);
  return comparison;
}

ChangesView MainForm::MakeChangesView() const {
  ChangesView view;
  view.open = changesViewOpen_;
  view.frame = changesFrame_.Frame();
  view.references = reference_.List();
  view.reference = reference_.Item();
  view.referenceText = reference_.Text(original_);
  view.againstOriginal = reference_.AgainstOriginal();
  const Comparison comparison = CompareWithReference();
  if (!comparison.reference) view.referenceProblem = comparison.problem;
  view.takeButtonText = Text(view.againstOriginal ? TextKey::SRevertButton : TextKey::STakeButton);
  view.takeAllButtonText = Text(view.againstOriginal ? TextKey::SRevertAllButton : TextKey::STakeAllButton);
  for (const std::string& line : comparison.lines) view.lines.push_back({line, false, false, line});
  view.chosen = chosenChanges_.Chosen(comparison.lines);
  view.current = chosenChanges_.Current(comparison.lines);
  view.canTake = !view.chosen.empty();
  view.canTakeAll = !view.lines.empty();
  view.canSaveRecipe = view.againstOriginal && view.canTakeAll;
  // Without lines, the view says why: no differences, or the reference refused, or no comparison.
  if (view.lines.empty()) {
    const TextKey none = view.againstOriginal ? TextKey::SNoChanges : TextKey::SNoDifferences;
    const std::string line = comparison.problem.empty() ? std::string(Text(none)) : comparison.problem;
    view.lines.push_back({line, false, false, line});
  }
  return view;
}

// The log is read when the view opens and after each hand-over it holds.
void MainForm::ReadReferences() {
  const std::optional<std::string> received =
      fromDiagnosticProgram_ ? std::optional(EditionToUtf8(original_)) : std::nullopt;
  reference_.ReadLog(PathInFolder(programFolder_, kCodingLogFileName), moduleKey_, received, parameters_);
}

// A coding copied from a forum may be split over lines: the line breaks inside it are blanks, those
// around it go.
bool MainForm::UserPastesReference() {
  if (!changesViewOpen_) return false;
  const std::optional<std::string> text = platform_.ClipboardText();
  if (!text) return false;
  constexpr std::string_view kLineBreaks = "\r\n";
  const std::size_t first = text->find_first_not_of(kLineBreaks);
  std::string reference = first == std::string::npos ? std::string() : text->substr(first, text->find_last_not_of(kLineBreaks) - first + 1);
  std::replace_if(reference.begin(), reference.end(), [](char c) { return c == '\r' || c == '\n'; }, ' ');
  UserTypesReference(std::move(reference));
  return true;
}

void MainForm::ChooseChanges(std::vector<std::size_t> lines, std::optional<std::size_t> current) {
  chosenChanges_.Set(CompareWithReference().lines, std::move(lines), current);
}

bool MainForm::KeyInChangesList(Key key, Modifiers modifiers) {
  const std::vector<std::string> lines = CompareWithReference().lines;
  const bool plain = !modifiers.ctrl && !modifiers.alt && !modifiers.shift;
  switch (key) {
    case Key::Down:
    case Key::Up:
      if (!plain) return false;  // Shift or Ctrl with them: the list's own selection, reported as such
      chosenChanges_.Step(lines, key == Key::Down);
      return true;
    case Key::Space:
      if (modifiers.alt || modifiers.shift) return false;
      chosenChanges_.ToggleCurrent(lines);
      return true;
    case Key::A:
      if (!modifiers.ctrl || modifiers.alt || modifiers.shift) return false;
      chosenChanges_.ChooseAll(lines);
      return true;
    case Key::Enter:
      if (!plain) return false;
      UserTakesOverChosenChanges();
      return true;
    default:
      return false;
  }
}

// The lines stand for places of the diff: a value taken from its field first may have added lines or
// changed their words, so the lines taken over are those at the places the user chose. The lines taken
// are gone: the next take-over waits for the user to choose again.
void MainForm::TakeOverLines(const std::vector<std::size_t>& lines) {
  const Comparison shown = CompareWithReference();
  if (!shown.diff) return;
  const std::vector<DiffLine> shownLines = DiffLines(*shown.diff);
  std::vector<DiffLinePlace> places;
  for (const std::size_t line : lines)
    if (line < shownLines.size()) places.push_back(PlaceOf(*shown.diff, shownLines[line]));
  if (places.empty()) return;
  chosenChanges_.Clear();
  TakePendingValue();
  const Comparison now = CompareWithReference();
  if (!now.diff) return;
  const std::vector<DiffLine> nowLines = DiffLines(*now.diff);
  std::vector<std::size_t> found;
  for (std::size_t i = 0; i < nowLines.size(); ++i)
    if (std::find(places.begin(), places.end(), PlaceOf(*now.diff, nowLines[i])) != places.end()) found.push_back(i);
  if (found.empty()) {
    SetStatus(std::string(Text(TextKey::SChangeAlreadyGone)));
    return;
  }
  if (const auto coding = CodingWithLinesTakenOver(*now.diff, found)) SetCoding(*coding);
}

// The whole reference, digit for digit; one of another byte count only when the user says so, as a
// hand-over of another byte count asks.
void MainForm::TakeOverAll() {
  TakePendingValue();
  const Comparison now = CompareWithReference();
  if (!now.reference) return;
  chosenChanges_.Clear();
  const std::size_t referenceBytes = now.reference->size() / 2, codingBytes = coding_.size() / 2;
  if (!reference_.AgainstOriginal() && IsLongCoding(coding_) && referenceBytes != codingBytes &&
      !platform_.AskYesNo(WithNumbers(Text(TextKey::STakeAllOtherLength),
                                      {static_cast<long long>(referenceBytes), static_cast<long long>(codingBytes)})))
    return;
  SetCoding(*now.reference);
}

}  // namespace tarvo
