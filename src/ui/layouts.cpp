// The switch between the long-coding and the short-coding layout.
#include "texts/texts.h"
#include "ui/main_form.h"

namespace tarvo {

void MainForm::ShowShortLayout() {
  caption_ = std::string(Text(TextKey::SCaptionShort));
  stepNumbers_[4]->place.left = 390;
  stepNumbers_[4]->place.top = 32;
  handOverButton_->place.left = 407;
  handOverButton_->place.top = 29;
  shortLayout_ = true;
  for (const auto& control : controls_)
    if (control->layouts == Layouts::LongOnly) control->visible = false;
  // The fields after the bit fields carry no bit: what was typed there would go nowhere.
  for (std::size_t i = kShortBitFields; i < byteFields_.size(); ++i) byteFields_[i]->enabled = false;
  exampleHint_->visible = true;
  exampleLink_->visible = true;
  exampleHint_->SetText(std::string(Text(TextKey::SExampleHint)));
  for (Control* row : shortRows_) row->visible = false;
  ParameterListsFollowLayout();
  byteCountLabel_->SetText(" ");
}

void MainForm::ShowLongLayout() {
  if (shortLayout_) caption_ = longCaption_;
  shortLayout_ = false;
  shortTextsSearched_ = false;
  stepNumbers_[4]->place.left = 17;
  stepNumbers_[4]->place.top = 244;
  handOverButton_->place.left = 36;
  handOverButton_->place.top = 240;
  for (const auto& control : controls_)
    if (control->layouts == Layouts::LongOnly) control->visible = true;
  for (EditField* field : byteFields_) field->enabled = true;
  exampleHint_->visible = false;
  exampleLink_->visible = false;
  for (Control* row : shortRows_) row->visible = false;
  ParameterListsFollowLayout();
}

// Start-up's reset of the short-coding rows. The mode stays as the coding field's change handler set
// it: a short coding from the command line stays a short coding, shown in the short layout.
void MainForm::ResetShortRows() {
  shortRowTaken_.fill(false);
  shortTextsSearched_ = false;
  for (Control* row : shortRows_) row->visible = false;
  exampleHint_->visible = false;
  exampleLink_->visible = false;
}

}  // namespace tarvo
