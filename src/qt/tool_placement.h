#pragma once
// A tool window's first place beside the main window, as the core works it out, in Qt's geometry.

#include <QScreen>
#include <QWidget>

#include "ui/tool_placement.h"

namespace tarvo {

inline void PlaceBesideMainWindow(QWidget& tool) {
  const QWidget& main = *tool.parentWidget();
  const QRect frame = main.frameGeometry();
  const QRect screen = main.screen()->availableGeometry();
  // The frame is not known before the first showing: its title bar is guessed.
  const Place place = ToolWindowPlace({frame.left(), frame.top(), frame.width(), frame.height()},
                                      {screen.left(), screen.top(), screen.width(), screen.height()},
                                      tool.frameGeometry().width(), tool.frameGeometry().height() + 30);
  tool.move(place.left, place.top);
}

}  // namespace tarvo
