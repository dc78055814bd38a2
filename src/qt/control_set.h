#pragma once
// One Qt widget per control of the view, and the drawing that puts a control's view onto its widget,
// changing only what differs from the view drawn before.

#include <QColor>
#include <QFont>
#include <QWidget>
#include <optional>

#include "ui/form_view.h"
#include "ui/system_colors.h"

namespace tarvo {

QWidget* CreateWidget(const ControlView& view, QWidget* parent);
QFont ToQFont(const FontSpec& spec);
QColor ToQColor(Rgb rgb);

// Draws now onto the widget with its signals blocked; before is the view drawn last (none: the first
// drawing, which sets everything). system: the colours of a high-contrast theme that now is drawn in.
void DrawControl(QWidget* widget, const ControlView& now, const ControlView* before,
                 const std::optional<SystemColors>& system = std::nullopt);
// Hands what a screen reader reads to the widget, where it differs from before (none: the first time).
// Kept apart from the drawing: the first name given wakes Qt's accessibility, a few milliseconds that
// the main window spends only once it shows.
void NameWidget(QWidget* widget, const ControlView& now, const ControlView* before);

}  // namespace tarvo
