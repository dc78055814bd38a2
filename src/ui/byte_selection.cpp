// Choosing the byte to look at: a click on its field, or Page Up and Page Down.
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
  // A value typed into the decimal or binary field belongs to the byte selected while it was typed, one
  // typed into a byte field to that field's byte: the field's exit takes it there before the selection
  // moves, or refuses it and the selection stays.
  if (focus_ && (focus_ == decimalField_ || focus_ == binaryField_ || IsPendingValue(*focus_)))
    focus_->handlers.left();

  if (SelectedByteHasField()) ByteFieldLeft(selectedByte_ - 1);
  if (direction > 0 && selectedByte_ < byteCount_) ++selectedByte_;
  if (direction < 0 && selectedByte_ > 1) --selectedByte_;
  if (!SelectedByteHasField()) {  // a byte without a field: the caption and the boxes show it all the same
    Refresh();
    ReportSelectedPair();
    return;
  }
  const int i = selectedByte_ - 1;
  MoveFocus(byteFields_[static_cast<std::size_t>(i)], true);
  ByteFieldChosen(i);
}

}  // namespace tarvo
