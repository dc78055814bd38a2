#include "win/control_set.h"

#include <commctrl.h>

#include <algorithm>
#include <utility>

#include "win/wide_text.h"

namespace tarvo::win {

namespace {

COLORREF ToColorRef(Rgb rgb) { return RGB(rgb.r, rgb.g, rgb.b); }

struct ClassAndStyle {
  const wchar_t* windowClass;
  DWORD style;
  DWORD extendedStyle;
};

ClassAndStyle ClassFor(const Control& control) {
  switch (control.Kind()) {
    case ControlKind::Edit:
      return {L"EDIT", WS_TABSTOP | ES_AUTOHSCROLL, WS_EX_CLIENTEDGE};
    case ControlKind::Button:
      return {L"BUTTON", WS_TABSTOP | BS_PUSHBUTTON, 0};
    case ControlKind::CheckBox:
      return {L"BUTTON", WS_TABSTOP | BS_CHECKBOX | BS_LEFTTEXT, 0};  // the box stands right of its caption
    case ControlKind::Link:
      return {L"STATIC", SS_NOTIFY | SS_NOPREFIX | SS_LEFTNOWORDWRAP, 0};
    case ControlKind::StatusBar:
      return {L"STATIC", SS_NOTIFY | SS_NOPREFIX | SS_LEFTNOWORDWRAP | SS_CENTERIMAGE, WS_EX_STATICEDGE};
    case ControlKind::Panel:
      return {L"STATIC", SS_ETCHEDFRAME, 0};
    case ControlKind::Label:
      break;
  }
  // Labels take the mouse (SS_NOTIFY), so that a move over one is not a move over the bare window.
  const DWORD align = control.align == Align::Right ? SS_RIGHT : control.wordWrap ? SS_LEFT : SS_LEFTNOWORDWRAP;
  return {L"STATIC", SS_NOTIFY | SS_NOPREFIX | align, 0};
}

}  // namespace

HFONT ControlSet::FontOf(const FontSpec& spec) {
  static std::vector<std::pair<FontSpec, HFONT>> fonts;
  for (const auto& [known, font] : fonts)
    if (known == spec) return font;
  LOGFONTW log{};
  log.lfHeight = -spec.pixelHeight;
  log.lfWeight = spec.bold ? FW_BOLD : FW_NORMAL;
  log.lfUnderline = spec.underline;
  log.lfCharSet = DEFAULT_CHARSET;
  const std::wstring face = ToWide(spec.face);
  face.copy(log.lfFaceName, LF_FACESIZE - 1);
  HFONT font = CreateFontIndirectW(&log);
  fonts.emplace_back(spec, font);
  return font;
}

HBRUSH ControlSet::BrushOf(Rgb rgb) {
  static std::vector<std::pair<Rgb, HBRUSH>> brushes;
  for (const auto& [known, brush] : brushes)
    if (known == rgb) return brush;
  HBRUSH brush = CreateSolidBrush(ToColorRef(rgb));
  brushes.emplace_back(rgb, brush);
  return brush;
}

HWND ControlSet::Add(Control& control, HWND parent, int id, POINT offset) {
  const ClassAndStyle kind = ClassFor(control);
  HWND hwnd = CreateWindowExW(kind.extendedStyle, kind.windowClass, L"", WS_CHILD | kind.style, 0, 0, 0, 0, parent,
                              reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)), GetModuleHandleW(nullptr), nullptr);
  bindings_.push_back({&control, hwnd, offset, std::nullopt, false});
  SetWindowSubclass(hwnd, &ControlSet::ChildProc, 1, reinterpret_cast<DWORD_PTR>(this));
  return hwnd;
}

void ControlSet::Render() {
  rendering_ = true;
  for (Binding& binding : bindings_) RenderOne(binding);
  rendering_ = false;
}

void ControlSet::RenderOne(Binding& binding) {
  const Control& c = *binding.control;
  const bool first = !binding.shown;
  if (first) binding.shown.emplace();
  Shown& shown = *binding.shown;
  HWND hwnd = binding.hwnd;

  const bool fontChanged = first || shown.font != c.font;
  if (fontChanged) {
    SendMessageW(hwnd, WM_SETFONT, reinterpret_cast<WPARAM>(FontOf(c.font)), TRUE);
    // The narrow byte fields need their two digits more than the font's wide margins.
    if (c.Kind() == ControlKind::Edit) SendMessageW(hwnd, EM_SETMARGINS, EC_LEFTMARGIN | EC_RIGHTMARGIN, MAKELONG(1, 1));
    shown.font = c.font;
  }
  // An edit field is compared with what it holds: the user's typing stays with its caret, and what the
  // model did not take as typed (a second line of a paste) is replaced.
  const std::wstring text = ToWide(c.Text());
  bool textChanged = first || shown.text != c.Text();
  if (c.Kind() == ControlKind::Edit) {
    std::wstring current(static_cast<std::size_t>(GetWindowTextLengthW(hwnd)) + 1, L'\0');
    current.resize(static_cast<std::size_t>(GetWindowTextW(hwnd, current.data(), static_cast<int>(current.size()))));
    textChanged = current != text;
  }
  if (textChanged) SetWindowTextW(hwnd, text.c_str());
  shown.text = c.Text();
  const bool growsWithText = c.place.width == 0;
  if (first || shown.place != c.place || (growsWithText && (textChanged || fontChanged))) {
    SIZE size{c.place.width, c.place.height};
    if (growsWithText) {
      HDC dc = GetDC(hwnd);
      HGDIOBJ old = SelectObject(dc, FontOf(c.font));
      GetTextExtentPoint32W(dc, text.c_str(), static_cast<int>(text.size()), &size);
      SelectObject(dc, old);
      ReleaseDC(hwnd, dc);
    }
    SetWindowPos(hwnd, nullptr, c.place.left + binding.offset.x, c.place.top + binding.offset.y, size.cx, size.cy,
                 SWP_NOZORDER | SWP_NOACTIVATE);
    shown.place = c.place;
  }
  if (first || shown.color != c.color || shown.background != c.background) {
    InvalidateRect(hwnd, nullptr, TRUE);
    shown.color = c.color;
    shown.background = c.background;
  }
  if (c.Kind() == ControlKind::CheckBox) {
    const bool checked = static_cast<const CheckBox&>(c).Checked();
    if (first || shown.checked != checked) SendMessageW(hwnd, BM_SETCHECK, checked ? BST_CHECKED : BST_UNCHECKED, 0);
    shown.checked = checked;
  }
  if (first || shown.visible != c.visible) {
    ShowWindow(hwnd, c.visible ? SW_SHOWNA : SW_HIDE);
    shown.visible = c.visible;
  }
}

ControlSet::Binding* ControlSet::Find(HWND child) {
  const auto at = std::find_if(bindings_.begin(), bindings_.end(), [child](const Binding& b) { return b.hwnd == child; });
  return at == bindings_.end() ? nullptr : &*at;
}

Control* ControlSet::ControlOf(HWND child) const {
  for (const Binding& binding : bindings_)
    if (binding.hwnd == child) return binding.control;
  return nullptr;
}

Control* ControlSet::ControlOfId(int id) const {
  for (const Binding& binding : bindings_)
    if (GetDlgCtrlID(binding.hwnd) == id) return binding.control;
  return nullptr;
}

HWND ControlSet::WindowOf(const Control& control) const {
  for (const Binding& binding : bindings_)
    if (binding.control == &control) return binding.hwnd;
  return nullptr;
}

HBRUSH ControlSet::Colors(HWND child, HDC dc) const {
  const auto at = std::find_if(bindings_.begin(), bindings_.end(), [child](const Binding& b) { return b.hwnd == child; });
  if (at == bindings_.end()) return nullptr;
  const Control& c = *at->control;
  const bool link = c.Kind() == ControlKind::Link;
  SetTextColor(dc, ToColorRef(link && at->hovered ? static_cast<const LinkLabel&>(c).highlightColor : c.color));
  const Rgb background = c.background.value_or(colors::kWindow);
  SetBkColor(dc, ToColorRef(background));
  return BrushOf(background);
}

LRESULT CALLBACK ControlSet::ChildProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR,
                                       DWORD_PTR self) {
  auto* set = reinterpret_cast<ControlSet*>(self);
  Binding* binding = set->Find(hwnd);
  if (binding && binding->control->Kind() == ControlKind::Link) {
    switch (message) {
      case WM_SETCURSOR:
        SetCursor(LoadCursorW(nullptr, IDC_HAND));
        return TRUE;
      case WM_MOUSEMOVE:
        if (!binding->hovered) {
          binding->hovered = true;
          TRACKMOUSEEVENT track{sizeof track, TME_LEAVE, hwnd, 0};
          TrackMouseEvent(&track);
          InvalidateRect(hwnd, nullptr, TRUE);
        }
        break;
      case WM_MOUSELEAVE:
        binding->hovered = false;
        InvalidateRect(hwnd, nullptr, TRUE);
        break;
      default:
        break;
    }
  }
  if (binding && set->handler_ && set->handler_(*binding->control, message, wParam, lParam)) return 0;
  return DefSubclassProc(hwnd, message, wParam, lParam);
}

}  // namespace tarvo::win
