#include "win/tool_window.h"

#include "ui/tool_placement.h"

namespace tarvo::win {

namespace {

constexpr wchar_t kClassName[] = L"TarvoToolWindow";
constexpr DWORD kStyle = WS_POPUP | WS_CAPTION | WS_SYSMENU | WS_THICKFRAME;
constexpr DWORD kExtendedStyle = WS_EX_TOOLWINDOW;

// Turns two corners into a corner and a size: left 100, top 50, right 400, bottom 250 becomes 100,
// 50, 300, 200.
Place PlaceOf(const RECT& rect) {
  return {rect.left, rect.top, rect.right - rect.left, rect.bottom - rect.top};
}

// The work area of the monitor nearest to the frame.
Place WorkAreaAt(const Place& frame) {
  const RECT rect{frame.left, frame.top, frame.left + frame.width, frame.top + frame.height};
  MONITORINFO monitor{};
  monitor.cbSize = sizeof monitor;
  GetMonitorInfoW(MonitorFromRect(&rect, MONITOR_DEFAULTTONEAREST), &monitor);
  return PlaceOf(monitor.rcWork);
}

// The outer frames of the other shown tool windows of the same owner.
std::vector<Place> OtherToolWindows(HWND self, HWND owner) {
  struct Search {
    HWND self, owner;
    std::vector<Place> found;
  } search{self, owner, {}};
  // The callback captures nothing, as a Windows callback must, so the search travels through
  // lParam. Returning TRUE keeps the enumeration going past windows that do not match.
  EnumThreadWindows(
      GetCurrentThreadId(),
      [](HWND hwnd, LPARAM lParam) {
        auto& s = *reinterpret_cast<Search*>(lParam);
        wchar_t name[64]{};
        GetClassNameW(hwnd, name, 64);
        RECT frame;
        if (hwnd != s.self && GetWindow(hwnd, GW_OWNER) == s.owner && IsWindowVisible(hwnd) &&
            lstrcmpW(name, kClassName) == 0 && GetWindowRect(hwnd, &frame))
          s.found.push_back(PlaceOf(frame));
        return TRUE;
      },
      reinterpret_cast<LPARAM>(&search));
  return search.found;
}

}  // namespace

ToolWindow::ToolWindow(HWND owner, const std::wstring& title, SIZE client, SIZE usable)
    : clientAt96_(client), usableAt96_(usable) {
  Create(kClassName, kStyle, kExtendedStyle, title, client, owner);
}

HWND ToolWindow::AddChild(const wchar_t* windowClass, const std::wstring& text, DWORD style,
                          DWORD extendedStyle, int id, const FontSpec& font) {
  // A text on its own is no stop of the Tab key.
  const DWORD tabStop = lstrcmpiW(windowClass, L"STATIC") == 0 ? 0 : WS_TABSTOP;
  HWND child = CreateWindowExW(
      extendedStyle, windowClass, text.c_str(), WS_CHILD | WS_VISIBLE | tabStop | style, 0, 0, 0, 0, hwnd_,
      reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)), GetModuleHandleW(nullptr), nullptr);
  SendMessageW(child, WM_SETFONT, reinterpret_cast<WPARAM>(pixels_.Font(font)), FALSE);
  children_.emplace_back(child, font);
  return child;
}

void ToolWindow::LayoutNow() {
  RECT client;
  GetClientRect(hwnd_, &client);
  Layout({client.right, client.bottom});
}

void ToolWindow::Rescaled() {
  for (const auto& [child, font] : children_)
    SendMessageW(child, WM_SETFONT, reinterpret_cast<WPARAM>(pixels_.Font(font)), TRUE);
  LayoutNow();
}

bool ToolWindow::DialogMessage(MSG& msg) {
  return Holds(msg.hwnd) && IsDialogMessageW(hwnd_, &msg);
}

ScaledFrame ToolWindow::Frame() const {
  RECT frame;
  GetWindowRect(hwnd_, &frame);
  return {PlaceOf(frame), pixels_.Dpi()};
}

SIZE ToolWindow::MinimumFrame() const {
  return pixels_.Frame(usableAt96_, kStyle, kExtendedStyle);
}

Size ToolWindow::Smallest() const {
  const SIZE minimum = MinimumFrame();
  return SmallestToolWindow({minimum.cx, minimum.cy});
}

// At the main window's scale, which the tool window takes when it is made.
ToolWindowSurroundings ToolWindow::Surroundings(const FormView& mainView) const {
  HWND owner = GetWindow(hwnd_, GW_OWNER);
  RECT ownerRect;
  GetWindowRect(owner, &ownerRect);
  const Place ownerFrame = PlaceOf(ownerRect);
  const SIZE preferred = pixels_.Frame(clientAt96_, kStyle, kExtendedStyle), minimum = MinimumFrame();
  ToolWindowSurroundings around{ownerFrame, WorkAreaAt(ownerFrame), {preferred.cx, preferred.cy},
                                {minimum.cx, minimum.cy}, {}, OtherToolWindows(hwnd_, owner)};
  POINT client{0, 0};
  ClientToScreen(owner, &client);
  const Pixels ownerPixels = ScaleOf(owner);  // a window stepped down to fit draws below its monitor's scale
  for (const Place& control : ToolWindowKeepClear(mainView)) {
    RECT onScreen = ownerPixels.Rect(control);
    OffsetRect(&onScreen, client.x, client.y);
    around.keepClear.push_back(PlaceOf(onScreen));
  }
  return around;
}

void ToolWindow::Show(const std::optional<ScaledFrame>& kept, const FormView& mainView) {
  const ToolWindowSurroundings around = Surroundings(mainView);
  const Place place = kept ? ReopenedToolWindowPlace(*kept, pixels_.Dpi(), WorkAreaAt(kept->place), around)
                           : ToolWindowPlace(around);
  SetWindowPos(hwnd_, nullptr, place.left, place.top, place.width, place.height,
               SWP_NOZORDER | SWP_NOACTIVATE);
  LayoutNow();
  ShowWindow(hwnd_, SW_SHOWNOACTIVATE);
}

void ToolWindow::Hide() {
  if (IsWindowVisible(hwnd_)) ShowWindow(hwnd_, SW_HIDE);
}

LRESULT ToolWindow::HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_SIZE:
      Layout({LOWORD(lParam), HIWORD(lParam)});
      return 0;
    case WM_ACTIVATE:
      // Back in the window, the keyboard is where it was, or in the first child; never on the bare window.
      if (LOWORD(wParam) == WA_INACTIVE) {
        if (IsChild(hwnd_, GetFocus())) lastFocus_ = GetFocus();
      } else {
        SetFocus(lastFocus_ && IsWindowEnabled(lastFocus_) ? lastFocus_ : GetNextDlgTabItem(hwnd_, nullptr, FALSE));
        Activated();
      }
      return 0;
    case WM_NEXTDLGCTL: {
      // The dialog keys ask the window itself to move the focus (Tab, a caption's Alt letter), as a
      // dialog box would: to the window given, or to the next (previous) stop of Tab. A field reached so
      // has its text selected.
      HWND target = LOWORD(lParam) ? reinterpret_cast<HWND>(wParam) : GetNextDlgTabItem(hwnd_, GetFocus(), wParam != 0);
      if (!target) return 0;
      SetFocus(target);
      if (SendMessageW(target, WM_GETDLGCODE, 0, 0) & DLGC_HASSETSEL) SendMessageW(target, EM_SETSEL, 0, -1);
      return 0;
    }
    case WM_GETMINMAXINFO: {
      const Size smallest = Smallest();
      reinterpret_cast<MINMAXINFO*>(lParam)->ptMinTrackSize = {smallest.width, smallest.height};
      return 0;
    }
    default:
      return DefWindowProcW(hwnd_, message, wParam, lParam);
  }
}

}  // namespace tarvo::win
