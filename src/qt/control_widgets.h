#pragma once
// One Qt widget per model control, and the render that copies the control onto its widget, changing
// only what differs since the last render.

#include <QFont>
#include <QWidget>
#include <optional>
#include <string>

#include "ui/controls.h"

namespace tarvo {

QWidget* CreateWidget(const Control& control, QWidget* parent);
QFont ToQFont(const FontSpec& spec);

class ControlBinding {
 public:
  ControlBinding(Control& control, QWidget* widget) : control_(&control), widget_(widget) {}

  Control& control() const { return *control_; }
  QWidget* widget() const { return widget_; }
  // Copies the control onto the widget with the widget's signals blocked.
  void Render();

 private:
  struct Shown {
    std::string text;
    Place place;
    Rgb color;
    std::optional<Rgb> background;
    FontSpec font;
    bool visible = false;
    bool checked = false;
  };
  Control* control_;
  QWidget* widget_;
  std::optional<Shown> shown_;
};

}  // namespace tarvo
