#pragma once
// Where a window beside the main window (the changes view, the overview) first opens: below the main
// window, or above it where the screen ends, so that it covers nothing of the window it explains.

#include <QScreen>
#include <QWidget>
#include <algorithm>

namespace tarvo {

inline void PlaceBelowMainWindow(QWidget& tool) {
  const QWidget& main = *tool.parentWidget();
  const QRect frame = main.frameGeometry();
  const QRect screen = main.screen()->availableGeometry();
  const int height = tool.frameGeometry().height() + 30;  // the frame is not known before the first showing
  const int top =
      frame.bottom() + height <= screen.bottom() ? frame.bottom() + 1 : std::max(screen.top(), frame.top() - height);
  tool.move(frame.left(), top);
}

}  // namespace tarvo
