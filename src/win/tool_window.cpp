#include "win/tool_window.h"

#include "ui/tool_placement.h"
#include "win/pixels.h"

namespace tarvo::win {

namespace {

constexpr wchar_t kClassName[] = L"TarvoToolWindow";
constexpr DWORD kStyle = WS_POPUP | WS_CAPTION | WS_SYSMENU;
constexpr DWORD kExtendedStyle = WS_EX_TOOLWINDOW;

}  // namespace

ToolWindow::ToolWindow(HWND owner, const std::wstring& title, int clientWidth, int clientHeight) {
  Create(kClassName, kStyle, kExtendedStyle, title, {clientWidth, clientHeight}, owner);
}

HWND ToolWindow::AddChild(const wchar_t* windowClass, const std::wstring& text, DWORD style, DWORD extendedStyle,
                          RECT place, int id) {
  HWND child = CreateWindowExW(extendedStyle, windowClass, text.c_str(), WS_CHILD | WS_VISIBLE | WS_TABSTOP | style,
                               place.left, place.top, place.right, place.bottom, hwnd_,
                               reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)), GetModuleHandleW(nullptr), nullptr);
  SendMessageW(child, WM_SETFONT, reinterpret_cast<WPARAM>(Pixels().Font(FontSpec{})), FALSE);
  return child;
}

bool ToolWindow::DialogMessage(MSG& msg) {
  return IsWindowVisible(hwnd_) && (msg.hwnd == hwnd_ || IsChild(hwnd_, msg.hwnd)) && IsDialogMessageW(hwnd_, &msg);
}

void ToolWindow::Show() {
  if (IsWindowVisible(hwnd_)) return;
  if (!placed_) {
    HWND ownerWindow = GetWindow(hwnd_, GW_OWNER);
    RECT owner, mine;
    GetWindowRect(ownerWindow, &owner);
    GetWindowRect(hwnd_, &mine);
    MONITORINFO monitor{};
    monitor.cbSize = sizeof monitor;
    GetMonitorInfoW(MonitorFromWindow(ownerWindow, MONITOR_DEFAULTTONEAREST), &monitor);
    const RECT& work = monitor.rcWork;
    const Place place = ToolWindowPlace({owner.left, owner.top, owner.right - owner.left, owner.bottom - owner.top},
                                        {work.left, work.top, work.right - work.left, work.bottom - work.top},
                                        mine.right - mine.left, mine.bottom - mine.top);
    SetWindowPos(hwnd_, nullptr, place.left, place.top, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
    placed_ = true;
  }
  ShowWindow(hwnd_, SW_SHOW);
}

void ToolWindow::Hide() {
  if (IsWindowVisible(hwnd_)) ShowWindow(hwnd_, SW_HIDE);
}

}  // namespace tarvo::win
