#pragma once
// Where the windows of the program go on the screen: a tool window (the changes view, the overview)
// beside the main window, covering neither it nor the other tool window where the screen allows; and
// the main window at its stored place, brought back onto the screen when nobody could see it there.
// All places are outer frames in screen pixels.

#include <span>

#include "ui/controls.h"

namespace tarvo {

// The first place of a tool window of toolWidth × toolHeight: below the main window, else right of it,
// above it, left of it, or beside one of the open tool windows in otherTools, the first of these that
// lies in workArea (the screen without its task bars) and covers none of those windows. Where none
// does, the place in the work area that covers least of the main window.
Place ToolWindowPlace(const Place& mainFrame, const Place& workArea, int toolWidth, int toolHeight,
                      std::span<const Place> otherTools = {});

// The stored place unchanged while enough of its title bar lies in the work area of the nearest
// monitor to take it by the mouse; otherwise moved just far enough to lie in that work area.
Place VisibleWindowPlace(const Place& frame, const Place& workArea);

}  // namespace tarvo
