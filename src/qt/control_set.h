#pragma once
// One Qt widget per control of the view, and the drawing that puts a control's view onto its widget,
// changing only what differs from the view drawn before.

#include <QColor>
#include <QFont>
#include <QWidget>

#include "ui/form_view.h"

namespace tarvo {

QWidget* CreateWidget(const ControlView& view, QWidget* parent);
QFont ToQFont(const FontSpec& spec);
QColor ToQColor(Rgb rgb);

// Draws now onto the widget with its signals blocked; before is the view drawn last (none: the first
// drawing, which sets everything).
void DrawControl(QWidget* widget, const ControlView& now, const ControlView* before);

}  // namespace tarvo
