#pragma once
// Where a window beside the main window (the changes view, the overview) first opens: below the main
// window, or above it where the screen ends, so that it covers nothing of the window it explains.

#include <algorithm>

#include "ui/controls.h"

namespace tarvo {

// mainFrame: the main window's outer frame; workArea: the screen without its task bars; toolHeight:
// the tool window's outer height. All in screen pixels. The place's width and height are the tool's.
inline Place ToolWindowPlace(const Place& mainFrame, const Place& workArea, int toolWidth, int toolHeight) {
  const int below = mainFrame.top + mainFrame.height;
  const int top = below + toolHeight <= workArea.top + workArea.height
                      ? below
                      : std::max(workArea.top, mainFrame.top - toolHeight);
  return {mainFrame.left, top, toolWidth, toolHeight};
}

}  // namespace tarvo
