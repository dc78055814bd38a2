#pragma once
// The controls of one top-level window, made in a loop and drawn from their views: each drawing compares
// a control's view with the one drawn last and changes only what differs. Edit fields, buttons, boxes,
// lists and the status bar are the system's controls. A text (a label, a link) is a STATIC window that
// the set draws itself, as the original class library draws its graphic controls, so that a screen
// reader reads it; it lets the mouse through to its parent, which handles links and hints for all of
// them. A text is made once it shows a text, and a control that is hidden when it is added gets its
// window when it is first shown: the parameter lists of a label file without parameters never cost a
// window. Panels and the bars of the change marks are painted by the parent. Hyperlink labels get the
// hand cursor and their highlight colour under the mouse, and are reached by Tab where the window's
// dialog keys run. A control's tooltip shows its view's (a button's name and keys); a label cut at its
// window's edge ends in "…" and its tooltip shows the whole text. Screen readers get each control's
// name and description from its view, and hear of a value, a name or the status bar changing.

#include <windows.h>
// commctrl.h needs windows.h first.
#include <commctrl.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "ui/form_view.h"
#include "win/accessible_text.h"
#include "win/pixels.h"

namespace tarvo::win {

class ControlSet {
 public:
  ControlSet() = default;
  ControlSet(const ControlSet&) = delete;
  ControlSet& operator=(const ControlSet&) = delete;

  // The scale of the parent; places and fonts of controls added later and of those already there follow it.
  void Rescale(const Pixels& pixels);

  // Adds control to parent, as a child window with the command id, already in the state its view gives;
  // offset moves it (a panel's controls). Returns the child window, or nullptr (painted by the parent,
  // or hidden or without a text, and made when a render first shows it).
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

  // The parent's messages for the controls it paints or draws: painting, the link under the mouse (its
  // colour, the hand cursor) and a click or Enter on it, whose id goes to onLinkClicked; and the focus
  // cue of a check box. True when the message is answered with result; mouse moves are left to the
  // parent as well.
  bool ParentMessage(UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result);
  void SetLinkHandler(std::function<void(const std::string& id)> onLinkClicked) {
    onLinkClicked_ = std::move(onLinkClicked);
  }
  // Tooltips wait until the window has been drawn: their window and tools would cost the start-up, and
  // no one points at a control before it shows. ShowTooltips registers every control's.
  void HoldTooltips() { tooltipsHeld_ = true; }
  void ShowTooltips();
  // The visible label or link at a point of the parent's client area; nullptr: none.
  const ControlView* LabelAt(POINT point) const;

  static HBRUSH BrushOf(Rgb rgb);

 private:
  struct Binding {
    ControlView drawn;  // the view drawn last
    bool native;        // one of the system's controls; else a text, a panel or a mark
    HWND hwnd;          // nullptr: not shown yet, or painted by the parent
    HWND parent;
    int id;
    POINT offset;
    RECT rect{};  // where a text, a panel or a mark is drawn, in the parent
    bool cut = false;  // painted up to the parent's edge, ending in "…"
    bool hovered = false;
    bool edited = false;  // an edit field whose window changed its text (typing, a paste) since the render
    std::wstring tip = {};  // the tooltip registered for it
    RECT tipRect{};
    std::shared_ptr<AccessibleText> accessible = {};  // what its window tells beyond its own text
  };
  // Makes the child window of binding in the state of its drawn view.
  void MakeWindow(Binding& binding) const;
  void MakeTextWindow(Binding& binding) const;
  // A text's window at its measured place, shown while its view is.
  void PlaceTextWindow(const Binding& binding) const;
  void RenderOne(Binding& binding, const ControlView& now);
  void RenderPainted(Binding& binding, const ControlView& now);
  // Tells the control's window its name and description, and screen readers of a change of them
  // where announce says so (not as the window is made).
  void UpdateAccessible(Binding& binding, bool announce) const;
  void Paint(HDC dc);
  void DrawLabel(HDC dc, const Binding& binding, RECT rect) const;
  bool DrawTextWindow(const DRAWITEMSTRUCT& item) const;
  // Draws the control anew, in its window or in its parent.
  void Invalidate(const Binding& binding) const;
  Binding* BindingOf(HWND child);
  const Binding* BindingOf(HWND child) const;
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
  bool tooltipsHeld_ = false;
};

}  // namespace tarvo::win
