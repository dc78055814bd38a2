// Changing the selected byte: the bit boxes, the byte, decimal and binary fields, and the
// recomposition that writes the new value back into the coding.
#include <algorithm>
#include <utility>

#include "coding/byte_codec.h"
#include "coding/byte_writing.h"
#include "coding/errors.h"
#include "coding/integer_conversion.h"
#include "coding/text_rules.h"
#include "texts/texts.h"
#include "ui/main_form.h"

namespace tarvo {

namespace {

constexpr int kFirstFieldMovingSelection = 17;  // an empty field from here on moves the selection

const ByteCodec& hex = ByteCodec::For(ByteBase::Hexadecimal);
const ByteCodec& binary = ByteCodec::For(ByteBase::Binary);
const ByteCodec& decimal = ByteCodec::For(ByteBase::Decimal);

}  // namespace

void MainForm::BitBoxToggled(int k) {
  UnmarkByteFields();
  if (SelectedByteHasField()) byteFields_[selectedByte_ - 1u]->color = colors::kYellow;
  const auto bit = static_cast<std::size_t>(k);
  bitTexts_[bit]->color = bitBoxes_[bit]->Checked() ? colors::kBlue : colors::kBlack;
  // The refresh sets the boxes to the byte it shows: that is no edit of the byte, and writing the
  // half-set boxes back would rewrite it (in upper case, through values it never had).
  if (settingBoxes_) {
    boxEditPending_ = false;  // nor does a flag raised before outlive it
    return;
  }
  boxEditPending_ = true;
  WriteBoxesIntoByte(selectedByte_);
  Refresh();
}

void MainForm::WriteBoxesIntoByte(int n) {
  // The box flag belongs to the one box edit that raised it, whatever the mode.
  const bool fromBoxes = std::exchange(boxEditPending_, false);

  if (fromBoxes && !shortLayout_) {
    // The boxes write into the byte they show, whatever the selection has become since; with no byte
    // shown they write nothing.
    if (!boxesByte_) return;
    std::string bits;
    for (int k = 7; k >= 0; --k) bits += bitBoxes_[static_cast<std::size_t>(k)]->Checked() ? '1' : '0';
    WriteByte(*boxesByte_, binary.Decode(bits).ValueOrThrow());
    return;
  }
  if (n < 1 || n > kByteFields) return;
  const EditField& field = *byteFields_[static_cast<std::size_t>(n - 1)];
  if (field.Text().empty()) {
    // The selection never falls below the first byte, also when the coding has no whole byte.
    if (n >= kFirstFieldMovingSelection) selectedByte_ = std::max<std::uint8_t>(byteCount_, 1);
    return;
  }
  // A field the user did not type into shows the coding's own value: there is nothing to write.
  if (!field.typed) return;
  if (shortLayout_ && n <= kShortBitFields) {
    RecomposeShortBit(n - 1);
    return;
  }
  if (shortLayout_) return;  // the fields after a short coding's bit fields carry no bit
  // Every other part of the program reads a byte as exactly two digits: a wider value is refused, as
  // it would shift every byte after it.
  WriteByte(n, hex.Decode(field.Text()).ValueOrThrow());
}

void MainForm::WriteByte(int n, std::uint8_t value) {
  // A byte beyond the end goes after the last whole byte, a lone last digit becoming its high digit, so
  // that it stays a whole byte and the lone digit is not glued to it.
  coding_ = WithByteValue(coding_, std::min(static_cast<std::size_t>(n - 1), coding_.size() / 2), value);
  codingField_->SetText(coding_);
  Refresh();
}

// The bit field the user typed into sets or clears its own bit; every other bit of the coding stays,
// those without a field (22 and up) included.
void MainForm::RecomposeShortBit(int fieldIndex) {
  const std::string& digit = byteFields_[static_cast<std::size_t>(fieldIndex)]->Text();
  if (digit != "0" && digit != "1") throw UserError(std::string(Text(TextKey::SBitFieldDigit)));
  const auto bit = static_cast<std::uint32_t>(1) << (kShortBitFields - 1 - fieldIndex);
  auto value = static_cast<std::uint32_t>(StrToInt(coding_));
  value = digit == "1" ? (value | bit) : (value & ~bit);
  coding_ = ShortCodingText(static_cast<std::int32_t>(value), coding_);
  codingField_->SetText(coding_);
  Refresh();
}

void MainForm::DecimalFieldPressed() {
  decimalField_->color = colors::kYellow;
  if (!codingField_->Text().empty()) Refresh();
}

void MainForm::BinaryFieldPressed() {
  binaryField_->color = colors::kYellow;
  if (!codingField_->Text().empty()) Refresh();
}

// Leaving the decimal or the binary field: a value the user typed goes into the selected byte's field
// and on into the coding. Leaving a field the user did not type into changes and checks nothing: it
// shows what the refresh put there.
void MainForm::DecimalFieldLeft() {
  if (decimalField_->typed) {
    const std::uint8_t value = decimal.Decode(decimalField_->Text()).ValueOrThrow();
    binaryField_->SetText(binary.Encode(value));
    CommitTypedByte(value, *decimalField_);
    Refresh();
  }
  decimalField_->color = colors::kLime;
}

void MainForm::BinaryFieldLeft() {
  if (binaryField_->typed) {
    const std::uint8_t value = binary.Decode(binaryField_->Text()).ValueOrThrow();
    decimalField_->SetText(decimal.Encode(value));
    CommitTypedByte(value, *binaryField_);
    Refresh();
  }
  binaryField_->color = colors::kLime;
}

// The fields take a value only while they show a byte: it goes to that byte.
void MainForm::CommitTypedByte(std::uint8_t value, EditField& from) {
  if (!boxesByte_) {
    from.typed = false;
    return;
  }
  if (SelectedByteHasField()) {
    EditField& field = *byteFields_[selectedByte_ - 1u];
    field.SetText(hex.Encode(value));
    field.typed = true;
    WriteBoxesIntoByte(selectedByte_);
  } else if (!shortLayout_ && selectedByte_ <= byteCount_) {
    WriteByte(selectedByte_, value);  // a byte beyond the fields
  }
  from.typed = false;
}

// A byte field's value goes to its own byte, whatever the selection has become since it was typed
// (Page Up beyond the fields leaves the keyboard in the last one).
void MainForm::ByteFieldLeft(int i) {
  EditField& field = *byteFields_[static_cast<std::size_t>(i)];
  WriteBoxesIntoByte(i + 1);
  // A refused value keeps its field yellow, as the focus stays in it.
  field.color = colors::kLime;
  field.typed = false;
}

}  // namespace tarvo
