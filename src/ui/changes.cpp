// The changes against the original coding: the marks in the window, the changes view with its
// reverts, the shortcut keys, and undo and redo of completed edits.
#include <algorithm>

#include "coding/integer_conversion.h"
#include "coding/text_rules.h"
#include "handover/coding_log.h"
#include "texts/texts.h"
#include "ui/main_form.h"

namespace tarvo {

std::optional<CodingDiff> MainForm::Changes() const {
  if (CodingText == OriginalCoding) return CodingDiff{OriginalCoding, CodingText, IsLongCoding(CodingText), {}, {}, {}, {}};
  try {
    return DiffCodings(OriginalCoding, CodingText, ExplanationTable, ShortCodingTexts, Parameters);
  } catch (const CodingError&) {
    return std::nullopt;
  }
}

std::vector<std::string> MainForm::ChangeLines() const {
  const auto diff = Changes();
  return diff ? DescribeChanges(*diff) : std::vector<std::string>{};
}

std::string MainForm::ChangesProblem() const {
  try {
    if (CodingText != OriginalCoding)
      DiffCodings(OriginalCoding, CodingText, ExplanationTable, ShortCodingTexts, Parameters);
    return {};
  } catch (const CodingError& error) {
    return error.what();
  }
}

// After every event: the count on the button, the bars under changed bytes and beside changed bits.
void MainForm::ShowChanges() {
  if (!changeMarks_.NeedsUpdate({CodingText, OriginalCoding, SelectedByte, ShortCodingMode, CB[0]->visible})) return;
  const ChangeMarkState marks = ChangeMarks::Of(Changes(), SelectedByte - 1);
  ButtonChanges.SetText(std::string(Text(TextKey::SChangesButton)) + " " +
                        (marks.count ? std::to_string(*marks.count) : std::string("?")));
  for (std::size_t i = 0; i < ByteMark.size(); ++i) ByteMark[i]->visible = marks.bytes[i] && !ShortCodingMode;
  for (std::size_t k = 0; k < BitMark.size(); ++k) BitMark[k]->visible = marks.bits[k] && CB[k]->visible;
}

void MainForm::SetCoding(const std::string& coding) {
  Edit2.SetText(coding);
  EditChange();
}

// The line's bit, parameter or byte as it is in the original, put in as typing in the coding field would.
void MainForm::RevertChange(std::size_t line) {
  const auto diff = Changes();
  if (!diff) return;
  const std::vector<DiffLine> lines = DiffLines(*diff);  // the changes view's lines, in its order
  if (line >= lines.size()) return;
  const std::size_t index = lines[line].index;
  std::string coding = CodingText;
  switch (lines[line].kind) {
    case DiffLine::Kind::Parameter: {
      const ParameterChange& change = diff->parameters[index];
      SetParameterValue(change.parameter, change.from);
      return;
    }
    case DiffLine::Kind::Bit: {
      const BitChange& change = diff->changes[index];
      if (change.byte) {  // the pair of that byte with the bit turned back
        const long long at = 2LL * *change.byte + 1;
        const std::int32_t value = HexToInt(Copy(coding, at, 2)) ^ change.weight;
        DeleteText(coding, at, 2);
        InsertText(coding, UpperHex(static_cast<std::uint32_t>(value), 2), at);
      } else {
        coding = std::to_string(StrToInt(coding) ^ change.weight);
      }
      break;
    }
    case DiffLine::Kind::Byte: {
      const ByteChange& byte = diff->bytes[index];
      const long long at = 2LL * byte.byte + 1;
      if (byte.added)
        DeleteText(coding, at, 2);
      else
        InsertText(coding, byte.hex, at);
      break;
    }
  }
  SetCoding(coding);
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
      ChangesViewOpen = true;
      return true;
    case Key::F:
      OverviewOpen = true;
      return true;
    default:
      return false;
  }
}

bool MainForm::Undo() {
  // A value field holding typed text that no handler has taken: the field's own undo comes first.
  if (focus_ != &Edit2 && focus_ && focus_->Kind() == ControlKind::Edit && static_cast<EditField*>(focus_)->typed)
    return false;
  if (const auto step = history_.Back()) GoToStep(*step);
  return true;
}

bool MainForm::Redo() {
  if (const auto step = history_.Forward()) GoToStep(*step);
  return true;
}

void MainForm::GoToStep(const UndoHistory::Step& step) {
  OriginalCoding = step.original;
  SetCoding(step.coding);
  history_.Retake(CodingText);  // as the refresh left it (it may upper-case the shown byte)
}

}  // namespace tarvo
