#pragma once
// What a screen reader is told of a control beyond what its window says of itself: its name and
// description from the view, and that a text is a link. The window answers WM_GETOBJECT with the
// system's own accessible object of it, with these in place of the system's. A link is reached by Tab
// and worked by Enter or Space, as a link control is: it tells its parent as a click would, with
// STN_CLICKED.

#include <windows.h>

#include <memory>
#include <string>
#include <vector>

namespace tarvo::win {

struct AccessibleText {
  std::wstring name = {}, description = {};  // empty: the system's
  bool link = false;
  // Its changes are read out as they come (the status bar): tell them with EVENT_OBJECT_LIVEREGIONCHANGED.
  bool liveRegion = false;
  // A list's lines as they read, by their child ids 1, 2, …; empty: as the list shows them.
  std::vector<std::wstring> lines = {};
};

// Gives the window the texts for as long as it lives, once; they are read each time a screen reader
// asks, so a change to them shows at once (tell it with NotifyWinEvent).
void ProvideAccessibleText(HWND window, std::shared_ptr<const AccessibleText> text);

}  // namespace tarvo::win
