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
  // Every keystroke's coding shows in the caption and the boxes, so that a box never holds bits the
  // coding no longer has at its byte.
  ShowBitsOfSelectedByte();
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
  ReportSelectedPair();  // the coding typed is said to hold a pair that is no number
}

}  // namespace tarvo
