// parameters_ in the window: the rows of the shown byte that belong to a parameter show it (its name and
// value on the row of its lowest bit, beside the list of its named values), and a value chosen in the
// list or in the overview sets exactly the parameter's bits.
#include <algorithm>
#include <iterator>

#include "coding/byte_writing.h"
#include "coding/integer_conversion.h"
#include "coding/text_rules.h"
#include "texts/texts.h"
#include "ui/main_form.h"

namespace tarvo {

namespace {

std::string BitsText(const LabelParameter& parameter) {
  return std::string(Text(TextKey::SParameterBits)) + " " + std::to_string(parameter.lowBit) + "-" +
         std::to_string(parameter.highBit);
}

}  // namespace

std::optional<int> MainForm::ByteOfCoding(int byte) const {
  if (!IsLongCoding(coding_) || static_cast<std::size_t>(2 * byte + 2) > coding_.size())
    return std::nullopt;
  return TryHexToInt(Copy(coding_, 2LL * byte + 1, 2));
}

// Runs after the table's texts are shown: the rows of a parameter get its texts in their place.
void MainForm::ShowParameterRows() {
  listParameter_.fill(std::nullopt);
  const int byte = selectedByte_ - 1;
  const std::optional<int> byteValue = SelectedByteHasField() ? ByteOfCoding(byte) : std::nullopt;
  for (std::size_t k = 0; k < 8; ++k) {
    Control& text = *bitTexts_[k];
    text.place.width = kBitTextWidth;
    const int bit = static_cast<int>(k);
    const LabelParameter* parameter =
        SelectedByteHasField() ? ParameterOfBit(parameters_, byte, bit) : nullptr;
    if (!parameter) continue;
    if (bit != parameter->lowBit) {
      text.SetText("  | " + parameter->name + " (" + BitsText(*parameter) + ")");
      continue;
    }
    if (!byteValue) {  // a byte the coding does not have holds no value to show or to choose
      text.SetText(parameter->name + " (" + BitsText(*parameter) + ")");
      continue;
    }
    const int value = ParameterValue(*parameter, *byteValue);
    text.SetText(parameter->name + ": " + ValueInWords(*parameter, value));
    text.place.width = kTextBesideListWidth;
    DropDown& list = *parameterLists_[k];
    list.items.clear();
    list.selected = -1;  // a value without a name is none of the items
    for (const auto& [number, name] : parameter->valueNames) {
      if (number == value) list.selected = static_cast<int>(list.items.size());
      list.items.push_back(name);
    }
    listParameter_[k] = *parameter;
  }
  ParameterListsFollowLayout();
}

// A list shows on its parameter's row while that row shows (the short layout hides the rows).
void MainForm::ParameterListsFollowLayout() {
  for (std::size_t k = 0; k < 8; ++k)
    parameterLists_[k]->visible = listParameter_[k].has_value() && bitTexts_[k]->visible;
}

// The item as the list of that row showed it: its parameter is the one of the row when the list was filled.
void MainForm::ListItemChosen(int row, int index) {
  TakePendingValue();
  if (!parameterLists_[static_cast<std::size_t>(row)]->visible) return;
  const auto& parameter = listParameter_[static_cast<std::size_t>(row)];
  if (!parameter || index < 0 || static_cast<std::size_t>(index) >= parameter->valueNames.size()) return;
  SetParameterValue(*parameter, std::next(parameter->valueNames.begin(), index)->first);
}

// The parameter's bits of its byte take the value, every other bit and byte stays; the byte goes in
// as typing in the coding field would, and the refresh shows it.
void MainForm::SetParameterValue(const LabelParameter& parameter, int value) {
  const std::optional<int> byteValue = ByteOfCoding(parameter.byte);
  if (!byteValue || ParameterValue(parameter, *byteValue) == value) return;
  SetCoding(WithByteValue(coding_, static_cast<std::size_t>(parameter.byte),
                          static_cast<std::uint8_t>(WithParameterValue(parameter, *byteValue, value))));
}

}  // namespace tarvo
