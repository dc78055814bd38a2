#pragma once
// Whether the system's high-contrast theme is on, with its colours: read at start, and again when a
// window hears that the system's colours or settings changed. The core says which colour each control
// takes from them (ui/system_colors.h).

#include <optional>

#include "ui/system_colors.h"

namespace tarvo::win {

// The theme's colours while high contrast is on; nothing: the designed colours.
const std::optional<SystemColors>& HighContrastColors();
// Reads the theme anew.
void RereadHighContrast();

}  // namespace tarvo::win
