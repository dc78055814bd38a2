#pragma once
// A line of a tool window's list, which a screen reader reads in the view's words for it (a changed
// line of the overview with its mark of the change in words).

#include <QListWidget>

#include "qt/text_conversion.h"
#include "ui/form_view.h"

namespace tarvo {

inline QListWidgetItem* AddLine(QListWidget& list, const ListLineView& line) {
  auto* item = new QListWidgetItem(ToQString(line.text), &list);
  item->setData(Qt::AccessibleTextRole, ToQString(line.accessibleText));
  return item;
}

}  // namespace tarvo
