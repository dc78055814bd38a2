#include "win/top_level_window.h"

#include "win/control_set.h"

namespace tarvo::win {

TopLevelWindow::~TopLevelWindow() {
  if (IsWindow(hwnd_)) DestroyWindow(hwnd_);
}

void TopLevelWindow::Create(const wchar_t* className, DWORD style, DWORD extendedStyle, const std::wstring& title,
                            SIZE clientSize, HWND owner) {
  WNDCLASSEXW windowClass{};
  windowClass.cbSize = sizeof windowClass;
  windowClass.lpfnWndProc = &TopLevelWindow::Proc;
  windowClass.hInstance = GetModuleHandleW(nullptr);
  windowClass.hCursor = LoadCursorW(nullptr, IDC_ARROW);
  windowClass.hbrBackground = ControlSet::BrushOf(colors::kWindow);
  windowClass.lpszClassName = className;
  RegisterClassExW(&windowClass);  // a second registration of the same name fails harmlessly

  RECT frame{0, 0, clientSize.cx, clientSize.cy};
  AdjustWindowRectEx(&frame, style, FALSE, extendedStyle);
  hwnd_ = CreateWindowExW(extendedStyle, className, title.c_str(), style, CW_USEDEFAULT, CW_USEDEFAULT,
                          frame.right - frame.left, frame.bottom - frame.top, owner, nullptr,
                          GetModuleHandleW(nullptr), this);
}

LRESULT CALLBACK TopLevelWindow::Proc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_NCCREATE) {
    auto* self = static_cast<TopLevelWindow*>(reinterpret_cast<CREATESTRUCTW*>(lParam)->lpCreateParams);
    SetWindowLongPtrW(hwnd, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(self));
  }
  auto* self = reinterpret_cast<TopLevelWindow*>(GetWindowLongPtrW(hwnd, GWLP_USERDATA));
  return self && self->hwnd_ ? self->HandleMessage(message, wParam, lParam)
                             : DefWindowProcW(hwnd, message, wParam, lParam);
}

}  // namespace tarvo::win
