/*
 * Settles a window's drawing scale by trying the monitor's own dpi first, then each smaller
 * multiple of kDpiStep, until the scaled client area plus frame fits the work area.
 */
#include "ui/display_scale.h"

#include <algorithm>

namespace tarvo {

namespace {

// Half the divisor is added so that the division rounds to nearest: 15 at 120 dpi gives 1848 / 96
// = 19.
int Scaled(int at96, int dpi) {
  return (at96 * dpi + kBaseDpi / 2) / kBaseDpi;
}

bool Fits(int dpi, PixelSize clientAt96, PixelSize frameExtra, PixelSize workArea) {
  return Scaled(clientAt96.width, dpi) + frameExtra.width <= workArea.width &&
         Scaled(clientAt96.height, dpi) + frameExtra.height <= workArea.height;
}

}  // namespace

int FittingDpi(int monitorDpi, PixelSize clientAt96, PixelSize frameExtra, PixelSize workArea) {
  const int floor = std::min(monitorDpi, kBaseDpi);
  if (Fits(monitorDpi, clientAt96, frameExtra, workArea)) return monitorDpi;
  // The next whole step below the monitor's scale, then down step by step.
  for (int dpi = (monitorDpi - 1) / kDpiStep * kDpiStep; dpi > floor; dpi -= kDpiStep)
    if (Fits(dpi, clientAt96, frameExtra, workArea)) return dpi;
  // Returned without a test of its own: from 144 dpi only 120 is tried before 96 is taken.
  return floor;
}

}  // namespace tarvo
