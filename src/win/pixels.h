#pragma once
// Where a place or a font of the model, given at 96 dpi, becomes pixels of a window: the one seam
// for display scaling.

#include <windows.h>

#include "ui/controls.h"

namespace tarvo::win {

class Pixels {
 public:
  static constexpr int kBaseDpi = 96;
  explicit Pixels(int dpi = kBaseDpi) : dpi_(dpi) {}
  // The scale the window is shown at: its monitor's where the system knows per-window scales
  // (Windows 10 1607 on), the screen's otherwise.
  static Pixels ForWindow(HWND hwnd);

  int Dpi() const { return dpi_; }
  int Length(int at96) const { return MulDiv(at96, dpi_, kBaseDpi); }
  // The place moved by offset (both at 96 dpi), as left, top, right and bottom.
  RECT Rect(const Place& place, POINT offset = {0, 0}) const;
  // The outer size of a window with this style whose client area is clientAt96 at 96 dpi.
  SIZE Frame(SIZE clientAt96, DWORD style, DWORD extendedStyle) const;
  // The font at this scale; made once for each font and scale, kept for the program's life.
  HFONT Font(const FontSpec& spec) const;

  bool operator==(const Pixels&) const = default;

 private:
  int dpi_;
};

}  // namespace tarvo::win
