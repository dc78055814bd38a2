#pragma once
// The controls of one top-level window, made in a loop and drawn from their views: each drawing compares
// a control's view with the one drawn last and changes only what differs. Edit fields, buttons, boxes and the
// status bar are child windows; labels, hyperlink labels and panels have no window of their own and are
// painted by their parent, as the original class library does with its graphic controls (and a window with a
// hundred child windows starts slowly). A control that is hidden when it is added gets its window when it is
// first shown: the parameter lists of a label file without parameters never cost a window. Hyperlink
// labels get the hand cursor and their highlight colour under the mouse. A control's tooltip shows its
// view's (a button's name and keys); a label cut at its window's edge ends in "…" and its tooltip shows
// the whole text.

#include <windows.h>
// commctrl.h needs windows.h first.
#include <commctrl.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "ui/form_view.h"
#include "win/pixels.h"

namespace tarvo::win {

class ControlSet {
 public:
  ControlSet() = default;
  ControlSet(const ControlSet&) = delete;
  ControlSet& operator=(const ControlSet&) = delete;

  // The scale of the parent; places and fonts of controls added later and of those already there follow it.
  void Rescale(const Pixels& pixels);

  // Adds control to parent, as a child window with the command id where it has a window, already in
  // the state its view gives; offset moves it (a panel's controls). Returns the child window, or nullptr
  // (painted by the parent, or hidden and made when a render first shows it).
  HWND Add(const ControlView& view, HWND parent, int id, POINT offset = {0, 0});

  // Draws the views, each onto the control of its id.
  void Render(const std::vector<ControlView>& views);
  // True while the render changes the children: their notifications are the program's, not the user's.
  bool Rendering() const { return rendering_; }

  // The view drawn last of the control whose child window this is; nullptr: none of them.
  const ControlView* ControlOf(HWND child) const;
  HWND WindowOf(std::string_view id) const;

  // WM_CTLCOLOREDIT / WM_CTLCOLORSTATIC / WM_CTLCOLORBTN for one of the children; nullptr otherwise.
  HBRUSH Colors(HWND child, HDC dc) const;

  // The parent's messages for the controls it paints: painting, the link under the mouse (its colour,
  // the hand cursor) and a click on it, whose id goes to onLinkClicked; and the focus cue of a check box.
  // True when the message is answered with result; mouse moves are left to the parent as well.
  bool ParentMessage(UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result);
  void SetLinkHandler(std::function<void(const std::string& id)> onLinkClicked) {
    onLinkClicked_ = std::move(onLinkClicked);
  }
  // The visible label or link at a point of the parent's client area; nullptr: none.
  const ControlView* LabelAt(POINT point) const;

  static HBRUSH BrushOf(Rgb rgb);

 private:
  struct Binding {
    ControlView drawn;  // the view drawn last
    bool windowed;      // false: painted by the parent
    HWND hwnd;          // nullptr: painted by the parent, or not shown yet
    HWND parent;
    int id;
    POINT offset;
    RECT rect{};  // where a control without a window was painted, in the parent
    bool cut = false;  // painted up to the parent's edge, ending in "…"
    bool hovered = false;
    std::wstring tip = {};  // the tooltip registered for it
    RECT tipRect{};
  };
  // Makes the child window of binding in the state of its drawn view.
  void MakeWindow(Binding& binding) const;
  void RenderOne(Binding& binding, const ControlView& now);
  void RenderWindowless(Binding& binding, const ControlView& now);
  void Paint(HDC dc);
  // Links under the mouse (none: it left) turn to their highlight colour. True when it is over one.
  bool Hover(std::optional<POINT> point);
  // Where a control without a window is painted, and whether its text is cut there.
  void Measure(Binding& binding) const;
  // Registers the binding's tooltip anew where its text or place changed.
  void UpdateTooltip(Binding& binding);
  // The child window's place in its parent, at the parent's scale.
  RECT WindowRect(const Binding& binding) const;
  void FitClosedDropDown(const Binding& binding) const;
  void PlaceWindow(const Binding& binding) const;
  bool DrawFocusCue(const NMCUSTOMDRAW& draw, LRESULT& result) const;

  Pixels pixels_;
  std::vector<Binding> bindings_;
  HWND parent_ = nullptr;
  HWND tooltips_ = nullptr;  // made with the first tooltip
  std::function<void(const std::string& id)> onLinkClicked_;
  bool rendering_ = false;
};

}  // namespace tarvo::win
