#include "ui/about_box.h"

#include "texts/texts.h"

namespace tarvo {

AboutBox::AboutBox() {
  const FontSpec logo{"Trebuchet MS", 19, true, false};
  logoStart.font = logo;
  logoStart.color = Rgb{240, 15, 54};
  logoStart.SetText("Ta");
  logoEnd.font = logo;
  logoEnd.SetText("rvo");
  // The logo's two halves are one word to a screen reader.
  logoStart.accessibleName = logoEnd.accessibleName = "Tarvo";
  productName.SetText("Product Name");
  version.SetText("Version");
  versionLabel.SetText("");
  versionLabel.align = Align::Right;
  keyList.wordWrap = true;
  comments.SetText("Comments");
  comments.wordWrap = true;
  okButton.SetText("&Ok");
}

void AboutBox::FillTexts() {
  caption = std::string(Text(TextKey::SAboutCaption));
  productName.SetText(std::string(Text(TextKey::STranslationCredit)));
  version.SetText(std::string(kVersionText));
  comments.SetText(std::string(Text(TextKey::SFreeUseNotice)));
  makerLink.SetText(std::string(Text(TextKey::SMakerSite)));
  makerLink.url = std::string(Text(TextKey::SMakerPageUrl));
  exampleSiteLink.SetText(std::string(Text(TextKey::SExampleSiteCaption)));
  exampleSiteLink.url = std::string(Text(TextKey::SExampleSiteUrl));
  versionLabel.SetText(std::string(Text(TextKey::SVersionLabel)));
  keyList.SetText(std::string(Text(TextKey::SKeyList)));
}

std::vector<Control*> AboutBox::FrameControls() {
  return {&logoStart,    &logoEnd,  &productName,     &version, &makerLink,
          &versionLabel, &comments, &exampleSiteLink, &keyList};
}

}  // namespace tarvo
