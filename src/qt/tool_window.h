#pragma once
// A tool window's first place beside the main window, as the core works it out, in Qt's geometry.

#include <QScreen>
#include <QWidget>
#include <vector>

#include "ui/tool_placement.h"

namespace tarvo {

inline void PlaceBesideMainWindow(QWidget& tool) {
  const QWidget& main = *tool.parentWidget();
  auto placeOf = [](const QRect& r) { return Place{r.left(), r.top(), r.width(), r.height()}; };
  // The other tool windows that stand open: the new one covers none of them where the screen allows.
  std::vector<Place> others;
  for (const QWidget* sibling : main.findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
    if (sibling != &tool && sibling->isWindow() && sibling->isVisible()) others.push_back(placeOf(sibling->frameGeometry()));
  // The frame is not known before the first showing: its title bar is guessed.
  const Place place = ToolWindowPlace(placeOf(main.frameGeometry()), placeOf(main.screen()->availableGeometry()),
                                      tool.frameGeometry().width(), tool.frameGeometry().height() + 30, others);
  tool.move(place.left, place.top);
}

}  // namespace tarvo
