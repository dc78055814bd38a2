#pragma once
// The about box as data: its controls and the texts set at every showing.

#include <functional>
#include <optional>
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
  static constexpr int kClientHeight = 270;
  static constexpr std::string_view kVersionText = "Version 510.4";

  std::string caption = "About";
  // Where the user left the box's outer frame (left and top), to show it there again; none before its
  // first showing.
  std::optional<Place> lastPlace;
  // A click on one of its links.
  std::function<void(const LinkLabel&)> onLinkClicked;
  Control frame{"frame", ControlKind::Panel, {10, 10, 312, 228}};
  Control logoStart{"logoStart", ControlKind::Label, {12, 13, 24, 24}};
  Control logoEnd{"logoEnd", ControlKind::Label, {35, 13, 47, 24}};
  Control productName{"productName", ControlKind::Label, {102, 14, 0, 13}};
  Control version{"version", ControlKind::Label, {102, 29, 0, 13}};
  LinkLabel makerLink{"makerLink", {102, 44, 121, 13}};
  // Right-aligned at the frame's edge, clear of the link beside it.
  Control versionLabel{"versionLabel", ControlKind::Label, {230, 44, 70, 13}};
  Control comments{"comments", ControlKind::Label, {13, 65, 287, 65}};
  LinkLabel exampleSiteLink{"exampleSiteLink", {102, 131, 119, 13}};
  Control keyList{"keyList", ControlKind::Label, {13, 150, 287, 70}};
  Control okButton{"okButton", ControlKind::Button, {129, 241, 75, 25}};

  // The controls inside the frame, in drawing order.
  std::vector<Control*> FrameControls();
};

}  // namespace tarvo
