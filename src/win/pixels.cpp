/*
 * Scales sizes given at 96 dpi to pixels, and builds window frames and fonts to match. A scale is
 * read from a window or, where its frame would not fit the monitor, stepped down from an existing
 * one. Client areas and fonts follow dpi_ while the frame follows frameDpi_, so the two differ
 * once a window has been stepped down.
 */
#include "win/pixels.h"

#include <tuple>
#include <vector>

#include "win/system_function.h"
#include "win/text_conversion.h"

namespace tarvo::win {

namespace {

// The layout names the old bitmap face, which does not scale; Windows itself maps it to its TrueType
// successor.
std::wstring FaceOf(const std::string& face) {
  return face == "MS Sans Serif" ? std::wstring(L"Microsoft Sans Serif") : ToWide(face);
}

}  // namespace

Pixels Pixels::ForWindow(HWND hwnd) {
  using GetDpiForWindowFunction = UINT(WINAPI*)(HWND);
  static const auto getDpiForWindow =
      SystemFunction<GetDpiForWindowFunction>(L"user32.dll", "GetDpiForWindow");
  // A result of 0, which an invalid window gives, falls through to the screen's dpi, as does a
  // system without the function.
  if (getDpiForWindow)
    if (const UINT dpi = getDpiForWindow(hwnd)) return Pixels(static_cast<int>(dpi));
  HDC screen = GetDC(nullptr);
  const int dpi = GetDeviceCaps(screen, LOGPIXELSY);
  ReleaseDC(nullptr, screen);
  return Pixels(dpi > 0 ? dpi : kBaseDpi);
}

Pixels Pixels::Fitting(const Pixels& start, SIZE clientAt96, DWORD style, DWORD extendedStyle,
                       HMONITOR monitor) {
  const SIZE frame = start.Frame(clientAt96, style, extendedStyle);
  // Borders and caption alone, in pixels; they are passed apart from the client area because they
  // keep their size when it steps down.
  const PixelSize frameExtra{frame.cx - start.Length(clientAt96.cx), frame.cy - start.Length(clientAt96.cy)};
  MONITORINFO info{};
  info.cbSize = sizeof info;
  if (!GetMonitorInfoW(monitor, &info)) return start;
  const RECT& work = info.rcWork;
  return Pixels(FittingDpi(start.Dpi(), {clientAt96.cx, clientAt96.cy}, frameExtra,
                           {work.right - work.left, work.bottom - work.top}),
                start.FrameDpi());
}

RECT Pixels::Rect(const Place& place, POINT offset) const {
  const int left = Length(place.left + offset.x), top = Length(place.top + offset.y);
  // The size is scaled apart from the position, so equal widths stay equal wherever they lie: at
  // 120 dpi, left 2 and width 10 give 3 and 3 + 13 = 16, while scaling the edge 12 would give 15.
  return {left, top, left + Length(place.width), top + Length(place.height)};
}

SIZE Pixels::Frame(SIZE clientAt96, DWORD style, DWORD extendedStyle) const {
  using AdjustForDpiFunction = BOOL(WINAPI*)(RECT*, DWORD, BOOL, DWORD, UINT);
  static const auto adjustForDpi =
      SystemFunction<AdjustForDpiFunction>(L"user32.dll", "AdjustWindowRectExForDpi");
  RECT frame{0, 0, Length(clientAt96.cx), Length(clientAt96.cy)};
  if (!adjustForDpi || !adjustForDpi(&frame, style, FALSE, extendedStyle, static_cast<UINT>(frameDpi_)))
    AdjustWindowRectEx(&frame, style, FALSE, extendedStyle);
  return {frame.right - frame.left, frame.bottom - frame.top};
}

HFONT Pixels::Font(const FontSpec& spec) const {
  static std::vector<std::tuple<FontSpec, int, HFONT>> fonts;
  for (const auto& [known, dpi, font] : fonts)
    if (known == spec && dpi == dpi_) return font;
  LOGFONTW log{};
  // Negative asks for the height of the characters themselves; a positive value would count the
  // internal leading too and give smaller letters.
  log.lfHeight = -Length(spec.pixelHeight);
  log.lfWeight = spec.bold ? FW_BOLD : FW_NORMAL;
  log.lfUnderline = spec.underline;
  log.lfCharSet = DEFAULT_CHARSET;
  log.lfQuality = CLEARTYPE_QUALITY;
  // copy adds no terminator: the zeroed structure supplies it, and a longer name is cut to 31
  // characters.
  FaceOf(spec.face).copy(log.lfFaceName, LF_FACESIZE - 1);
  HFONT font = CreateFontIndirectW(&log);
  fonts.emplace_back(spec, dpi_, font);
  return font;
}

}  // namespace tarvo::win
