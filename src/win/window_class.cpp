/*
 * Registers a window class with an arrow cursor, the window colour as background and the caller's
 * procedure; a repeated name leaves the first registration in force.
 */
#include "win/window_class.h"

#include "win/control_set.h"

namespace tarvo::win {

void RegisterWindowClass(const wchar_t* name, WNDPROC procedure) {
  WNDCLASSEXW windowClass{};
  windowClass.cbSize = sizeof windowClass;
  windowClass.lpfnWndProc = procedure;
  windowClass.hInstance = GetModuleHandleW(nullptr);
  windowClass.hCursor = LoadCursorW(nullptr, IDC_ARROW);
  windowClass.hbrBackground = ControlSet::BrushOf(colors::kWindow);
  windowClass.lpszClassName = name;
  RegisterClassExW(&windowClass);
}

}  // namespace tarvo::win
