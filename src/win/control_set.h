#pragma once
// The controls of one top-level window, made in a loop and drawn from the model: the render copies each
// control onto the screen, changing only what differs. Edit fields, buttons, boxes and the status bar
// are child windows; labels, hyperlink labels and panels have no window of their own and are painted
// by their parent, as the original class library does with its graphic controls (and a window with a
// hundred child windows starts slowly). Hyperlink labels get the hand cursor and their highlight colour
// under the mouse.

#include <windows.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "ui/controls.h"

namespace tarvo::win {

class ControlSet {
 public:
  ControlSet() = default;
  ControlSet(const ControlSet&) = delete;
  ControlSet& operator=(const ControlSet&) = delete;

  // Adds control to parent, as a child window with the command id where it has a window, already in
  // its final state; offset moves it (a panel's controls). Returns the child window, or nullptr.
  HWND Add(Control& control, HWND parent, int id, POINT offset = {0, 0});

  void Render();
  // True while the render changes the children: their notifications are the program's, not the user's.
  bool Rendering() const { return rendering_; }

  Control* ControlOf(HWND child) const;
  HWND WindowOf(const Control& control) const;

  // WM_CTLCOLOREDIT / WM_CTLCOLORSTATIC / WM_CTLCOLORBTN for one of the children; nullptr otherwise.
  HBRUSH Colors(HWND child, HDC dc) const;

  // The parent's messages for the controls it paints: painting, the link under the mouse (its colour,
  // the hand cursor) and a click on it, which goes to onLinkClicked. True when the message is answered
  // with result; mouse moves are left to the parent as well.
  bool ParentMessage(UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result);
  void SetLinkHandler(std::function<void(const LinkLabel&)> onLinkClicked) { onLinkClicked_ = std::move(onLinkClicked); }
  // The visible label or link at a point of the parent's client area; nullptr: none.
  Control* LabelAt(POINT point) const;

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
    HWND hwnd;    // nullptr: painted by the parent
    HWND parent;
    POINT offset;
    std::optional<Shown> shown;
    RECT rect{};  // where a control without a window was painted, in the parent
    bool hovered = false;
  };
  void RenderOne(Binding& binding);
  void RenderWindowless(Binding& binding);
  void Paint(HDC dc);
  // Links under the mouse (none: it left) turn to their highlight colour. True when it is over one.
  bool Hover(std::optional<POINT> point);
  static Shown Snapshot(const Control& control);
  RECT RectOf(const Binding& binding) const;

  std::vector<Binding> bindings_;
  HWND parent_ = nullptr;
  std::function<void(const LinkLabel&)> onLinkClicked_;
  bool rendering_ = false;
};

}  // namespace tarvo::win
