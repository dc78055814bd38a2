#include "win/tool_window.h"

#include <algorithm>

#include "win/control_set.h"
#include "win/window_class.h"

namespace tarvo::win {

namespace {

constexpr wchar_t kClassName[] = L"TarvoToolWindow";
constexpr DWORD kStyle = WS_POPUP | WS_CAPTION | WS_SYSMENU;
constexpr DWORD kExtendedStyle = WS_EX_TOOLWINDOW;

}  // namespace

ToolWindow::ToolWindow(HWND owner, const std::wstring& title, int clientWidth, int clientHeight) {
  RegisterWindowClass(kClassName, &ToolWindow::Proc);

  RECT frame{0, 0, clientWidth, clientHeight};
  AdjustWindowRectEx(&frame, kStyle, FALSE, kExtendedStyle);
  hwnd_ = CreateWindowExW(kExtendedStyle, kClassName, title.c_str(), kStyle, 0, 0, frame.right - frame.left,
                          frame.bottom - frame.top, owner, nullptr, GetModuleHandleW(nullptr), this);
}

ToolWindow::~ToolWindow() {
  if (IsWindow(hwnd_)) DestroyWindow(hwnd_);
}

HWND ToolWindow::AddChild(const wchar_t* windowClass, const std::wstring& text, DWORD style, DWORD extendedStyle,
                          RECT place, int id) {
  HWND child = CreateWindowExW(extendedStyle, windowClass, text.c_str(), WS_CHILD | WS_VISIBLE | WS_TABSTOP | style,
                               place.left, place.top, place.right, place.bottom, hwnd_,
                               reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)), GetModuleHandleW(nullptr), nullptr);
  SendMessageW(child, WM_SETFONT, reinterpret_cast<WPARAM>(ControlSet::FontOf(FontSpec{})), FALSE);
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
    MONITORINFO monitor{sizeof monitor, {}, {}, 0};
    GetMonitorInfoW(MonitorFromWindow(ownerWindow, MONITOR_DEFAULTTONEAREST), &monitor);
    const LONG height = mine.bottom - mine.top;
    const LONG top = owner.bottom + height <= monitor.rcWork.bottom ? owner.bottom
                                                                    : std::max(monitor.rcWork.top, owner.top - height);
    SetWindowPos(hwnd_, nullptr, owner.left, top, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
    placed_ = true;
  }
  ShowWindow(hwnd_, SW_SHOW);
}

void ToolWindow::Hide() {
  if (IsWindowVisible(hwnd_)) ShowWindow(hwnd_, SW_HIDE);
}

LRESULT CALLBACK ToolWindow::Proc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
  auto* self = OwnerOf<ToolWindow>(hwnd, message, lParam);
  return self && self->hwnd_ ? self->Handle(message, wParam, lParam) : DefWindowProcW(hwnd, message, wParam, lParam);
}

}  // namespace tarvo::win
