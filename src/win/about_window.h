#pragma once
// The about box as a modal window of the Windows API, drawn from the about box model.

#include <windows.h>

#include <vector>

#include "ui/about_box.h"
#include "win/control_set.h"
#include "win/top_level_window.h"

namespace tarvo::win {

class AboutWindow : public TopLevelWindow {
 public:
  AboutWindow(AboutBox& box, HWND owner);

  // Shows the box modally: the first time centred over the owner, later where it was last.
  void ShowModal();

 private:
  LRESULT HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) override;
  void Rescaled() override { controls_.Rescale(pixels_); }
  // The box's controls in the order they were added to the control set.
  std::vector<Control*> Controls();

  AboutBox& box_;
  HWND owner_;
  ControlSet controls_;
  bool open_ = false;
};

}  // namespace tarvo::win
