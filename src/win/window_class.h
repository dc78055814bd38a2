#pragma once
// What every window of the front end does alike: a window class in the window colour, and finding
// the object that made a window (the last argument of its CreateWindowEx) from its procedure.

#include <windows.h>

namespace tarvo::win {

// Registers the class once; a second registration of the same name fails harmlessly.
void RegisterWindowClass(const wchar_t* name, WNDPROC procedure);

// The object that made hwnd; nullptr for the few messages before WM_NCCREATE.
template <class Owner>
Owner* OwnerOf(HWND hwnd, UINT message, LPARAM lParam) {
  if (message == WM_NCCREATE) {
    auto* owner = static_cast<Owner*>(reinterpret_cast<CREATESTRUCTW*>(lParam)->lpCreateParams);
    SetWindowLongPtrW(hwnd, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(owner));
  }
  return reinterpret_cast<Owner*>(GetWindowLongPtrW(hwnd, GWLP_USERDATA));
}

}  // namespace tarvo::win
