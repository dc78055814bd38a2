// Changing the selected byte: the bit boxes, the byte, decimal and binary fields, and the
// recomposition that writes the new value back into the coding.
#include "coding/errors.h"
#include "coding/integer_conversion.h"
#include "coding/text_rules.h"
#include "texts/texts.h"
#include "ui/main_form.h"

namespace tarvo {

namespace {

constexpr int kFirstFieldMovingSelection = 17;  // an empty field from here on moves the selection
constexpr int kLastShortBitField = 22;          // E_Byte0 … E_Byte21 carry the bits of a short coding
constexpr std::int32_t kShortHighBits = 0xC00000;  // bits 22 and 23 have no field

[[noreturn]] void RefuseOutOfRange() { throw UserError(std::string(Text(TextKey::SValueOutOfRange))); }

// Value of a coding that the recomposition does not splice into; a text that is no number has none.
std::int32_t HighBitsOf(const std::string& shortCoding) {
  const auto value = TryStrToInt(shortCoding);
  return value ? (*value & kShortHighBits) : 0;
}

}  // namespace

void MainForm::CBClick(int k) {
  ResetFontcolor();
  if (SelectedByteHasField()) E_Byte[SelectedByte - 1u]->color = colors::kYellow;
  const auto bit = static_cast<std::size_t>(k);
  BitExplanation[bit]->color = CB[bit]->Checked() ? colors::kBlue : colors::kBlack;
  BitEditPending = true;
  Button3Click();
  EditChange();
}

void MainForm::Button3Click() {
  const int n = SelectedByte;
  std::uint32_t value = 0;

  if (BitEditPending && !ShortCodingMode) {
    BitEditPending = false;
    std::string bits;
    for (int k = 7; k >= 0; --k) bits += CB[static_cast<std::size_t>(k)]->Checked() ? '1' : '0';
    value = static_cast<std::uint32_t>(BinaryToValue(bits));
  } else {
    if (n < 1 || n > kByteFields) return;
    const std::string& fieldText = E_Byte[static_cast<std::size_t>(n - 1)]->Text();
    if (fieldText.empty()) {
      if (n >= kFirstFieldMovingSelection) SelectedByte = ByteCount;
      return;
    }
    if (ShortCodingMode && n <= kLastShortBitField) {
      std::string joined = "0";
      for (std::size_t i = 0; i < 22; ++i) joined += E_Byte[i]->Text();
      const std::int32_t shortValue = BinaryToValue(joined) | HighBitsOf(CodingText);
      CodingText = std::to_string(shortValue);
      Edit2.SetText(CodingText);
      EditChange();
      return;
    }
    value = static_cast<std::uint32_t>(StrToInt("$" + LowerAscii(fieldText)));
    if (ShortCodingMode) return;
    // Every other part of the program reads a byte as exactly two digits: a wider value would shift
    // every byte after it.
    if (value > 0xFF) RefuseOutOfRange();
  }

  const long long p = 2LL * n - 1;
  DeleteText(CodingText, p, 2);
  InsertText(CodingText, UpperHex(value, 2), p);
  Edit2.SetText(CodingText);
  EditChange();
}

void MainForm::Edit1Click() {
  Edit1.color = colors::kYellow;
  if (!Edit2.Text().empty()) EditChange();
}

void MainForm::Edit3Click() {
  Edit3.color = colors::kYellow;
  if (!Edit2.Text().empty()) EditChange();
}

void MainForm::Edit1Exit() {
  const std::int32_t value = StrToInt(Edit1.Text());
  if (value < 0 || value > 0xFF) RefuseOutOfRange();
  if (SelectedByteHasField()) E_Byte[SelectedByte - 1u]->SetText(UpperHex(static_cast<std::uint32_t>(value), 2));
  Edit3.SetText(ByteToBinary(value));
  Button3Click();
  EditChange();
  Edit1.color = colors::kLime;
}

void MainForm::Edit3Exit() {
  const std::int32_t value = BinaryToValue(Edit3.Text());
  if (value > 0xFF) RefuseOutOfRange();
  if (SelectedByteHasField()) E_Byte[SelectedByte - 1u]->SetText(UpperHex(static_cast<std::uint32_t>(value), 2));
  Edit1.SetText(std::to_string(value));
  Button3Click();
  EditChange();
  Edit3.color = colors::kLime;
}

void MainForm::Edit11Exit() {
  if (SelectedByteHasField()) E_Byte[SelectedByte - 1u]->color = colors::kLime;
  Button3Click();
}

}  // namespace tarvo
