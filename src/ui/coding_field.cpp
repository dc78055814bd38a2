// The coding field: its change handler splits the coding into the byte fields; entering and leaving it.
#include "coding/integer_conversion.h"
#include "coding/text_rules.h"
#include "texts/texts.h"
#include "ui/main_form.h"

namespace tarvo {

void MainForm::Edit1Change() {
  if (!ShortCodingMode) LongCode();
  CodingText = Edit2.Text();
  ByteCount = ByteCountOf(CodingText);
  for (EditField* field : E_Byte) field->SetText("");
  if (!IsLongCoding(CodingText)) {
    ShortCode();
    EnableShortBitFields();
    return;
  }
  // A coding that has grown long leaves the short layout at once: its bits are edited in the long one.
  if (ShortCodingMode) LongCode();
  // The pass after the last whole byte shows the lone last digit of an odd-length coding.
  for (int i = 0; i <= ByteCount && i < kByteFields; ++i)
    E_Byte[static_cast<std::size_t>(i)]->SetText(Copy(CodingText, 2 * i + 1, 2));
  Label2.SetText(" " + std::to_string(CodingText.size() / 2) + std::string(Text(TextKey::SByteTooLong)));
  Label35.SetText(" Byte " + std::to_string(SelectedByte - 1));
  ForgetStaleBoxes();
}

// Boxes that show bits the new coding no longer holds at their byte, or a byte other than the one the
// caption names, show no byte until the next refresh: a click on them would write those bits back.
void MainForm::ForgetStaleBoxes() {
  if (!boxesByte_) return;
  const std::uint8_t byte = *boxesByte_;
  const auto value = byte <= ByteCount ? TryHexToInt(Copy(CodingText, 2 * byte - 1, 2)) : std::nullopt;
  std::int32_t shown = 0;
  for (std::size_t k = 0; k < CB.size(); ++k) shown |= CB[k]->Checked() ? 1 << k : 0;
  if (byte != SelectedByte || value != shown) SetBoxes(std::nullopt, 0);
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
