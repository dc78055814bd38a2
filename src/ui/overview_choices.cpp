// Choosing a line of the overview (its byte selected, its box or its parameter's list focused) and
// toggling its bit or setting its parameter's value.
#include "coding/integer_conversion.h"
#include "coding/text_rules.h"
#include "ui/main_form.h"

namespace tarvo {

// Selects the line's byte as a click on its byte field does and gives its box the focus; false when
// that did not happen (a value field refused to let the focus go).
bool MainForm::ChooseOverviewLine(const OverviewLine& line) {
  TakePendingValue();  // a value typed into the field of the line's own bit among them
  const int field = line.byte >= 0 ? line.byte : kShortBitFields - 1 - line.bit;
  if (field < 0 || field >= kByteFields) return false;
  EditField* byteField = byteFields_[static_cast<std::size_t>(field)];
  MoveFocus(byteField, false);
  if (focus_ != byteField) return false;
  ByteFieldChosen(field);
  if (line.byte < 0) return true;
  Control* target = bitBoxes_[static_cast<std::size_t>(line.bit)];
  if (line.value && parameterLists_[static_cast<std::size_t>(line.bit)]->visible)
    target = parameterLists_[static_cast<std::size_t>(line.bit)];
  MoveFocus(target, true);
  return true;
}

void MainForm::ToggleOverviewLine(const OverviewLine& line) {
  if (line.value) {  // a value line is ticked by choosing its value; the ticked one stays until another is
    if (line.set || !ChooseOverviewLine(line)) return;
    const LabelParameter* parameter = ParameterOfBit(parameters_, line.byte, line.bit);
    if (parameter && parameter->lowBit == line.bit && parameter->highBit == line.highBit)
      SetParameterValue(*parameter, *line.value);
    return;
  }
  if (line.byte < 0 && line.bit >= kShortBitFields) {  // bits without a field: as typing in the coding field
    TakePendingValue();
    SetCoding(ShortCodingText(StrToInt(coding_) ^ (1 << line.bit), coding_));
    return;
  }
  if (!ChooseOverviewLine(line)) return;
  if (line.byte >= 0) {
    CheckBox& box = *bitBoxes_[static_cast<std::size_t>(line.bit)];
    if (focus_ == &box) box.SetChecked(!box.Checked());  // as the user's click on the box
    return;
  }
  // A short coding: the bit field gets the other digit, as typed, and is taken as leaving it would.
  const int fieldIndex = kShortBitFields - 1 - line.bit;
  EditField& field = *byteFields_[static_cast<std::size_t>(fieldIndex)];
  field.SetText(field.Text() == "1" ? "0" : "1");
  field.typed = true;
  ByteFieldLeft(fieldIndex);
}

}  // namespace tarvo
