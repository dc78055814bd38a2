// The display refresh: rebuilds what the window shows from the coding state.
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

void MainForm::EditChange() {
  RowFlagsReset rowFlagsReset(ShortRowUsed);
  for (Control* label : BitExplanation) label->color = colors::kBlack;

  if (!ShortCodingMode) {
    ShowSelectedByte();
    return;
  }

  EnableShortBitFields();
  if (LowerAscii(CodingText).find_first_of("abcdef") != std::string::npos) {
    SetStatus(std::string(Text(TextKey::SUseShortDigits)));
    return;
  }
  const std::string bits = Value24ToBinary(StrToInt(CodingText));  // bits[0] is bit 23
  for (std::size_t j = 0; j < kShortBitFields; ++j) E_Byte[j]->SetText(std::string(1, bits[j + 2]));
  for (int k = 0; k < kShortBits; ++k) {
    if (bits[static_cast<std::size_t>(23 - k)] != '1') continue;
    std::size_t row = 0;
    if (k != 0)
      while (ShortRowUsed[row]) ++row;
    ShortRowUsed[row] = true;
    ShowShortCodeText(static_cast<std::uint8_t>(row), "+" + std::to_string(1L << k));
  }
}

// The selected byte in the value fields, the boxes (from bit 7 down) and the caption. A selection
// beyond the coding's end, or a pair that is no number, leaves no byte shown: no caption, the boxes
// cleared and taking no clicks, so that no bits on screen can be written into a byte they do not
// belong to.
void MainForm::ShowSelectedByte() {
  SelectedByteHex = SelectedByte <= ByteCount ? Copy(CodingText, 2 * SelectedByte - 1, 2) : std::string();
  const std::optional<std::int32_t> value =
      SelectedByteHex.empty() ? std::nullopt : TryHexToInt(SelectedByteHex);
  if (!value) {
    if (SelectedByte <= ByteCount && SelectedByteHex.empty())
      SetStatus(std::string(Text(TextKey::SNotLongCoding)));
    SetBoxes(std::nullopt, 0);
    // The texts of the selected byte and no parameter list to choose from; before any coding, the
    // start-up captions stay.
    if (!CodingText.empty()) ShowTableRow();
    Label35.SetText("");
    if (!SelectedByteHex.empty())
      StrToInt(HexNumberText(SelectedByteHex));  // reports the pair that is no number
    return;
  }
  if (SelectedByte >= 7) SetStatus("");
  SelectedByteHex = HexNumberText(SelectedByteHex);
  Edit1.SetText(std::to_string(*value));
  Edit3.SetText(ByteToBinary(*value));
  SetBoxes(SelectedByte, *value);
  ShowTableRow();
  Label35.SetText(" Byte " + std::to_string(SelectedByte - 1));
  Edit2.SetText(CodingText);
}

void MainForm::SetBoxes(std::optional<std::uint8_t> byte, std::int32_t value) {
  boxesByte_ = byte;
  if (!byte) {
    Edit1.SetText("");
    Edit3.SetText("");
  }
  settingBoxes_ = true;
  for (std::size_t k = 0; k < CB.size(); ++k) {
    const bool set = ((value >> k) & 1) != 0;
    CB[k]->SetChecked(set);
    CB[k]->enabled = byte.has_value();
    if (set) BitExplanation[k]->color = colors::kBlue;
  }
  settingBoxes_ = false;
}

// A short coding that is no number has no bits to edit: its bit fields take no typing until it is
// mended in the coding field, so that none of them can hold a value that could never be taken.
void MainForm::EnableShortBitFields() {
  const bool number = TryStrToInt(CodingText).has_value();
  for (std::size_t j = 0; j < kShortBitFields; ++j) E_Byte[j]->enabled = number;
}

void MainForm::ShowTableRow() {
  // Only bytes 1 … 25 have a row; any other selection shows no texts.
  for (std::size_t k = 0; k < 8; ++k)
    BitExplanation[k]->SetText(SelectedByteHasField() ? ExplanationTable[SelectedByte - 1u][k]
                                                      : std::string());
  ShowParameterRows();
}

void MainForm::ResetFontcolor() {
  for (EditField* field : E_Byte) field->color = colors::kLime;
}

void MainForm::ShowShortCodeText(std::uint8_t row, const std::string& weightText) {
  if (row >= kShortBits) return;
  Control& label = *L_SCode[row];
  label.visible = true;
  std::size_t first = 0;
  if (row == 0) {
    ShortTextSearchStart = 0;
  } else if (ShortTextsActive) {
    first = ShortTextSearchStart + 1;
  } else {
    label.SetText(weightText);
    return;
  }
  const auto slot = FindShortText(ShortCodingTexts, first, StrToInt(weightText.substr(1)));
  if (slot) {
    label.SetText(ShortCodingTexts[*slot]);
    ShortTextSearchStart = *slot;
  } else {
    label.SetText(weightText);
  }
}

}  // namespace tarvo
