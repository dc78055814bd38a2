// Choosing the byte to look at, and entering and leaving the coding field.
#include "texts/texts.h"
#include "ui/main_form.h"

namespace tarvo {

void MainForm::E_ByteClick(int i) {
  SelectedByte = static_cast<std::uint8_t>(i + 1);
  // Yellow marks the selected byte alone: a box handler may have marked a field that never had the focus.
  ResetFontcolor();
  E_Byte[static_cast<std::size_t>(i)]->color = colors::kYellow;
  if (!Edit2.Text().empty()) EditChange();
}

void MainForm::Edit2Enter() {
  if (ShortCodingMode) ShortCode();
  ShortTextsActive = true;
  EditChange();
}

void MainForm::Edit2Exit() {
  if (ShortCodingMode) {
    ShortCode();
    ShortTextsActive = true;
    EditChange();
    return;
  }
  ShortTextsActive = false;
  if (CodingText.empty() && !HandOverMode) {
    platform_.ShowMessage(Text(TextKey::SEnterCodingFirst));
    SetStatus("");
    Edit2.SetText(std::string(kExampleCoding));
    OriginalCoding = CodingText;
  }
  EditChange();
}

}  // namespace tarvo
