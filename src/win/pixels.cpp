#include "win/pixels.h"

#include <tuple>
#include <vector>

#include "win/wide_text.h"

namespace tarvo::win {

RECT Pixels::Rect(const Place& place, POINT offset) const {
  const int left = Length(place.left + offset.x), top = Length(place.top + offset.y);
  return {left, top, left + Length(place.width), top + Length(place.height)};
}

HFONT Pixels::Font(const FontSpec& spec) const {
  static std::vector<std::tuple<FontSpec, int, HFONT>> fonts;
  for (const auto& [known, dpi, font] : fonts)
    if (known == spec && dpi == dpi_) return font;
  LOGFONTW log{};
  log.lfHeight = -Length(spec.pixelHeight);
  log.lfWeight = spec.bold ? FW_BOLD : FW_NORMAL;
  log.lfUnderline = spec.underline;
  log.lfCharSet = DEFAULT_CHARSET;
  const std::wstring face = ToWide(spec.face);
  face.copy(log.lfFaceName, LF_FACESIZE - 1);
  HFONT font = CreateFontIndirectW(&log);
  fonts.emplace_back(spec, dpi_, font);
  return font;
}

}  // namespace tarvo::win
