#include "win/high_contrast.h"

#include <windows.h>

namespace tarvo::win {

namespace {

Rgb SystemColor(int index) {
  const COLORREF color = GetSysColor(index);
  return Rgb{GetRValue(color), GetGValue(color), GetBValue(color)};
}

std::optional<SystemColors> ReadHighContrast() {
  HIGHCONTRASTW contrast{};
  contrast.cbSize = sizeof contrast;
  if (!SystemParametersInfoW(SPI_GETHIGHCONTRAST, sizeof contrast, &contrast, 0) ||
      !(contrast.dwFlags & HCF_HIGHCONTRASTON))
    return std::nullopt;
  return SystemColors{SystemColor(COLOR_WINDOW), SystemColor(COLOR_WINDOWTEXT), SystemColor(COLOR_HIGHLIGHT),
                      SystemColor(COLOR_HOTLIGHT)};
}

std::optional<SystemColors>& Theme() {
  static std::optional<SystemColors> theme = ReadHighContrast();
  return theme;
}

}  // namespace

const std::optional<SystemColors>& HighContrastColors() {
  return Theme();
}

void RereadHighContrast() {
  Theme() = ReadHighContrast();
}

}  // namespace tarvo::win
