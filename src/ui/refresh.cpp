// The display refresh: rebuilds what the window shows from the coding state.
#include "coding/byte_codec.h"
#include "coding/integer_conversion.h"
#include "coding/text_rules.h"
#include "explain/short_rows.h"
#include "texts/texts.h"
#include "ui/main_form.h"

namespace tarvo {

namespace {

// Clears the row flags however the refresh ends, so that the rows of the next one start at 0.
class RowFlagsReset {
 public:
  explicit RowFlagsReset(std::array<bool, 26>& flags) : flags_(flags) {}
  ~RowFlagsReset() { flags_.fill(false); }
  RowFlagsReset(const RowFlagsReset&) = delete;
  RowFlagsReset& operator=(const RowFlagsReset&) = delete;

 private:
  std::array<bool, 26>& flags_;
};

}  // namespace

void MainForm::Refresh() {
  RowFlagsReset rowFlagsReset(shortRowTaken_);
  for (Control* label : bitTexts_) label->color = colors::kBlack;

  if (!shortLayout_) {
    ShowSelectedByte();
    return;
  }

  EnableShortBitFields();
  if (LowerAscii(coding_).find_first_of("abcdef") != std::string::npos) {
    SetStatus(std::string(Text(TextKey::SUseShortDigits)));
    return;
  }
  const std::string bits = Value24ToBinary(StrToInt(coding_));  // bits[0] is bit 23
  for (std::size_t j = 0; j < kShortBitFields; ++j) byteFields_[j]->SetText(std::string(1, bits[j + 2]));
  for (int k = 0; k < kShortBits; ++k) {
    if (bits[static_cast<std::size_t>(23 - k)] != '1') continue;
    std::size_t row = 0;
    if (k != 0)
      while (shortRowTaken_[row]) ++row;
    shortRowTaken_[row] = true;
    ShowShortRowText(static_cast<std::uint8_t>(row), "+" + std::to_string(1L << k));
  }
}

// The selected byte in the value fields, the boxes (from bit 7 down) and the caption. A selection
// beyond the coding's end, or a pair that is no number, leaves no byte shown: no caption, no values,
// and boxes cleared and taking no clicks, so that no bits on screen can be written into a byte they do
// not belong to.
void MainForm::ShowSelectedByte() {
  if (ShowBitsOfSelectedByte()) {
    if (selectedByte_ >= 7) SetStatus("");
    codingField_->SetText(coding_);
  } else if (selectedByte_ <= byteCount_ && selectedPair_.empty()) {
    SetStatus(std::string(Text(TextKey::SNotLongCoding)));
  }
}

// Shows the selected byte, or no byte; true when a byte is shown. It reports nothing, so that the
// coding field can show every keystroke's coding this way.
bool MainForm::ShowBitsOfSelectedByte() {
  selectedPair_ = selectedByte_ <= byteCount_ ? Copy(coding_, 2 * selectedByte_ - 1, 2) : std::string();
  const DecodedByte byte = ByteCodec::For(ByteBase::Hexadecimal).Decode(selectedPair_);
  if (selectedPair_.empty() || !byte.HasByte()) {
    SetBoxes(std::nullopt, 0);
    // The texts of the selected byte and no parameter list to choose from; before any coding, the
    // start-up captions stay.
    if (!coding_.empty()) ShowBitTexts();
    byteCaption_->SetText("");
    return false;
  }
  const std::uint8_t value = byte.ValueOrThrow();
  selectedPair_ = HexNumberText(selectedPair_);
  decimalField_->SetText(ByteCodec::For(ByteBase::Decimal).Encode(value));
  binaryField_->SetText(ByteCodec::For(ByteBase::Binary).Encode(value));
  SetBoxes(selectedByte_, value);
  ShowBitTexts();
  byteCaption_->SetText(" Byte " + std::to_string(selectedByte_ - 1));
  return true;
}

// A byte the user selects whose pair is no number is said so: the window shows no byte for it.
void MainForm::ReportSelectedPair() const {
  if (shortLayout_ || selectedByte_ > byteCount_) return;
  const std::string pair = Copy(coding_, 2 * selectedByte_ - 1, 2);
  if (!pair.empty()) ByteCodec::For(ByteBase::Hexadecimal).Decode(pair).ValueOrThrow();
}

void MainForm::SetBoxes(std::optional<std::uint8_t> byte, std::int32_t value) {
  boxesByte_ = byte;
  // The value fields, like the boxes, take a value only for a byte on screen.
  for (EditField* field : {decimalField_, binaryField_}) {
    if (!byte) field->SetText("");
    field->enabled = byte.has_value();
  }
  settingBoxes_ = true;
  for (std::size_t k = 0; k < bitBoxes_.size(); ++k) {
    const bool set = ((value >> k) & 1) != 0;
    bitBoxes_[k]->SetChecked(set);
    bitBoxes_[k]->enabled = byte.has_value();
    if (set) bitTexts_[k]->color = colors::kBlue;
  }
  settingBoxes_ = false;
}

// A short coding that is no number has no bits to edit: its bit fields take no typing until it is
// mended in the coding field, so that none of them can hold a value that could never be taken.
void MainForm::EnableShortBitFields() {
  const bool number = TryStrToInt(coding_).has_value();
  for (std::size_t j = 0; j < kShortBitFields; ++j) byteFields_[j]->enabled = number;
}

void MainForm::ShowBitTexts() {
  // Only bytes 1 … 25 have a row; any other selection shows no texts.
  for (std::size_t k = 0; k < 8; ++k)
    bitTexts_[k]->SetText(SelectedByteHasField() ? labelTexts_[selectedByte_ - 1u][k]
                                                      : std::string());
  ShowParameterRows();
}

void MainForm::UnmarkByteFields() {
  for (EditField* field : byteFields_) field->color = colors::kLime;
}

void MainForm::ShowShortRowText(std::uint8_t row, const std::string& weightText) {
  if (row >= kShortBits) return;
  Control& label = *shortRows_[row];
  label.visible = true;
  std::size_t first = 0;
  if (row == 0) {
    shortTextSearchStart_ = 0;
  } else if (shortTextsSearched_) {
    first = shortTextSearchStart_ + 1;
  } else {
    label.SetText(weightText);
    return;
  }
  const auto slot = FindShortText(shortTexts_, first, StrToInt(weightText.substr(1)));
  if (slot) {
    label.SetText(shortTexts_[*slot]);
    shortTextSearchStart_ = *slot;
  } else {
    label.SetText(weightText);
  }
}

}  // namespace tarvo
