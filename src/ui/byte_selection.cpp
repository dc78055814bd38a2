// Choosing the byte to look at: a click on its field, or Page Up and Page Down.
#include <algorithm>

#include "texts/text_fill.h"
#include "texts/texts.h"
#include "ui/main_form.h"

namespace tarvo {

void MainForm::ByteFieldChosen(int i) {
  selectedByte_ = static_cast<std::uint8_t>(i + 1);
  // Yellow marks the selected byte alone: a box handler may have marked a field that never had the focus.
  UnmarkByteFields();
  byteFields_[static_cast<std::size_t>(i)]->color = colors::kYellow;
  if (codingField_->Text().empty()) return;
  Refresh();
  ReportSelectedPair();
}

void MainForm::StepByte(int direction) {
  if (shortLayout_) return;  // a short coding has no bytes to step through: its fields are bits
  // A value typed into the decimal or binary field belongs to the byte selected while it was typed, one
  // typed into a byte field to that field's byte: the field's exit takes it there before the selection
  // moves, or refuses it and the selection stays.
  if (focus_ && (focus_ == decimalField_ || focus_ == binaryField_ || IsPendingValue(*focus_)))
    focus_->handlers.left();

  if (SelectedByteHasField()) ByteFieldLeft(selectedByte_ - 1);
  const int last = LastByte();
  if (last >= 1 && selectedByte_ > last)  // the coding got shorter: back to its end, from either side
    selectedByte_ = static_cast<std::uint8_t>(last);
  else if (direction > 0 && selectedByte_ < last)
    ++selectedByte_;
  else if (direction < 0 && selectedByte_ > 1)
    --selectedByte_;
  if (!SelectedByteHasField()) {  // a byte without a field: the caption and the boxes show it all the same
    // The keyboard stays where it was: the status bar tells which byte the window now shows.
    SetStatus(FillText(Text(TextKey::SByteWithoutField), {std::to_string(selectedByte_ - 1)}), true);
    Refresh();
    ReportSelectedPair();
    return;
  }
  const int i = selectedByte_ - 1;
  MoveFocus(byteFields_[static_cast<std::size_t>(i)], true);
  ByteFieldChosen(i);
}

int MainForm::LastByte() const {
  const bool loneDigit =
      !shortLayout_ && byteCount_ < kByteFields && !byteFields_[static_cast<std::size_t>(byteCount_)]->Text().empty();
  return byteCount_ + (loneDigit ? 1 : 0);
}

int MainForm::ByteFieldStop() const {
  const int selected = std::min<int>(selectedByte_, kByteFields) - 1;
  if (!byteFields_[static_cast<std::size_t>(selected)]->Text().empty()) return selected;
  for (int i = kByteFields - 1; i >= 0; --i)
    if (!byteFields_[static_cast<std::size_t>(i)]->Text().empty()) return i;
  return selected;
}

}  // namespace tarvo
