// The switch between the long-coding and the short-coding layout.
#include "texts/texts.h"
#include "ui/main_form.h"

namespace tarvo {

namespace {

// The controls of the long layout that the short layout hides.
template <class Form>
std::vector<Control*> LongLayoutControls(Form& form) {
  std::vector<Control*> controls = {&form.Edit3,   &form.Label19, &form.Label22,
                                    &form.Label26, &form.Edit1,   &form.Label35};
  controls.insert(controls.end(), form.BitCaption.begin(), form.BitCaption.end());
  controls.insert(controls.end(), form.BitExplanation.begin(), form.BitExplanation.end());
  controls.insert(controls.end(), form.CB.begin(), form.CB.end());
  return controls;
}

}  // namespace

void MainForm::ShortCode() {
  Caption = std::string(Text(TextKey::SCaptionShort));
  Label36.place.left = 390;
  Label36.place.top = 32;
  Button1.place.left = 407;
  Button1.place.top = 29;
  ShortCodingMode = true;
  for (Control* control : LongLayoutControls(*this)) control->visible = false;
  // The fields after the bit fields carry no bit: what was typed there would go nowhere.
  for (std::size_t i = kShortBitFields; i < E_Byte.size(); ++i) E_Byte[i]->enabled = false;
  Label20.visible = true;
  CiaURL2.visible = true;
  Label20.SetText(std::string(Text(TextKey::SExampleHint)));
  for (Control* row : L_SCode) row->visible = false;
  ParameterListsFollowLayout();
  Label2.SetText(" ");
}

void MainForm::LongCode() {
  ShortCodingMode = false;
  ShortTextsActive = false;
  Label36.place.left = 17;
  Label36.place.top = 244;
  Button1.place.left = 36;
  Button1.place.top = 240;
  for (Control* control : LongLayoutControls(*this)) control->visible = true;
  for (EditField* field : E_Byte) field->enabled = true;
  Label20.visible = false;
  CiaURL2.visible = false;
  for (Control* row : L_SCode) row->visible = false;
  ParameterListsFollowLayout();
}

// Start-up's reset of the short-coding rows. The mode stays as the coding field's change handler set
// it: a short coding from the command line stays a short coding, shown in the short layout.
void MainForm::ResetShortCoding() {
  ShortRowUsed.fill(false);
  ShortTextsActive = false;
  for (Control* row : L_SCode) row->visible = false;
  Label20.visible = false;
  CiaURL2.visible = false;
}

}  // namespace tarvo
