// Choosing the byte to look at: a click on its field, or Page Up and Page Down.
#include "ui/main_form.h"

namespace tarvo {

void MainForm::E_ByteClick(int i) {
  SelectedByte = static_cast<std::uint8_t>(i + 1);
  // Yellow marks the selected byte alone: a box handler may have marked a field that never had the focus.
  ResetFontcolor();
  E_Byte[static_cast<std::size_t>(i)]->color = colors::kYellow;
  if (!Edit2.Text().empty()) EditChange();
}

void MainForm::StepByte(int direction) {
  // A value typed into the decimal or binary field belongs to the byte selected while it was typed:
  // the field's exit takes it there (or nowhere, for a byte without a field) before the selection moves.
  if (focus_ == &Edit1 || focus_ == &Edit3) RunExitHandler(*focus_);

  Edit11Exit();
  if (direction > 0 && SelectedByte < ByteCount) ++SelectedByte;
  if (direction < 0 && SelectedByte > 1) --SelectedByte;
  if (!SelectedByteHasField()) {  // a byte without a field: the caption and the boxes show it all the same
    EditChange();
    return;
  }
  const int i = SelectedByte - 1;
  MoveFocus(E_Byte[static_cast<std::size_t>(i)], true);
  E_ByteClick(i);
}

}  // namespace tarvo
