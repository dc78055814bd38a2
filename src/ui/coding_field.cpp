// The coding field: its change handler splits the coding into the byte fields; entering and leaving it.
#include "coding/integer_conversion.h"
#include "coding/text_rules.h"
#include "texts/texts.h"
#include "ui/main_form.h"

namespace tarvo {

void MainForm::CodingEdited() {
  if (!shortLayout_) ShowLongLayout();
  coding_ = codingField_->Text();
  byteCount_ = ByteCountOf(coding_);
  for (EditField* field : byteFields_) field->SetText("");
  if (!IsLongCoding(coding_)) {
    ShowShortLayout();
    EnableShortBitFields();
    return;
  }
  // A coding that has grown long leaves the short layout at once: its bits are edited in the long one.
  if (shortLayout_) ShowLongLayout();
  // The pass after the last whole byte shows the lone last digit of an odd-length coding.
  for (int i = 0; i <= byteCount_ && i < kByteFields; ++i)
    byteFields_[static_cast<std::size_t>(i)]->SetText(Copy(coding_, 2 * i + 1, 2));
  byteCountLabel_->SetText(" " + std::to_string(coding_.size() / 2) + std::string(Text(TextKey::SByteTooLong)));
  byteCaption_->SetText(" Byte " + std::to_string(selectedByte_ - 1));
  ForgetStaleBoxes();
}

// Boxes that show bits the new coding no longer holds at their byte, or a byte other than the one the
// caption names, show no byte until the next refresh: a click on them would write those bits back.
void MainForm::ForgetStaleBoxes() {
  if (!boxesByte_) return;
  const std::uint8_t byte = *boxesByte_;
  const auto value = byte <= byteCount_ ? TryHexToInt(Copy(coding_, 2 * byte - 1, 2)) : std::nullopt;
  std::int32_t shown = 0;
  for (std::size_t k = 0; k < bitBoxes_.size(); ++k) shown |= bitBoxes_[k]->Checked() ? 1 << k : 0;
  if (byte != selectedByte_ || value != shown) SetBoxes(std::nullopt, 0);
}

void MainForm::CodingFieldEntered() {
  if (shortLayout_) ShowShortLayout();
  shortTextsSearched_ = true;
  Refresh();
}

void MainForm::CodingFieldLeft() {
  if (shortLayout_) {
    ShowShortLayout();
    shortTextsSearched_ = true;
    Refresh();
    return;
  }
  shortTextsSearched_ = false;
  if (coding_.empty() && !fromDiagnosticProgram_) {
    platform_.ShowMessage(Text(TextKey::SEnterCodingFirst));
    SetStatus("");
    codingField_->SetText(std::string(kExampleCoding));
    original_ = coding_;
  }
  Refresh();
}

}  // namespace tarvo
