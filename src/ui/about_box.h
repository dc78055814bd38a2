#pragma once
// The about box as data: its controls and the texts set at every showing.

#include <string>
#include <vector>

#include "ui/controls.h"

namespace tarvo {

class AboutBox {
 public:
  AboutBox();

  // Sets every text anew from the text table (done before each showing).
  void FillTexts();

  static constexpr int kClientWidth = 334;
  static constexpr int kClientHeight = 196;
  static constexpr std::string_view kVersionText = "Version 510.4";

  std::string caption = "About";
  Control Panel1{"Panel1", ControlKind::Panel, {10, 10, 312, 154}};
  Control Label1{"Label1", ControlKind::Label, {12, 13, 24, 24}};
  Control Label2{"Label2", ControlKind::Label, {35, 13, 47, 24}};
  Control ProductName{"ProductName", ControlKind::Label, {102, 14, 0, 13}};
  Control Version{"Version", ControlKind::Label, {102, 29, 0, 13}};
  LinkLabel CiaURL1{"CiaURL1", {102, 44, 121, 13}};
  Control Label3{"Label3", ControlKind::Label, {191, 44, 0, 13}};
  Control Comments{"Comments", ControlKind::Label, {13, 65, 287, 65}};
  LinkLabel CiaURL2{"CiaURL2", {102, 131, 119, 13}};
  Control OKButton{"OKButton", ControlKind::Button, {129, 167, 75, 25}};

  // Controls inside Panel1, in drawing order.
  std::vector<Control*> PanelControls();
};

}  // namespace tarvo
