#include "win/tool_window.h"

#include <vector>

#include "ui/tool_placement.h"

namespace tarvo::win {

namespace {

constexpr wchar_t kClassName[] = L"TarvoToolWindow";
constexpr DWORD kStyle = WS_POPUP | WS_CAPTION | WS_SYSMENU | WS_THICKFRAME;
constexpr DWORD kExtendedStyle = WS_EX_TOOLWINDOW;

Place PlaceOf(const RECT& rect) {
  return {rect.left, rect.top, rect.right - rect.left, rect.bottom - rect.top};
}

// The outer frames of the other shown tool windows of the same owner.
std::vector<Place> OtherToolWindows(HWND self, HWND owner) {
  struct Search {
    HWND self, owner;
    std::vector<Place> found;
  } search{self, owner, {}};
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

ToolWindow::ToolWindow(HWND owner, const std::wstring& title, SIZE client) : clientAt96_(client) {
  Create(kClassName, kStyle, kExtendedStyle, title, client, owner);
}

HWND ToolWindow::AddChild(const wchar_t* windowClass, const std::wstring& text, DWORD style,
                          DWORD extendedStyle, int id) {
  HWND child = CreateWindowExW(
      extendedStyle, windowClass, text.c_str(), WS_CHILD | WS_VISIBLE | WS_TABSTOP | style, 0, 0, 0, 0, hwnd_,
      reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)), GetModuleHandleW(nullptr), nullptr);
  SendMessageW(child, WM_SETFONT, reinterpret_cast<WPARAM>(pixels_.Font(FontSpec{})), FALSE);
  return child;
}

void ToolWindow::LayoutNow() {
  RECT client;
  GetClientRect(hwnd_, &client);
  Layout({client.right, client.bottom});
}

void ToolWindow::Rescaled() {
  for (HWND child = GetWindow(hwnd_, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT))
    SendMessageW(child, WM_SETFONT, reinterpret_cast<WPARAM>(pixels_.Font(FontSpec{})), TRUE);
  LayoutNow();
}

bool ToolWindow::DialogMessage(MSG& msg) {
  return Holds(msg.hwnd) && IsDialogMessageW(hwnd_, &msg);
}

void ToolWindow::Show() {
  if (IsWindowVisible(hwnd_)) return;
  if (!placed_) {
    LayoutNow();
    HWND owner = GetWindow(hwnd_, GW_OWNER);
    RECT ownerFrame, mine;
    GetWindowRect(owner, &ownerFrame);
    GetWindowRect(hwnd_, &mine);
    MONITORINFO monitor{};
    monitor.cbSize = sizeof monitor;
    GetMonitorInfoW(MonitorFromWindow(owner, MONITOR_DEFAULTTONEAREST), &monitor);
    const std::vector<Place> others = OtherToolWindows(hwnd_, owner);
    const Place place = ToolWindowPlace(PlaceOf(ownerFrame), PlaceOf(monitor.rcWork), mine.right - mine.left,
                                        mine.bottom - mine.top, others);
    SetWindowPos(hwnd_, nullptr, place.left, place.top, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
    placed_ = true;
  }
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
    case WM_GETMINMAXINFO: {  // never smaller than half its first size
      const SIZE smallest = pixels_.Frame({clientAt96_.cx / 2, clientAt96_.cy / 2}, kStyle, kExtendedStyle);
      reinterpret_cast<MINMAXINFO*>(lParam)->ptMinTrackSize = {smallest.cx, smallest.cy};
      return 0;
    }
    default:
      return DefWindowProcW(hwnd_, message, wParam, lParam);
  }
}

}  // namespace tarvo::win
