// The changes against the original coding: the marks in the window, the changes view with its
// reverts, and undo and redo of completed edits.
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
    return DiffCodings(OriginalCoding, CodingText, ExplanationTable, ShortCodingTexts);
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
    if (CodingText != OriginalCoding) DiffCodings(OriginalCoding, CodingText, ExplanationTable, ShortCodingTexts);
    return {};
  } catch (const CodingError& error) {
    return error.what();
  }
}

// After every event: the count on the button, the bars under changed bytes and beside changed bits.
// They depend on the two codings, the shown byte and the layout alone: most events change none of them.
void MainForm::ShowChanges() {
  const ChangesShownFor now{CodingText, OriginalCoding, SelectedByte, ShortCodingMode, CB[0]->visible};
  if (changesShownFor_ == now) return;
  changesShownFor_ = now;
  const auto diff = Changes();
  ButtonChanges.SetText(std::string(Text(TextKey::SChangesButton)) + " " +
                        (diff ? std::to_string(diff->changes.size() + diff->bytes.size()) : std::string("?")));
  std::array<bool, kByteFields> byteChanged{};
  std::array<bool, 8> bitChanged{};
  if (diff && diff->isLong) {
    auto markByte = [&](int byte) {
      if (byte >= 0 && byte < kByteFields) byteChanged[static_cast<std::size_t>(byte)] = true;
    };
    for (const BitChange& change : diff->changes) {
      markByte(*change.byte);
      if (*change.byte == SelectedByte - 1) bitChanged[static_cast<std::size_t>(change.bit)] = true;
    }
    for (const ByteChange& byte : diff->bytes) markByte(byte.byte);
  }
  for (std::size_t i = 0; i < ByteMark.size(); ++i) ByteMark[i]->visible = byteChanged[i] && !ShortCodingMode;
  for (std::size_t k = 0; k < BitMark.size(); ++k) BitMark[k]->visible = bitChanged[k] && CB[k]->visible;
}

void MainForm::SetCoding(const std::string& coding) {
  Edit2.SetText(coding);
  EditChange();
}

// The line's bit (or byte) as it is in the original, put in as typing in the coding field would.
void MainForm::RevertChange(std::size_t line) {
  {
    const auto diff = Changes();
    if (!diff) return;
    std::string coding = CodingText;
    if (line < diff->changes.size()) {
      const BitChange& change = diff->changes[line];
      if (change.byte) {  // the pair of that byte with the bit turned back
        const long long at = 2LL * *change.byte + 1;
        const std::int32_t value = StrToInt("$" + LowerAscii(Copy(coding, at, 2))) ^ change.weight;
        DeleteText(coding, at, 2);
        InsertText(coding, UpperHex(static_cast<std::uint32_t>(value), 2), at);
      } else {
        coding = std::to_string(StrToInt(coding) ^ change.weight);
      }
    } else if (line - diff->changes.size() < diff->bytes.size()) {
      const ByteChange& byte = diff->bytes[line - diff->changes.size()];
      const long long at = 2LL * byte.byte + 1;
      if (byte.added)
        DeleteText(coding, at, 2);
      else
        InsertText(coding, byte.hex, at);
    } else {
      return;
    }
    SetCoding(coding);
  }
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

void MainForm::RecordStep() {
  const CodingStep now{CodingText, OriginalCoding};
  const CodingStep& last = history_[historyAt_];
  if (now.coding == last.coding && now.original == last.original) return;
  const bool continuesTyping = typingInCodingField_ && lastStepTyped_ && historyAt_ > 0;
  history_.resize(historyAt_ + 1);
  if (continuesTyping) {
    history_[historyAt_] = now;
  } else {
    history_.push_back(now);
    ++historyAt_;
  }
  lastStepTyped_ = typingInCodingField_;
}

bool MainForm::Undo() {
  // A value field holding typed text that no handler has taken: the field's own undo comes first.
  if (focus_ != &Edit2 && focus_ && focus_->Kind() == ControlKind::Edit && static_cast<EditField*>(focus_)->typed)
    return false;
  if (historyAt_ == 0) return true;
  --historyAt_;
  OriginalCoding = history_[historyAt_].original;
  SetCoding(history_[historyAt_].coding);
  history_[historyAt_].coding = CodingText;  // as the refresh left it (it may upper-case the shown byte)
  lastStepTyped_ = false;
  return true;
}

bool MainForm::Redo() {
  if (historyAt_ + 1 >= history_.size()) return true;
  ++historyAt_;
  OriginalCoding = history_[historyAt_].original;
  SetCoding(history_[historyAt_].coding);
  history_[historyAt_].coding = CodingText;
  lastStepTyped_ = false;
  return true;
}

}  // namespace tarvo
