#pragma once
// What every top-level window of the program does alike: a window class in the window colour (the
// system's under high contrast, redrawn when the theme changes), the
// window made with a client area given at 96 dpi and scaled to its monitor (or to its owner's scale),
// a step smaller where it would not fit the monitor's work area, a new scale followed when the window
// moves to another monitor, and one window procedure that hands each message to the object
// that made the window.

#include <windows.h>

#include <string>

#include "win/pixels.h"

namespace tarvo::win {

class TopLevelWindow {
 public:
  TopLevelWindow(const TopLevelWindow&) = delete;
  TopLevelWindow& operator=(const TopLevelWindow&) = delete;
  virtual ~TopLevelWindow();

  HWND Handle() const { return hwnd_; }

 protected:
  TopLevelWindow() = default;
  // Registers the class once and makes the window, hidden, with a client area of clientAt96 at its
  // owner's scale, or at its monitor's for a window without an owner; smaller where it would not fit.
  void Create(const wchar_t* className, DWORD style, DWORD extendedStyle, const std::wstring& title,
              SIZE clientAt96, HWND owner);
  // The window's messages once it has been made; the few before go to the default procedure.
  virtual LRESULT HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) = 0;
  // The scale has changed (pixels_ holds the new one) and the window has its new frame: the children
  // follow.
  virtual void Rescaled() {}

  // The scale a window draws at: its own where it is one of these, else its monitor's.
  static Pixels ScaleOf(HWND window);

  HWND hwnd_ = nullptr;
  Pixels pixels_;

 private:
  // The scale changed to monitorDpi: the frame keeps its client area (at 96 dpi) and goes to place.
  void FollowDpi(int monitorDpi, const RECT& suggested);
  static LRESULT CALLBACK Proc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);
};

}  // namespace tarvo::win
