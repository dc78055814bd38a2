/*
 * Makes a window from a client size given at 96 dpi and routes its messages to the C++ object
 * behind it. Create passes the object's pointer to Windows, Proc stores it with the window at
 * WM_NCCREATE, and later messages find the object there. A change of scale is handled here before
 * Rescaled lets the derived class adapt.
 */
#include "win/top_level_window.h"

#include "win/control_set.h"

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

  // An owned window opens on its owner's monitor, the main window on the primary one.
  pixels_ = owner ? Pixels::ForWindow(owner) : Pixels::ForWindow(nullptr);
  const SIZE frame = pixels_.Frame(clientAt96, style, extendedStyle);
  hwnd_ = CreateWindowExW(extendedStyle, className, title.c_str(), style, CW_USEDEFAULT, CW_USEDEFAULT,
                          frame.cx, frame.cy, owner, nullptr, GetModuleHandleW(nullptr), this);
  // The first scale was an assumption made before the window existed. If its monitor differs, the
  // frame is computed again from the 96 dpi size, not from the scaled one, so no rounding adds up.
  if (const Pixels actual = Pixels::ForWindow(hwnd_); actual != pixels_) {
    pixels_ = actual;
    const SIZE scaled = pixels_.Frame(clientAt96, style, extendedStyle);
    SetWindowPos(hwnd_, nullptr, 0, 0, scaled.cx, scaled.cy, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
  }
}

LRESULT CALLBACK TopLevelWindow::Proc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_NCCREATE) {
    auto* self = static_cast<TopLevelWindow*>(reinterpret_cast<CREATESTRUCTW*>(lParam)->lpCreateParams);
    SetWindowLongPtrW(hwnd, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(self));
  }
  auto* self = reinterpret_cast<TopLevelWindow*>(GetWindowLongPtrW(hwnd, GWLP_USERDATA));
  // There is no object before WM_NCCREATE, and hwnd_ stays null until CreateWindowExW returns.
  // HandleMessage can therefore rely on hwnd_.
  if (!self || !self->hwnd_) return DefWindowProcW(hwnd, message, wParam, lParam);
  if (message == WM_DPICHANGED) {  // moved to a monitor of another scale, or the scale was changed
    // The high word is the new dpi, for example 144 at 150 percent. It must be stored before
    // SetWindowPos, which can send WM_SIZE to code that reads pixels_.
    self->pixels_ = Pixels(HIWORD(wParam));
    const RECT* suggested = reinterpret_cast<const RECT*>(lParam);
    SetWindowPos(hwnd, nullptr, suggested->left, suggested->top, suggested->right - suggested->left,
                 suggested->bottom - suggested->top, SWP_NOZORDER | SWP_NOACTIVATE);
    self->Rescaled();
    return 0;
  }
  return self->HandleMessage(message, wParam, lParam);
}

}  // namespace tarvo::win
