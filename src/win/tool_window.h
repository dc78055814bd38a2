#pragma once
// A window owned by the main window that stays beside it without blocking it (the changes view, the
// overview): its class, its children, the dialog keys, and its first place below the main window.

#include <windows.h>

#include <string>

#include "win/top_level_window.h"

namespace tarvo::win {

class ToolWindow : public TopLevelWindow {
 public:
  // The dialog keys of the window (Tab, Enter, Escape); true when msg was one of its messages and used.
  virtual bool DialogMessage(MSG& msg);

 protected:
  ToolWindow(HWND owner, const std::wstring& title, int clientWidth, int clientHeight);

  // A child window in the usual font; place holds left, top, width, height.
  HWND AddChild(const wchar_t* windowClass, const std::wstring& text, DWORD style, DWORD extendedStyle, RECT place,
                int id);
  // Shows the window: the first time below the main window, or above it where the screen ends, so
  // that it covers nothing of the window it explains; later where the user left it.
  void Show();
  void Hide();

 private:
  bool placed_ = false;
};

}  // namespace tarvo::win
