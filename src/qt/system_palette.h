#pragma once
// A high-contrast theme, told from the application palette: Qt 6 gives no flag for it that holds on
// every desktop, so its window and text colours must stand as far apart as black and white do.

#include <QPalette>
#include <optional>

#include "ui/system_colors.h"

namespace tarvo {

// The palette's colours when it is a high-contrast one; none for an ordinary theme.
std::optional<SystemColors> HighContrastColors(const QPalette& palette);
// The same for the application's palette now.
std::optional<SystemColors> ApplicationHighContrastColors();

}  // namespace tarvo
