#pragma once
// A window owned by the main window that stays beside it without blocking it (the changes view, the
// overview): its class, its children, the dialog keys, its size the user may change, and where it
// opens: where the user left it, or beside the main window and the other tool window.

#include <windows.h>

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "ui/form_view.h"
#include "ui/tool_placement.h"
#include "win/top_level_window.h"

namespace tarvo::win {

class ToolWindow : public TopLevelWindow {
 public:
  // The dialog keys of the window (Tab, Enter, the Alt letters); true when msg was one of its messages
  // and used.
  virtual bool DialogMessage(MSG& msg);
  // True when the window is shown and hwnd is the window or one of its children.
  bool Holds(HWND hwnd) const { return IsWindowVisible(hwnd_) && (hwnd == hwnd_ || IsChild(hwnd_, hwnd)); }
  // The outer frame on the screen, where the user left it, in pixels at the window's scale.
  ScaledFrame Frame() const;

 protected:
  // The client sizes are given at 96 dpi: when first opened, and the least at which the window is of use.
  ToolWindow(HWND owner, const std::wstring& title, SIZE client, SIZE usable);

  // A child window in the usual font or the one given, placed by Layout; a Tab stop unless it is a
  // static text.
  HWND AddChild(const wchar_t* windowClass, const std::wstring& text, DWORD style, DWORD extendedStyle,
                int id, const FontSpec& font = {});
  // Places the children in a client area of this size (in pixels at the window's scale).
  virtual void Layout(SIZE client) = 0;
  // Shows the hidden window without taking the activation from the main window: at the frame the
  // model keeps for it, else beside the main window (mainView: what it shows), covering neither it
  // nor the other tool window as far as the screen allows.
  void Show(const std::optional<ScaledFrame>& kept, const FormView& mainView);
  void Hide();
  // Places the children anew in the client area as it is (their texts changed).
  void LayoutNow();
  // The window has just been activated, by the program or by the user.
  virtual void Activated() {}
  // Resizing, the scale and the focus kept over a switch to another window; the rest to the default
  // procedure.
  LRESULT HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) override;

 private:
  void Rescaled() override;
  // The least it takes where the screen leaves no more room beside the main window, as long as it can
  // without covering the main window's working controls: the least at which it is of use.
  SIZE MinimumFrame() const;
  // The least it takes where the screen has no more room, and the least the user may make it.
  Size Smallest() const;
  // The main window (mainView: what it shows) and the other tool windows, as they stand now.
  ToolWindowSurroundings Surroundings(const FormView& mainView) const;

  SIZE clientAt96_, usableAt96_;
  std::vector<std::pair<HWND, FontSpec>> children_;  // each with its font, made anew at a new scale
  HWND lastFocus_ = nullptr;  // the child that had the focus when the window was last left
};

}  // namespace tarvo::win
