#pragma once
// The child windows of one top-level window, one per model control, made in a loop and drawn from the
// model: the render copies each control onto its child, changing only what differs, and answers the
// colour messages. Hyperlink labels get the hand cursor and their highlight colour under the mouse.

#include <windows.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "ui/controls.h"

namespace tarvo::win {

class ControlSet {
 public:
  // A message for a child before the child handles it; true swallows it.
  using ChildHandler = std::function<bool(Control& control, UINT message, WPARAM wParam, LPARAM lParam)>;

  ControlSet() = default;
  ControlSet(const ControlSet&) = delete;
  ControlSet& operator=(const ControlSet&) = delete;

  void SetChildHandler(ChildHandler handler) { handler_ = std::move(handler); }
  // Makes the child of control in parent, with the command id; offset moves it (a panel's controls).
  HWND Add(Control& control, HWND parent, int id, POINT offset = {0, 0});

  void Render();
  // True while the render changes the children: their notifications are the program's, not the user's.
  bool Rendering() const { return rendering_; }

  Control* ControlOf(HWND child) const;
  Control* ControlOfId(int id) const;
  HWND WindowOf(const Control& control) const;

  // WM_CTLCOLOREDIT / WM_CTLCOLORSTATIC / WM_CTLCOLORBTN for one of the children; nullptr otherwise.
  HBRUSH Colors(HWND child, HDC dc) const;

  static HFONT FontOf(const FontSpec& spec);
  static HBRUSH BrushOf(Rgb rgb);

 private:
  struct Shown {
    std::string text;
    Place place;
    Rgb color;
    std::optional<Rgb> background;
    FontSpec font;
    bool visible = false;
    bool checked = false;
  };
  struct Binding {
    Control* control;
    HWND hwnd;
    POINT offset;
    std::optional<Shown> shown;
    bool hovered = false;
  };
  void RenderOne(Binding& binding);
  Binding* Find(HWND child);
  static LRESULT CALLBACK ChildProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR id,
                                    DWORD_PTR self);

  std::vector<Binding> bindings_;
  ChildHandler handler_;
  bool rendering_ = false;
};

}  // namespace tarvo::win
