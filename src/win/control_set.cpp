#include "win/control_set.h"

#include <commctrl.h>
#include <windowsx.h>

#include <algorithm>
#include <utility>

#include "win/wide_text.h"

namespace tarvo::win {

namespace {

COLORREF ToColorRef(Rgb rgb) { return RGB(rgb.r, rgb.g, rgb.b); }

bool HasWindow(const Control& control) {
  const ControlKind kind = control.Kind();
  return kind != ControlKind::Label && kind != ControlKind::Link && kind != ControlKind::Panel;
}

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
    default:  // the status bar
      return {L"STATIC", SS_NOTIFY | SS_NOPREFIX | SS_LEFTNOWORDWRAP | SS_CENTERIMAGE, WS_EX_STATICEDGE};
  }
}

std::wstring WindowText(HWND hwnd) {
  std::wstring text(static_cast<std::size_t>(GetWindowTextLengthW(hwnd)) + 1, L'\0');
  text.resize(static_cast<std::size_t>(GetWindowTextW(hwnd, text.data(), static_cast<int>(text.size()))));
  return text;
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

ControlSet::Shown ControlSet::Snapshot(const Control& c) {
  const bool checked = c.Kind() == ControlKind::CheckBox && static_cast<const CheckBox&>(c).Checked();
  return {c.Text(), c.place, c.color, c.background, c.font, c.visible, checked};
}

HWND ControlSet::Add(Control& control, HWND parent, int id, POINT offset) {
  parent_ = parent;
  Binding binding{&control, nullptr, parent, offset, std::nullopt, {}, false};
  if (HasWindow(control)) {
    // Made in its final state: every later change is one call, and the first render has none to make.
    const ClassAndStyle kind = ClassFor(control);
    const Place& place = control.place;
    binding.hwnd = CreateWindowExW(kind.extendedStyle, kind.windowClass, ToWide(control.Text()).c_str(),
                                   WS_CHILD | kind.style | (control.visible ? WS_VISIBLE : 0), place.left + offset.x,
                                   place.top + offset.y, place.width, place.height, parent,
                                   reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)), GetModuleHandleW(nullptr), nullptr);
    SendMessageW(binding.hwnd, WM_SETFONT, reinterpret_cast<WPARAM>(FontOf(control.font)), FALSE);
    // The narrow byte fields need their two digits more than the font's wide margins.
    if (control.Kind() == ControlKind::Edit)
      SendMessageW(binding.hwnd, EM_SETMARGINS, EC_LEFTMARGIN | EC_RIGHTMARGIN, MAKELONG(1, 1));
    if (control.Kind() == ControlKind::CheckBox && static_cast<CheckBox&>(control).Checked())
      SendMessageW(binding.hwnd, BM_SETCHECK, BST_CHECKED, 0);
    binding.shown = Snapshot(control);
  }
  bindings_.push_back(binding);
  return binding.hwnd;
}

void ControlSet::Render() {
  rendering_ = true;
  for (Binding& binding : bindings_) {
    if (binding.hwnd)
      RenderOne(binding);
    else
      RenderWindowless(binding);
  }
  rendering_ = false;
}

void ControlSet::RenderOne(Binding& binding) {
  const Control& c = *binding.control;
  Shown& shown = *binding.shown;
  HWND hwnd = binding.hwnd;

  if (shown.font != c.font) {
    SendMessageW(hwnd, WM_SETFONT, reinterpret_cast<WPARAM>(FontOf(c.font)), TRUE);
    shown.font = c.font;
  }
  // An edit field is compared with what it holds: the user's typing keeps its caret, and what the model
  // did not take as typed (a second line of a paste) is replaced.
  if (c.Kind() == ControlKind::Edit ? WindowText(hwnd) != ToWide(c.Text()) : shown.text != c.Text())
    SetWindowTextW(hwnd, ToWide(c.Text()).c_str());
  shown.text = c.Text();
  if (shown.place != c.place) {
    SetWindowPos(hwnd, nullptr, c.place.left + binding.offset.x, c.place.top + binding.offset.y, c.place.width,
                 c.place.height, SWP_NOZORDER | SWP_NOACTIVATE);
    shown.place = c.place;
  }
  if (shown.color != c.color || shown.background != c.background) {
    InvalidateRect(hwnd, nullptr, TRUE);
    shown.color = c.color;
    shown.background = c.background;
  }
  if (c.Kind() == ControlKind::CheckBox) {
    const bool checked = static_cast<const CheckBox&>(c).Checked();
    if (shown.checked != checked) SendMessageW(hwnd, BM_SETCHECK, checked ? BST_CHECKED : BST_UNCHECKED, 0);
    shown.checked = checked;
  }
  if (shown.visible != c.visible) {
    ShowWindow(hwnd, c.visible ? SW_SHOWNA : SW_HIDE);
    shown.visible = c.visible;
  }
}

RECT ControlSet::RectOf(const Binding& binding) const {
  const Control& c = *binding.control;
  RECT rect{c.place.left + binding.offset.x, c.place.top + binding.offset.y, 0, 0};
  SIZE size{c.place.width, c.place.height};
  if (size.cx == 0) {  // grows with its text
    HDC dc = GetDC(binding.parent);
    HGDIOBJ old = SelectObject(dc, FontOf(c.font));
    const std::wstring text = ToWide(c.Text());
    GetTextExtentPoint32W(dc, text.c_str(), static_cast<int>(text.size()), &size);
    SelectObject(dc, old);
    ReleaseDC(binding.parent, dc);
  }
  rect.right = rect.left + size.cx;
  rect.bottom = rect.top + size.cy;
  return rect;
}

void ControlSet::RenderWindowless(Binding& binding) {
  const Shown now = Snapshot(*binding.control);
  const Shown& before = binding.shown.value_or(Shown{});
  if (binding.shown && before.text == now.text && before.place == now.place && before.color == now.color &&
      before.background == now.background && before.font == now.font && before.visible == now.visible)
    return;
  InvalidateRect(binding.parent, &binding.rect, TRUE);  // where it was
  binding.rect = RectOf(binding);
  InvalidateRect(binding.parent, &binding.rect, TRUE);
  binding.shown = now;
}

void ControlSet::Paint(HDC dc) {
  SetBkMode(dc, TRANSPARENT);
  for (const Binding& binding : bindings_) {
    const Control& c = *binding.control;
    if (binding.hwnd || !c.visible) continue;
    RECT rect = binding.rect;
    if (c.Kind() == ControlKind::Panel) {
      DrawEdge(dc, &rect, EDGE_ETCHED, BF_RECT);  // a raised inner and a lowered outer bevel
      continue;
    }
    if (c.background) FillRect(dc, &rect, BrushOf(*c.background));
    const bool highlighted = c.Kind() == ControlKind::Link && binding.hovered;
    SetTextColor(dc, ToColorRef(highlighted ? static_cast<const LinkLabel&>(c).highlightColor : c.color));
    HGDIOBJ old = SelectObject(dc, FontOf(c.font));
    const std::wstring text = ToWide(c.Text());
    const UINT format = DT_NOPREFIX | (c.align == Align::Right ? DT_RIGHT : DT_LEFT) |
                        (c.wordWrap ? DT_WORDBREAK : DT_SINGLELINE);
    DrawTextW(dc, text.c_str(), static_cast<int>(text.size()), &rect, format);
    SelectObject(dc, old);
  }
}

Control* ControlSet::LabelAt(POINT point) const {
  for (auto at = bindings_.rbegin(); at != bindings_.rend(); ++at) {
    const Control& c = *at->control;
    if (!at->hwnd && c.visible && c.Kind() != ControlKind::Panel && PtInRect(&at->rect, point)) return at->control;
  }
  return nullptr;
}

bool ControlSet::Hover(std::optional<POINT> point) {
  const Control* under = point ? LabelAt(*point) : nullptr;
  for (Binding& binding : bindings_) {
    if (binding.control->Kind() != ControlKind::Link) continue;
    const bool hovered = binding.control == under;
    if (hovered != binding.hovered) {
      binding.hovered = hovered;
      InvalidateRect(binding.parent, &binding.rect, TRUE);
    }
  }
  return under && under->Kind() == ControlKind::Link;
}

bool ControlSet::ParentMessage(UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result) {
  const POINT at{GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)};
  switch (message) {
    case WM_PAINT: {
      PAINTSTRUCT paint;
      HDC dc = BeginPaint(parent_, &paint);
      Paint(dc);
      EndPaint(parent_, &paint);
      result = 0;
      return true;
    }
    case WM_SETCURSOR: {
      POINT cursor;
      GetCursorPos(&cursor);
      ScreenToClient(parent_, &cursor);
      const Control* under = reinterpret_cast<HWND>(wParam) == parent_ ? LabelAt(cursor) : nullptr;
      if (!under || under->Kind() != ControlKind::Link) return false;
      SetCursor(LoadCursorW(nullptr, IDC_HAND));
      result = TRUE;
      return true;
    }
    case WM_MOUSEMOVE: {
      TRACKMOUSEEVENT track{sizeof track, TME_LEAVE, parent_, 0};
      TrackMouseEvent(&track);
      Hover(at);
      return false;
    }
    case WM_MOUSELEAVE:
      Hover(std::nullopt);
      return false;
    case WM_LBUTTONUP:
      if (const Control* under = LabelAt(at); under && under->Kind() == ControlKind::Link && onLinkClicked_) {
        onLinkClicked_(static_cast<const LinkLabel&>(*under));
        result = 0;
        return true;
      }
      return false;
    default:
      return false;
  }
}

Control* ControlSet::ControlOf(HWND child) const {
  for (const Binding& binding : bindings_)
    if (binding.hwnd && binding.hwnd == child) return binding.control;
  return nullptr;
}

HWND ControlSet::WindowOf(const Control& control) const {
  for (const Binding& binding : bindings_)
    if (binding.control == &control) return binding.hwnd;
  return nullptr;
}

HBRUSH ControlSet::Colors(HWND child, HDC dc) const {
  const auto at = std::find_if(bindings_.begin(), bindings_.end(),
                               [child](const Binding& b) { return b.hwnd && b.hwnd == child; });
  if (at == bindings_.end()) return nullptr;
  const Control& c = *at->control;
  SetTextColor(dc, ToColorRef(c.color));
  const Rgb background = c.background.value_or(colors::kWindow);
  SetBkColor(dc, ToColorRef(background));
  return BrushOf(background);
}

}  // namespace tarvo::win
