#pragma once
// Where the windows of the program go on the screen: a tool window (the changes view, the overview)
// beside the main window, covering neither it nor the other tool window, shrunk where the screen
// leaves less room; and a window at its stored place, brought back onto the screen when nobody could
// see it there. All places are outer frames in screen pixels.

#include <vector>

#include "ui/controls.h"
#include "ui/form_view.h"

namespace tarvo {

struct Size {
  int width = 0, height = 0;
  friend bool operator==(const Size&, const Size&) = default;
};

// What a tool window about to open needs to know of the screen.
struct ToolWindowSurroundings {
  Place mainFrame;
  Place workArea;  // the screen without its task bars
  Size preferred;  // its size when first opened
  // The least at which it is of use: smaller only where that would cover one of the main window's
  // working controls.
  Size minimum;
  // On the screen: the main window's controls the user works in, which it must never cover.
  std::vector<Place> keepClear;
  std::vector<Place> otherTools;  // the outer frames of the open tool windows
};

// The first place and size of a tool window, the first of these that covers neither the main window
// nor another open tool window:
// - at its preferred size below the main window, else right of it, above it, left of it, or beside one
//   of the other tool windows;
// - in the largest free part of the work area, shrunk to fit down to its minimum size.
// Where even the minimum fits nowhere, it takes its minimum size where it covers no control in
// keepClear, and least of the main window, then of the other tool windows. Where every such place
// covers some of keepClear, it is made smaller still, down to half its minimum, in the largest part of
// the screen that holds none of them; where none is that large, the place that covers least of them.
Place ToolWindowPlace(const ToolWindowSurroundings& around);

// The smallest a tool window gets, where the screen leaves no more room beside the main window's
// working controls, and by the user's resizing: half its minimum each way.
constexpr Size SmallestToolWindow(Size minimum) {
  return {minimum.width / 2, minimum.height / 2};
}

// The main window's controls a tool window must never cover: the coding field, the byte fields and
// the hand-over button, as the view places them (at 96 dpi in the client area).
std::vector<Place> ToolWindowKeepClear(const FormView& view);

// The stored place unchanged while enough of its title bar lies in the work area of the nearest
// monitor to take it by the mouse; otherwise moved just far enough to lie in that work area.
Place VisibleWindowPlace(const Place& frame, const Place& workArea);

// A tool window reopened at its stored frame, at the scale it opens at (dpi, the scale of around's
// pixels): the stored size scaled to it (the top left corner stays, as the screen's pixels do when the
// scale changes), at least the smallest tool window, at most the work area (of the stored frame's
// monitor), and brought onto the screen as VisibleWindowPlace brings it. Where that covers a control
// in around.keepClear, it goes where a window opened anew goes (ToolWindowPlace).
Place ReopenedToolWindowPlace(const ScaledFrame& stored, int dpi, const Place& workArea,
                              const ToolWindowSurroundings& around);

}  // namespace tarvo
