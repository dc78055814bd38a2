#pragma once
// The about box as a modal window of the Windows API, drawn from the about box model.

#include <windows.h>

#include <functional>
#include <optional>

#include "ui/about_box.h"
#include "win/control_set.h"

namespace tarvo::win {

class AboutWindow {
 public:
  AboutWindow(AboutBox& box, HWND owner, std::function<void(const LinkLabel&)> onLinkClicked);
  ~AboutWindow();
  AboutWindow(const AboutWindow&) = delete;
  AboutWindow& operator=(const AboutWindow&) = delete;

  // Shows the box modally: the first time centred over the owner, later where it was last.
  void ShowModal();

 private:
  static LRESULT CALLBACK Proc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);
  LRESULT Handle(UINT message, WPARAM wParam, LPARAM lParam);

  AboutBox& box_;
  HWND owner_;
  HWND hwnd_ = nullptr;
  ControlSet controls_;
  std::optional<POINT> lastPlace_;
  bool open_ = false;
};

}  // namespace tarvo::win
