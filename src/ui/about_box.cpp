#include "ui/about_box.h"

#include "texts/texts.h"

namespace tarvo {

AboutBox::AboutBox() {
  const FontSpec logo{"Trebuchet MS", 19, true, false};
  Label1.font = logo;
  Label1.color = Rgb{240, 15, 54};
  Label1.SetText("Ta");
  Label2.font = logo;
  Label2.SetText("rvo");
  ProductName.SetText("Product Name");
  Version.SetText("Version");
  Label3.SetText("");
  Comments.SetText("Comments");
  Comments.wordWrap = true;
  OKButton.SetText("&Ok");
}

void AboutBox::FillTexts() {
  caption = std::string(Text(TextKey::SAboutCaption));
  ProductName.SetText(std::string(Text(TextKey::STranslationCredit)));
  Version.SetText(std::string(kVersionText));
  Comments.SetText(std::string(Text(TextKey::SFreeUseNotice)));
  CiaURL1.SetText(std::string(Text(TextKey::SMakerSite)));
  CiaURL1.url = std::string(Text(TextKey::SMakerPageUrl));
  CiaURL2.SetText(std::string(Text(TextKey::SExampleSiteCaption)));
  CiaURL2.url = std::string(Text(TextKey::SExampleSiteUrl));
  Label3.SetText(std::string(Text(TextKey::SVersionLabel)));
}

std::vector<Control*> AboutBox::PanelControls() {
  return {&Label1, &Label2, &ProductName, &Version, &CiaURL1, &Label3, &Comments, &CiaURL2};
}

}  // namespace tarvo
