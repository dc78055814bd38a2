#pragma once
// The scale a window is drawn at: its monitor's, or the largest smaller one at which the whole window
// still fits the monitor's work area. The steps are a quarter of 96 dpi, at which the fonts keep sharp.

namespace tarvo {

struct PixelSize {
  int width = 0, height = 0;
  friend bool operator==(const PixelSize&, const PixelSize&) = default;
};

inline constexpr int kBaseDpi = 96;
inline constexpr int kDpiStep = kBaseDpi / 4;

// monitorDpi: the monitor's scale; clientAt96: the client area at 96 dpi; frameExtra: what the frame
// adds to the client area, in pixels at monitorDpi; workArea: the monitor without its task bars. Below
// 96 dpi, or where not even 96 dpi fits, the window keeps the smaller of monitorDpi and 96.
int FittingDpi(int monitorDpi, PixelSize clientAt96, PixelSize frameExtra, PixelSize workArea);

}  // namespace tarvo
