#pragma once
// Where a place or a font of the model, given at 96 dpi, becomes pixels of a window: the one seam
// for display scaling.

#include <windows.h>

#include "ui/controls.h"
#include "ui/display_scale.h"

namespace tarvo::win {

class Pixels {
 public:
  // dpi: the scale the window's places and fonts are drawn at; frameDpi: its monitor's, at which the
  // system draws the frame.
  explicit Pixels(int dpi = kBaseDpi, int frameDpi = 0) : dpi_(dpi), frameDpi_(frameDpi ? frameDpi : dpi) {}
  // The scale the window is shown at: its monitor's where the system knows per-window scales
  // (Windows 10 1607 on), the screen's otherwise.
  static Pixels ForWindow(HWND hwnd);
  // The scale for a window of this style and client area (at 96 dpi) on monitor, starting from start:
  // that one while the frame fits the monitor's work area, else the largest whole step below at which
  // it does. The frame keeps the start's.
  static Pixels Fitting(const Pixels& start, SIZE clientAt96, DWORD style, DWORD extendedStyle,
                        HMONITOR monitor);

  int Dpi() const { return dpi_; }
  int FrameDpi() const { return frameDpi_; }
  int Length(int at96) const { return MulDiv(at96, dpi_, kBaseDpi); }
  // The place moved by offset (both at 96 dpi), as left, top, right and bottom.
  RECT Rect(const Place& place, POINT offset = {0, 0}) const;
  // The outer size of a window with this style whose client area is clientAt96 at 96 dpi: the client
  // area at this scale, the frame at the monitor's.
  SIZE Frame(SIZE clientAt96, DWORD style, DWORD extendedStyle) const;
  // The font at this scale; made once for each font and scale, kept for the program's life.
  HFONT Font(const FontSpec& spec) const;

  bool operator==(const Pixels&) const = default;

 private:
  int dpi_;
  int frameDpi_;
};

}  // namespace tarvo::win
