#include "win/top_level_window.h"

#include "ui/system_colors.h"
#include "win/control_set.h"
#include "win/high_contrast.h"

namespace tarvo::win {

TopLevelWindow::~TopLevelWindow() {
  if (IsWindow(hwnd_)) DestroyWindow(hwnd_);
}

void TopLevelWindow::Create(const wchar_t* className, DWORD style, DWORD extendedStyle,
                            const std::wstring& title, SIZE clientAt96, HWND owner) {
  WNDCLASSEXW windowClass{};
  windowClass.cbSize = sizeof windowClass;
  windowClass.lpfnWndProc = &TopLevelWindow::Proc;
  windowClass.hInstance = GetModuleHandleW(nullptr);
  windowClass.hCursor = LoadCursorW(nullptr, IDC_ARROW);
  windowClass.hbrBackground = ControlSet::BrushOf(colors::kWindow);
  windowClass.lpszClassName = className;
  RegisterClassExW(&windowClass);  // a second registration of the same name fails harmlessly

  // An owned window opens on its owner's monitor at its owner's scale, the main window on the primary one.
  const Pixels start = owner ? ScaleOf(owner) : Pixels::ForWindow(nullptr);
  HMONITOR monitor = owner ? MonitorFromWindow(owner, MONITOR_DEFAULTTONEAREST)
                           : MonitorFromPoint({0, 0}, MONITOR_DEFAULTTOPRIMARY);
  pixels_ = Pixels::Fitting(start, clientAt96, style, extendedStyle, monitor);
  const SIZE frame = pixels_.Frame(clientAt96, style, extendedStyle);
  hwnd_ = CreateWindowExW(extendedStyle, className, title.c_str(), style, CW_USEDEFAULT, CW_USEDEFAULT,
                          frame.cx, frame.cy, owner, nullptr, GetModuleHandleW(nullptr), this);
  if (const Pixels actual = Pixels::ForWindow(hwnd_); !owner && actual != start) {
    pixels_ = Pixels::Fitting(actual, clientAt96, style, extendedStyle,
                              MonitorFromWindow(hwnd_, MONITOR_DEFAULTTONEAREST));
    const SIZE scaled = pixels_.Frame(clientAt96, style, extendedStyle);
    SetWindowPos(hwnd_, nullptr, 0, 0, scaled.cx, scaled.cy, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
  }
}

Pixels TopLevelWindow::ScaleOf(HWND window) {
  if (GetClassLongPtrW(window, GCLP_WNDPROC) == reinterpret_cast<ULONG_PTR>(&TopLevelWindow::Proc))
    if (const auto* self = reinterpret_cast<const TopLevelWindow*>(GetWindowLongPtrW(window, GWLP_USERDATA)))
      return self->pixels_;
  return Pixels::ForWindow(window);
}

void TopLevelWindow::FollowDpi(int monitorDpi, const RECT& suggested) {
  // The client area as it is (the user may have sized a tool window), back at 96 dpi: exact at 96 dpi
  // and above, where each pixel at 96 dpi is at least one on the screen.
  RECT client;
  GetClientRect(hwnd_, &client);
  const SIZE clientAt96{MulDiv(client.right, kBaseDpi, pixels_.Dpi()),
                        MulDiv(client.bottom, kBaseDpi, pixels_.Dpi())};
  const auto style = static_cast<DWORD>(GetWindowLongW(hwnd_, GWL_STYLE));
  const auto extendedStyle = static_cast<DWORD>(GetWindowLongW(hwnd_, GWL_EXSTYLE));
  pixels_ = Pixels::Fitting(Pixels(monitorDpi), clientAt96, style, extendedStyle,
                            MonitorFromRect(&suggested, MONITOR_DEFAULTTONEAREST));
  const SIZE frame = pixels_.Frame(clientAt96, style, extendedStyle);
  SetWindowPos(hwnd_, nullptr, suggested.left, suggested.top, frame.cx, frame.cy,
               SWP_NOZORDER | SWP_NOACTIVATE);
  Rescaled();
}

LRESULT CALLBACK TopLevelWindow::Proc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_NCCREATE) {
    auto* self = static_cast<TopLevelWindow*>(reinterpret_cast<CREATESTRUCTW*>(lParam)->lpCreateParams);
    SetWindowLongPtrW(hwnd, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(self));
  }
  auto* self = reinterpret_cast<TopLevelWindow*>(GetWindowLongPtrW(hwnd, GWLP_USERDATA));
  if (!self || !self->hwnd_) return DefWindowProcW(hwnd, message, wParam, lParam);
  switch (message) {
    case WM_DPICHANGED:  // moved to a monitor of another scale, or the scale was changed
      self->FollowDpi(HIWORD(wParam), *reinterpret_cast<const RECT*>(lParam));
      return 0;
    case WM_ERASEBKGND: {  // in the window colour of the theme as it is now
      RECT client;
      GetClientRect(hwnd, &client);
      FillRect(reinterpret_cast<HDC>(wParam), &client, ControlSet::BrushOf(WindowColor(HighContrastColors())));
      return 1;
    }
    case WM_SYSCOLORCHANGE:
    case WM_SETTINGCHANGE:  // high contrast may have been switched on or off
      RereadHighContrast();
      if (message == WM_SYSCOLORCHANGE)  // the common controls take the new colours too
        EnumChildWindows(
            hwnd, [](HWND child, LPARAM) { return SendMessageW(child, WM_SYSCOLORCHANGE, 0, 0), TRUE; }, 0);
      RedrawWindow(hwnd, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_FRAME | RDW_ALLCHILDREN);
      break;
    default:
      break;
  }
  return self->HandleMessage(message, wParam, lParam);
}

}  // namespace tarvo::win
