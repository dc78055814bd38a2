#include "qt/system_palette.h"

#include <QGuiApplication>
#include <algorithm>
#include <cmath>

namespace tarvo {

namespace {

Rgb RgbOf(const QColor& color) {
  return Rgb{static_cast<std::uint8_t>(color.red()), static_cast<std::uint8_t>(color.green()),
             static_cast<std::uint8_t>(color.blue())};
}

// The relative luminance of the colour on a screen (0 black, 1 white).
double Luminance(const QColor& color) {
  auto linear = [](double channel) {
    return channel <= 0.04045 ? channel / 12.92 : std::pow((channel + 0.055) / 1.055, 2.4);
  };
  return 0.2126 * linear(color.redF()) + 0.7152 * linear(color.greenF()) + 0.0722 * linear(color.blueF());
}

// Ordinary light themes reach 18 or 19 to 1 (grey window, black text); black on white or white on black
// gives 21 to 1.
constexpr double kHighContrast = 20.0;

}  // namespace

std::optional<SystemColors> HighContrastColors(const QPalette& palette) {
  const double window = Luminance(palette.color(QPalette::Window));
  const double text = Luminance(palette.color(QPalette::WindowText));
  const double contrast = (std::max(window, text) + 0.05) / (std::min(window, text) + 0.05);
  if (contrast < kHighContrast) return std::nullopt;
  return SystemColors{RgbOf(palette.color(QPalette::Window)), RgbOf(palette.color(QPalette::WindowText)),
                      RgbOf(palette.color(QPalette::Highlight)), RgbOf(palette.color(QPalette::Link))};
}

std::optional<SystemColors> ApplicationHighContrastColors() {
  return HighContrastColors(QGuiApplication::palette());
}

}  // namespace tarvo
