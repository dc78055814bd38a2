#pragma once
// Drawing under a high-contrast theme: the designed colours (lime and aqua on black, blue and teal
// texts, red bars) give way to the system's own, each by the role it plays in the window.

#include <optional>

#include "ui/form_view.h"

namespace tarvo {

// The system's colours for a high-contrast theme.
struct SystemColors {
  Rgb window;      // backgrounds: the window's, the fields'
  Rgb windowText;  // every plain text
  Rgb highlight;   // what stands out: the selected byte, a set bit's text, the bars of a change
  Rgb hotlight;    // links
  friend bool operator==(const SystemColors&, const SystemColors&) = default;
};

// The control in the system's colours, or as designed without them. The bars that mark a change keep
// their shape, so that a change is told by more than its colour.
ControlView InColors(ControlView control, const std::optional<SystemColors>& system);
// The window's background and the colour of a changed line in the overview.
Rgb WindowColor(const std::optional<SystemColors>& system);
Rgb MarkedLineColor(const std::optional<SystemColors>& system);

}  // namespace tarvo
