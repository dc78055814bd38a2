// Changing the selected byte: the bit boxes, the byte, decimal and binary fields, and the
// recomposition that writes the new value back into the coding.
#include <algorithm>
#include <utility>

#include "coding/errors.h"
#include "coding/integer_conversion.h"
#include "coding/text_rules.h"
#include "texts/texts.h"
#include "ui/main_form.h"

namespace tarvo {

namespace {

constexpr int kFirstFieldMovingSelection = 17;  // an empty field from here on moves the selection

[[noreturn]] void RefuseOutOfRange() {
  throw UserError(std::string(Text(TextKey::SValueOutOfRange)));
}

}  // namespace

void MainForm::CBClick(int k) {
  ResetFontcolor();
  if (SelectedByteHasField()) E_Byte[SelectedByte - 1u]->color = colors::kYellow;
  const auto bit = static_cast<std::size_t>(k);
  BitExplanation[bit]->color = CB[bit]->Checked() ? colors::kBlue : colors::kBlack;
  // The refresh sets the boxes to the byte it shows: that is no edit of the byte, and writing the
  // half-set boxes back would rewrite it (in upper case, through values it never had).
  if (settingBoxes_) {
    BitEditPending = false;  // nor does a flag raised before outlive it
    return;
  }
  BitEditPending = true;
  Button3Click();
  EditChange();
}

void MainForm::Button3Click() {
  const int n = SelectedByte;
  // The box flag belongs to the one box edit that raised it, whatever the mode.
  const bool fromBoxes = std::exchange(BitEditPending, false);

  if (fromBoxes && !ShortCodingMode) {
    // The boxes write into the byte they show, whatever the selection has become since; with no byte
    // shown they write nothing.
    if (!boxesByte_) return;
    std::string bits;
    for (int k = 7; k >= 0; --k) bits += CB[static_cast<std::size_t>(k)]->Checked() ? '1' : '0';
    WriteByte(*boxesByte_, static_cast<std::uint32_t>(BinaryToValue(bits)));
    return;
  }
  if (n < 1 || n > kByteFields) return;
  const EditField& field = *E_Byte[static_cast<std::size_t>(n - 1)];
  if (field.Text().empty()) {
    // The selection never falls below the first byte, also when the coding has no whole byte.
    if (n >= kFirstFieldMovingSelection) SelectedByte = std::max<std::uint8_t>(ByteCount, 1);
    return;
  }
  // A field the user did not type into shows the coding's own value: there is nothing to write.
  if (!field.typed) return;
  if (ShortCodingMode && n <= kShortBitFields) {
    RecomposeShortBit(n - 1);
    return;
  }
  const auto value = static_cast<std::uint32_t>(HexToInt(field.Text()));
  if (ShortCodingMode) return;
  // Every other part of the program reads a byte as exactly two digits: a wider value would shift
  // every byte after it.
  if (value > 0xFF) RefuseOutOfRange();
  WriteByte(n, value);
}

void MainForm::WriteByte(int n, std::uint32_t value) {
  // A byte beyond the end goes after the last whole byte, in place of a lone last digit, so that it
  // stays a whole byte and the lone digit is not glued to it.
  const auto length = static_cast<long long>(CodingText.size());
  const long long p = std::min(2LL * n - 1, length - length % 2 + 1);
  DeleteText(CodingText, p, 2);
  InsertText(CodingText, UpperHex(value, 2), p);
  Edit2.SetText(CodingText);
  EditChange();
}

// The bit field the user typed into sets or clears its own bit; every other bit of the coding stays,
// those without a field (22 and up) included.
void MainForm::RecomposeShortBit(int fieldIndex) {
  const std::string& digit = E_Byte[static_cast<std::size_t>(fieldIndex)]->Text();
  if (digit != "0" && digit != "1") throw UserError(std::string(Text(TextKey::SBitFieldDigit)));
  const auto bit = static_cast<std::uint32_t>(1) << (kShortBitFields - 1 - fieldIndex);
  auto value = static_cast<std::uint32_t>(StrToInt(CodingText));
  value = digit == "1" ? (value | bit) : (value & ~bit);
  CodingText = ShortCodingText(static_cast<std::int32_t>(value), CodingText);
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

// Leaving the decimal or the binary field: a value the user typed goes into the selected byte's field
// and on into the coding. Leaving a field the user did not type into changes nothing.
void MainForm::Edit1Exit() {
  if (Edit1.typed) {
    const std::int32_t value = StrToInt(Edit1.Text());
    if (value < 0 || value > 0xFF) RefuseOutOfRange();
    Edit3.SetText(ByteToBinary(value));
    CommitTypedByte(value, Edit1);
  }
  EditChange();
  Edit1.color = colors::kLime;
}

void MainForm::Edit3Exit() {
  if (Edit3.typed) {
    // Any other character would count as a 0 without a word.
    const std::string& digits = Edit3.Text();
    if (digits.empty() || digits.find_first_not_of("01") != std::string::npos)
      throw UserError(std::string(Text(TextKey::SBinaryDigits)));
    const std::int32_t value = BinaryToValue(digits);
    if (value > 0xFF) RefuseOutOfRange();
    Edit1.SetText(std::to_string(value));
    CommitTypedByte(value, Edit3);
  }
  EditChange();
  Edit3.color = colors::kLime;
}

void MainForm::CommitTypedByte(std::int32_t value, EditField& from) {
  if (SelectedByteHasField()) {
    EditField& field = *E_Byte[SelectedByte - 1u];
    field.SetText(UpperHex(static_cast<std::uint32_t>(value), 2));
    field.typed = true;
    Button3Click();
  } else if (!ShortCodingMode && SelectedByte <= ByteCount) {
    WriteByte(SelectedByte, static_cast<std::uint32_t>(value));  // a byte beyond the fields
  }
  from.typed = false;
}

void MainForm::Edit11Exit() {
  const bool hasField = SelectedByteHasField();
  EditField* field = hasField ? E_Byte[SelectedByte - 1u] : nullptr;
  Button3Click();
  // A refused value keeps its field yellow, as the focus stays in it.
  if (field) {
    field->color = colors::kLime;
    field->typed = false;
  }
}

}  // namespace tarvo
