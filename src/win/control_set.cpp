#include "win/control_set.h"

#include <commctrl.h>
#include <windowsx.h>

#include <algorithm>
#include <utility>

#include "ui/system_colors.h"
#include "win/high_contrast.h"
#include "win/text_conversion.h"

namespace tarvo::win {

namespace {

COLORREF ToColorRef(Rgb rgb) {
  return RGB(rgb.r, rgb.g, rgb.b);
}

// The view in the colours it is drawn in: as designed, or the system's under high contrast.
ControlView Colored(const ControlView& c) {
  return InColors(c, HighContrastColors());
}

bool IsNative(ControlKind kind) {
  return kind != ControlKind::Label && kind != ControlKind::Link && kind != ControlKind::Panel;
}

// A label or a link with a text to read; panels and the bars of the marks have none.
bool ShowsText(const ControlView& c) {
  return c.kind != ControlKind::Panel && c.visible && !c.text.empty();
}

struct ClassAndStyle {
  const wchar_t* windowClass;
  DWORD style;
  DWORD extendedStyle;
};

ClassAndStyle ClassFor(ControlKind kind) {
  switch (kind) {
    case ControlKind::Edit:
      return {L"EDIT", WS_TABSTOP | ES_AUTOHSCROLL, WS_EX_CLIENTEDGE};
    case ControlKind::Button:
      return {L"BUTTON", WS_TABSTOP | BS_PUSHBUTTON, 0};
    // BS_CHECKBOX does not tick itself when clicked: the tick changes only by BM_SETCHECK, so it
    // follows the view.
    case ControlKind::CheckBox:
      return {L"BUTTON", WS_TABSTOP | BS_CHECKBOX | BS_LEFTTEXT, 0};  // the box stands right of its caption
    case ControlKind::DropDown:
      return {L"COMBOBOX", WS_TABSTOP | WS_VSCROLL | CBS_DROPDOWNLIST, 0};
    default:  // the status bar
      return {L"STATIC", SS_NOTIFY | SS_NOPREFIX | SS_LEFTNOWORDWRAP | SS_CENTERIMAGE, WS_EX_STATICEDGE};
  }
}

// The text of the control's window. A box's caption of blanks only keeps the box right of its place:
// the window has none, for the system's classic drawing paints a caption's background over a box that
// leaves it no room, tick and all.
std::wstring WindowTextOf(const ControlView& view) {
  if (view.kind == ControlKind::CheckBox && view.text.find_first_not_of(' ') == std::string::npos) return {};
  return ToWide(view.text);
}

void FillItems(HWND list, const ControlView& view) {
  SendMessageW(list, CB_RESETCONTENT, 0, 0);
  for (const std::string& item : view.items)
    SendMessageW(list, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(ToWide(item).c_str()));
  // Emptying the list has cleared the selection, and an item can only be selected once it is in
  // the list, so this comes last.
  SendMessageW(list, CB_SETCURSEL, static_cast<WPARAM>(view.selected), 0);
}

}  // namespace

// One brush for each colour, kept until the program ends. Windows goes on using a brush returned
// by Colors after the call, so callers must not delete it.
HBRUSH ControlSet::BrushOf(Rgb rgb) {
  static std::vector<std::pair<Rgb, HBRUSH>> brushes;
  for (const auto& [known, brush] : brushes)
    if (known == rgb) return brush;
  HBRUSH brush = CreateSolidBrush(ToColorRef(rgb));
  brushes.emplace_back(rgb, brush);
  return brush;
}

HWND ControlSet::Add(const ControlView& view, HWND parent, int id, POINT offset) {
  parent_ = parent;
  Binding& binding = bindings_.emplace_back(Binding{view, IsNative(view.kind), nullptr, parent, id, offset});
  if (!binding.native) {
    Measure(binding);
    if (ShowsText(view)) MakeTextWindow(binding);
  } else if (view.visible) {
    MakeWindow(binding);
  }
  UpdateTooltip(binding);
  UpdateAccessible(binding, false);
  return binding.hwnd;
}

void ControlSet::MakeWindow(Binding& binding) const {
  // Made in its final state: every later change is one call, and the first render has none to make.
  const ControlView& view = binding.drawn;
  const ClassAndStyle kind = ClassFor(view.kind);
  const RECT rect = WindowRect(binding);
  binding.hwnd = CreateWindowExW(
      kind.extendedStyle, kind.windowClass, WindowTextOf(view).c_str(),
      WS_CHILD | kind.style | (view.visible ? WS_VISIBLE : 0) | (view.enabled ? 0 : WS_DISABLED), rect.left,
      rect.top, rect.right - rect.left, rect.bottom - rect.top, binding.parent,
      reinterpret_cast<HMENU>(static_cast<INT_PTR>(binding.id)), GetModuleHandleW(nullptr), nullptr);
  FitClosedDropDown(binding);
  SendMessageW(binding.hwnd, WM_SETFONT, reinterpret_cast<WPARAM>(pixels_.Font(view.font)), FALSE);
  // The narrow byte fields need their two digits more than the font's wide margins.
  if (view.kind == ControlKind::Edit)
    SendMessageW(binding.hwnd, EM_SETMARGINS, EC_LEFTMARGIN | EC_RIGHTMARGIN, MAKELONG(1, 1));
  if (view.checked) SendMessageW(binding.hwnd, BM_SETCHECK, BST_CHECKED, 0);
  if (view.kind == ControlKind::DropDown) FillItems(binding.hwnd, view);
}

void ControlSet::MakeTextWindow(Binding& binding) const {
  // Drawn by the set as it was painted before (WM_DRAWITEM); without SS_NOTIFY it lets the mouse
  // through to the parent. A link is a stop of the dialog keys' Tab.
  const ControlView& view = binding.drawn;
  const RECT& rect = binding.rect;
  const DWORD tabStop = view.kind == ControlKind::Link ? WS_TABSTOP : 0;
  binding.hwnd = CreateWindowExW(0, L"STATIC", ToWide(view.text).c_str(),
                                 WS_CHILD | WS_VISIBLE | SS_OWNERDRAW | SS_NOPREFIX | tabStop, rect.left, rect.top,
                                 rect.right - rect.left, rect.bottom - rect.top, binding.parent,
                                 reinterpret_cast<HMENU>(static_cast<INT_PTR>(binding.id)),
                                 GetModuleHandleW(nullptr), nullptr);
}

void ControlSet::PlaceTextWindow(const Binding& binding) const {
  const RECT& rect = binding.rect;
  SetWindowPos(binding.hwnd, nullptr, rect.left, rect.top, rect.right - rect.left, rect.bottom - rect.top,
               SWP_NOZORDER | SWP_NOACTIVATE | (binding.drawn.visible ? SWP_SHOWWINDOW : SWP_HIDEWINDOW));
  InvalidateRect(binding.hwnd, nullptr, TRUE);
}

void ControlSet::Rescale(const Pixels& pixels) {
  if (pixels == pixels_) return;
  pixels_ = pixels;
  for (Binding& binding : bindings_) {
    if (!binding.native) {
      Measure(binding);
      if (binding.hwnd) PlaceTextWindow(binding);
      UpdateTooltip(binding);
      continue;
    }
    if (!binding.hwnd) continue;  // made at the new scale when first shown
    PlaceWindow(binding);
    SendMessageW(binding.hwnd, WM_SETFONT, reinterpret_cast<WPARAM>(pixels_.Font(binding.drawn.font)), TRUE);
  }
  if (parent_) InvalidateRect(parent_, nullptr, TRUE);
}

RECT ControlSet::WindowRect(const Binding& binding) const {
  const ControlView& c = binding.drawn;
  // At scale 1 a drop-down at top 100 with height 21 gets bottom 100 + 21 * 8 = 268, which leaves
  // room for its open list.
  RECT rect = pixels_.Rect(c.place, binding.offset);
  // A drop-down list's height is that of its open list; the closed box takes its font's height.
  if (c.kind == ControlKind::DropDown) rect.bottom = rect.top + pixels_.Length(c.place.height * 8);
  return rect;
}

void ControlSet::FitClosedDropDown(const Binding& binding) const {
  const ControlView& c = binding.drawn;
  if (c.kind != ControlKind::DropDown) return;
  // The closed box keeps to its place's height (its row), whatever the font's height would make it.
  constexpr int kComboFrame = 6;
  const RECT row = pixels_.Rect(c.place, binding.offset);
  // Index -1 means the closed box, not the items of the list. At scale 1 a row 21 high gives it 21
  // - 6 = 15.
  SendMessageW(binding.hwnd, CB_SETITEMHEIGHT, static_cast<WPARAM>(-1),
               row.bottom - row.top - pixels_.Length(kComboFrame));
}

void ControlSet::PlaceWindow(const Binding& binding) const {
  const RECT rect = WindowRect(binding);
  SetWindowPos(binding.hwnd, nullptr, rect.left, rect.top, rect.right - rect.left, rect.bottom - rect.top,
               SWP_NOZORDER | SWP_NOACTIVATE);
  FitClosedDropDown(binding);
}

void ControlSet::Render(const std::vector<ControlView>& views) {
  rendering_ = true;
  for (std::size_t i = 0; i < views.size(); ++i) {
    // The views come in the order the controls were added; a view found elsewhere is found by its id.
    auto at = i < bindings_.size() && bindings_[i].drawn.id == views[i].id
                  ? bindings_.begin() + static_cast<std::ptrdiff_t>(i)
                  : std::find_if(bindings_.begin(), bindings_.end(),
                                 [&](const Binding& b) { return b.drawn.id == views[i].id; });
    if (at == bindings_.end()) continue;
    Binding& binding = *at;
    if (!binding.native) {
      RenderPainted(binding, views[i]);
    } else if (binding.hwnd) {
      RenderOne(binding, views[i]);
    } else {
      binding.drawn = views[i];
      if (views[i].visible) MakeWindow(binding);
      UpdateTooltip(binding);
      UpdateAccessible(binding, false);
    }
  }
  rendering_ = false;
}

void ControlSet::RenderOne(Binding& binding, const ControlView& c) {
  const ControlView& before = binding.drawn;
  HWND hwnd = binding.hwnd;

  if (before.font != c.font)
    SendMessageW(hwnd, WM_SETFONT, reinterpret_cast<WPARAM>(pixels_.Font(c.font)), TRUE);
  // An edit field the user changed is compared with what it holds: the typing keeps its caret, and what
  // the model did not take as typed (a second line of a paste) is replaced. Asking every field for its
  // text at every render would cost the start-up a message to each.
  const bool differs = binding.edited ? WindowText(hwnd) != ToWide(c.text) : before.text != c.text;
  binding.edited = false;
  if (differs) {
    SetWindowTextW(hwnd, WindowTextOf(c).c_str());
    // The program changed what the field holds.
    if (c.kind == ControlKind::Edit) NotifyWinEvent(EVENT_OBJECT_VALUECHANGE, hwnd, OBJID_CLIENT, CHILDID_SELF);
  }
  if (before.place != c.place) {
    binding.drawn.place = c.place;
    PlaceWindow(binding);
  }
  if (before.color != c.color || before.background != c.background) InvalidateRect(hwnd, nullptr, TRUE);
  if (before.checked != c.checked)
    SendMessageW(hwnd, BM_SETCHECK, c.checked ? BST_CHECKED : BST_UNCHECKED, 0);
  if (c.kind == ControlKind::DropDown) {
    // While its list is open the user is choosing: the keys' preview draws the window before the list
    // sees them, and must not put the item back under the user's hands.
    if (before.items != c.items)
      FillItems(hwnd, c);
    else if (SendMessageW(hwnd, CB_GETCURSEL, 0, 0) != c.selected &&
             !SendMessageW(hwnd, CB_GETDROPPEDSTATE, 0, 0))
      SendMessageW(hwnd, CB_SETCURSEL, static_cast<WPARAM>(c.selected), 0);
  }
  if (c.selectAllNow) SendMessageW(hwnd, EM_SETSEL, 0, -1);
  if (before.enabled != c.enabled) EnableWindow(hwnd, c.enabled);
  if (before.visible != c.visible) ShowWindow(hwnd, c.visible ? SW_SHOWNA : SW_HIDE);
  binding.drawn = c;
  UpdateTooltip(binding);
  UpdateAccessible(binding, true);
}

void ControlSet::Measure(Binding& binding) const {
  const ControlView& c = binding.drawn;
  RECT rect = pixels_.Rect(c.place, binding.offset);
  binding.cut = false;
  if (c.kind != ControlKind::Panel && !c.wordWrap) {
    // A line of text is never cut: wider than its box, it runs on beyond the side it is not aligned to,
    // as the original class library draws its labels; up to the window's edge, where it ends in "…".
    static HDC measuring = CreateCompatibleDC(nullptr);
    SIZE size{};
    HGDIOBJ old = SelectObject(measuring, pixels_.Font(c.font));
    const std::wstring text = ToWide(c.text);
    GetTextExtentPoint32W(measuring, text.c_str(), static_cast<int>(text.size()), &size);
    SelectObject(measuring, old);
    if (size.cx > rect.right - rect.left) {
      if (c.align == Align::Right)
        rect.left = rect.right - size.cx;
      else
        rect.right = rect.left + size.cx;
    }
    rect.bottom = std::max(rect.bottom, rect.top + size.cy);
    RECT client{};
    GetClientRect(binding.parent, &client);
    binding.cut = rect.left < 0 || rect.right > client.right;
    rect.left = std::max(rect.left, LONG{0});
    rect.right = std::min(rect.right, client.right);
  }
  binding.rect = rect;
}

void ControlSet::ShowTooltips() {
  tooltipsHeld_ = false;
  for (Binding& binding : bindings_) UpdateTooltip(binding);
}

void ControlSet::UpdateTooltip(Binding& binding) {
  if (tooltipsHeld_) return;
  const ControlView& c = binding.drawn;
  const std::wstring tip = ToWide(binding.cut ? c.text : c.tooltip);
  const bool shown = c.visible && (!binding.native || binding.hwnd);
  const std::wstring wanted = shown ? tip : std::wstring();
  if (wanted == binding.tip && (binding.native || EqualRect(&binding.rect, &binding.tipRect))) return;
  if (!tooltips_ && wanted.empty()) return;
  if (!tooltips_) {
    tooltips_ = CreateWindowExW(WS_EX_TOPMOST, TOOLTIPS_CLASSW, nullptr,
                                WS_POPUP | TTS_ALWAYSTIP | TTS_NOPREFIX | TTS_NOFADE | TTS_NOANIMATE,
                                CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT, binding.parent,
                                nullptr, GetModuleHandleW(nullptr), nullptr);
    SendMessageW(tooltips_, TTM_SETMAXTIPWIDTH, 0, pixels_.Length(600));  // a long text wraps
  }
  TOOLINFOW tool{};
  tool.cbSize = sizeof tool;
  tool.hwnd = binding.parent;
  // A text's window lets the mouse through: its tool is its place in the parent.
  tool.uFlags = TTF_SUBCLASS | (binding.native ? TTF_IDISHWND : 0);
  tool.uId = binding.native ? reinterpret_cast<UINT_PTR>(binding.hwnd) : static_cast<UINT_PTR>(binding.id);
  tool.rect = binding.rect;
  SendMessageW(tooltips_, TTM_DELTOOL, 0, reinterpret_cast<LPARAM>(&tool));
  binding.tip = wanted;
  binding.tipRect = binding.rect;
  if (wanted.empty()) return;
  tool.lpszText = binding.tip.data();
  SendMessageW(tooltips_, TTM_ADDTOOLW, 0, reinterpret_cast<LPARAM>(&tool));
}

void ControlSet::RenderPainted(Binding& binding, const ControlView& now) {
  if (binding.drawn == now) return;
  if (!binding.hwnd) InvalidateRect(binding.parent, &binding.rect, TRUE);  // where it was
  const ControlView before = std::exchange(binding.drawn, now);
  Measure(binding);
  if (binding.hwnd) {
    if (before.text != now.text) SetWindowTextW(binding.hwnd, ToWide(now.text).c_str());
    PlaceTextWindow(binding);
  } else if (ShowsText(now)) {
    // Behind the system's controls, as a painted text was.
    MakeTextWindow(binding);
    SetWindowPos(binding.hwnd, HWND_BOTTOM, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
  } else {
    InvalidateRect(binding.parent, &binding.rect, TRUE);
  }
  UpdateTooltip(binding);
  UpdateAccessible(binding, true);
}

void ControlSet::UpdateAccessible(Binding& binding, bool announce) const {
  const ControlView& c = binding.drawn;
  if (!binding.hwnd) return;
  AccessibleText wanted{ToWide(c.accessibleName), ToWide(c.accessibleDescription), c.kind == ControlKind::Link,
                        c.kind == ControlKind::StatusBar};
  if (wanted.name == WindowTextOf(c)) wanted.name.clear();  // the window says it itself
  const bool told = binding.accessible != nullptr;
  if (!told && wanted.name.empty() && wanted.description.empty() && !wanted.link && !wanted.liveRegion) return;
  // A name the window says itself changes with its text, and the system tells of that.
  const bool nameChanged = told ? binding.accessible->name != wanted.name : !wanted.name.empty();
  const bool descriptionChanged =
      told ? binding.accessible->description != wanted.description : !wanted.description.empty();
  if (told && !nameChanged && !descriptionChanged) return;
  if (told) {
    *binding.accessible = std::move(wanted);
  } else {
    binding.accessible = std::make_shared<AccessibleText>(std::move(wanted));
    ProvideAccessibleText(binding.hwnd, binding.accessible);
  }
  if (announce && nameChanged) NotifyWinEvent(EVENT_OBJECT_NAMECHANGE, binding.hwnd, OBJID_CLIENT, CHILDID_SELF);
  if (announce && descriptionChanged)
    NotifyWinEvent(EVENT_OBJECT_DESCRIPTIONCHANGE, binding.hwnd, OBJID_CLIENT, CHILDID_SELF);
}

void ControlSet::Paint(HDC dc) {
  for (const Binding& binding : bindings_) {
    const ControlView& c = binding.drawn;
    if (binding.native || binding.hwnd || !c.visible) continue;
    RECT rect = binding.rect;
    if (c.kind == ControlKind::Panel)
      DrawEdge(dc, &rect, EDGE_ETCHED, BF_RECT);  // a raised inner and a lowered outer bevel
    else
      DrawLabel(dc, binding, rect);
  }
}

// A text or a mark, with its background where it has one, in the place given.
void ControlSet::DrawLabel(HDC dc, const Binding& binding, RECT rect) const {
  const ControlView c = Colored(binding.drawn);
  if (c.background) FillRect(dc, &rect, BrushOf(*c.background));
  SetBkMode(dc, TRANSPARENT);
  const bool highlighted = c.kind == ControlKind::Link && binding.hovered && c.highlight;
  SetTextColor(dc, ToColorRef(highlighted ? *c.highlight : c.color));
  HGDIOBJ old = SelectObject(dc, pixels_.Font(c.font));
  const std::wstring text = ToWide(c.text);
  const UINT format = DT_NOPREFIX | (c.align == Align::Right ? DT_RIGHT : DT_LEFT) |
                      (c.wordWrap ? DT_WORDBREAK : DT_SINGLELINE) | (binding.cut ? DT_END_ELLIPSIS : 0);
  DrawTextW(dc, text.c_str(), static_cast<int>(text.size()), &rect, format);
  SelectObject(dc, old);
}

bool ControlSet::DrawTextWindow(const DRAWITEMSTRUCT& item) const {
  const Binding* binding = item.CtlType == ODT_STATIC ? BindingOf(item.hwndItem) : nullptr;
  if (!binding || binding->native) return false;
  RECT rect = item.rcItem;
  // What lies behind: the parent's colour (the text's own background follows).
  FillRect(item.hDC, &rect, BrushOf(WindowColor(HighContrastColors())));
  DrawLabel(item.hDC, *binding, rect);
  const bool cueHidden = SendMessageW(item.hwndItem, WM_QUERYUISTATE, 0, 0) & UISF_HIDEFOCUS;
  if (GetFocus() == item.hwndItem && !cueHidden) DrawFocusRect(item.hDC, &rect);
  return true;
}

void ControlSet::Invalidate(const Binding& binding) const {
  if (binding.hwnd)
    InvalidateRect(binding.hwnd, nullptr, TRUE);
  else
    InvalidateRect(binding.parent, &binding.rect, TRUE);
}

const ControlView* ControlSet::LabelAt(POINT point) const {
  for (auto at = bindings_.rbegin(); at != bindings_.rend(); ++at) {
    const ControlView& c = at->drawn;
    if (!at->native && c.visible && c.kind != ControlKind::Panel && PtInRect(&at->rect, point)) return &c;
  }
  return nullptr;
}

bool ControlSet::Hover(std::optional<POINT> point) {
  const ControlView* under = point ? LabelAt(*point) : nullptr;
  for (Binding& binding : bindings_) {
    if (binding.drawn.kind != ControlKind::Link) continue;
    const bool hovered = &binding.drawn == under;
    if (hovered != binding.hovered) {
      binding.hovered = hovered;
      Invalidate(binding);
    }
  }
  return under && under->kind == ControlKind::Link;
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
      const ControlView* under = reinterpret_cast<HWND>(wParam) == parent_ ? LabelAt(cursor) : nullptr;
      if (!under || under->kind != ControlKind::Link) return false;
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
    case WM_NOTIFY:
      return reinterpret_cast<const NMHDR*>(lParam)->code == NM_CUSTOMDRAW &&
             DrawFocusCue(*reinterpret_cast<const NMCUSTOMDRAW*>(lParam), result);
    case WM_DRAWITEM:
      result = TRUE;
      return DrawTextWindow(*reinterpret_cast<const DRAWITEMSTRUCT*>(lParam));
    case WM_COMMAND:
      // A field's text changed in its window (the render's own changes are known), or a link worked by the
      // keyboard or a screen reader.
      if (HIWORD(wParam) == EN_CHANGE && !rendering_)
        if (Binding* field = BindingOf(reinterpret_cast<HWND>(lParam))) field->edited = true;
      if (const Binding* link = BindingOf(reinterpret_cast<HWND>(lParam));
          link && HIWORD(wParam) == STN_CLICKED && link->drawn.kind == ControlKind::Link && onLinkClicked_) {
        onLinkClicked_(link->drawn.id);
        result = 0;
        return true;
      }
      return false;
    case WM_MOUSELEAVE:
      Hover(std::nullopt);
      return false;
    case WM_LBUTTONUP:
      if (const ControlView* under = LabelAt(at); under && under->kind == ControlKind::Link && onLinkClicked_) {
        onLinkClicked_(under->id);
        result = 0;
        return true;
      }
      return false;
    default:
      return false;
  }
}

// A check box without a caption has nowhere to show its focus: the cue goes round the whole box, when
// the focus came by the keyboard.
bool ControlSet::DrawFocusCue(const NMCUSTOMDRAW& draw, LRESULT& result) const {
  const ControlView* control = ControlOf(draw.hdr.hwndFrom);
  if (!control || control->kind != ControlKind::CheckBox) return false;
  // The first call only asks for another one after the control has drawn itself. The focus
  // rectangle is drawn then, as the control would otherwise paint over it.
  if (draw.dwDrawStage == CDDS_PREPAINT) {
    result = CDRF_NOTIFYPOSTPAINT;
    return true;
  }
  if (draw.dwDrawStage != CDDS_POSTPAINT) return false;
  const bool cueHidden = SendMessageW(draw.hdr.hwndFrom, WM_QUERYUISTATE, 0, 0) & UISF_HIDEFOCUS;
  if (GetFocus() == draw.hdr.hwndFrom && !cueHidden) {
    RECT box = draw.rc;
    DrawFocusRect(draw.hdc, &box);
  }
  result = CDRF_DODEFAULT;
  return true;
}

ControlSet::Binding* ControlSet::BindingOf(HWND child) {
  const auto at = std::find_if(bindings_.begin(), bindings_.end(),
                               [child](const Binding& b) { return b.hwnd && b.hwnd == child; });
  return at == bindings_.end() ? nullptr : &*at;
}

const ControlSet::Binding* ControlSet::BindingOf(HWND child) const {
  return const_cast<ControlSet*>(this)->BindingOf(child);
}

const ControlView* ControlSet::ControlOf(HWND child) const {
  const Binding* binding = BindingOf(child);
  return binding ? &binding->drawn : nullptr;
}

// Gives nullptr for an unknown id, but also for a control that is painted by the parent or has not
// been shown yet.
HWND ControlSet::WindowOf(std::string_view id) const {
  for (const Binding& binding : bindings_)
    if (binding.drawn.id == id) return binding.hwnd;
  return nullptr;
}

HBRUSH ControlSet::Colors(HWND child, HDC dc) const {
  const Binding* binding = BindingOf(child);
  if (!binding) return nullptr;
  const ControlView c = Colored(binding->drawn);
  SetTextColor(dc, ToColorRef(c.color));
  const Rgb background = c.background.value_or(WindowColor(HighContrastColors()));
  SetBkColor(dc, ToColorRef(background));
  return BrushOf(background);
}

}  // namespace tarvo::win
