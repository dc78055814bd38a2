/*
 * Replaces a control's designed colours by the system's when a set of system colours is given, and
 * passes the designed ones through otherwise; the role is read from the control's kind and
 * designed colour.
 */
#include "ui/system_colors.h"

namespace tarvo {

namespace {

// The designed colours that make a text stand out: the selected byte's yellow, a set bit's blue.
bool StandsOut(const ControlView& control) {
  return (control.kind == ControlKind::Edit && control.color == colors::kYellow) ||
         (control.kind == ControlKind::Label && control.color == colors::kBlue);
}

}  // namespace

ControlView InColors(ControlView control, const std::optional<SystemColors>& system) {
  if (!system) return control;
  if (control.kind == ControlKind::Link)
    control.color = system->hotlight;
  else
    control.color = StandsOut(control) ? system->highlight : system->windowText;
  // Only a red background takes the highlight; another takes the window's colour, and a control
  // without one stays without.
  if (control.background)
    control.background = control.background == colors::kRed ? system->highlight : system->window;
  if (control.highlight) control.highlight = system->highlight;
  return control;
}

Rgb WindowColor(const std::optional<SystemColors>& system) {
  return system ? system->window : colors::kWindow;
}

Rgb MarkedLineColor(const std::optional<SystemColors>& system) {
  return system ? system->highlight : colors::kRed;
}

}  // namespace tarvo
