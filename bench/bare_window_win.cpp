// A bare window of the Windows API with the client size and frame of Tarvo's main window and nothing
// in it: what any such window costs to start, to compare Tarvo's start-up with (under Wine here).
#include <windows.h>

namespace {

LRESULT CALLBACK Proc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_DESTROY) {
    PostQuitMessage(0);
    return 0;
  }
  return DefWindowProcW(hwnd, message, wParam, lParam);
}

}  // namespace

int WINAPI wWinMain(HINSTANCE instance, HINSTANCE, PWSTR, int) {
  WNDCLASSEXW windowClass{};
  windowClass.cbSize = sizeof windowClass;
  windowClass.lpfnWndProc = Proc;
  windowClass.hInstance = instance;
  windowClass.hCursor = LoadCursorW(nullptr, IDC_ARROW);
  windowClass.hbrBackground = CreateSolidBrush(RGB(205, 224, 226));
  windowClass.lpszClassName = L"BareWindow";
  RegisterClassExW(&windowClass);
  constexpr DWORD kStyle = WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX;
  RECT frame{0, 0, 684, 282};
  AdjustWindowRectEx(&frame, kStyle, FALSE, 0);
  HWND hwnd = CreateWindowExW(0, L"BareWindow", L"Bare window", kStyle, 200, 320, frame.right - frame.left,
                              frame.bottom - frame.top, nullptr, nullptr, instance, nullptr);
  // With --with-text, one label in the window's font: the cost of any text at all (the font system).
  if (wcsstr(GetCommandLineW(), L"--with-text")) {
    HWND label = CreateWindowExW(0, L"STATIC", L"Byte dec:", WS_CHILD | WS_VISIBLE, 10, 10, 100, 13, hwnd, nullptr,
                                 instance, nullptr);
    LOGFONTW log{};
    log.lfHeight = -11;
    log.lfWeight = FW_BOLD;
    lstrcpyW(log.lfFaceName, L"MS Sans Serif");
    SendMessageW(label, WM_SETFONT, reinterpret_cast<WPARAM>(CreateFontIndirectW(&log)), TRUE);
  }
  ShowWindow(hwnd, SW_SHOWNORMAL);
  MSG msg;
  while (GetMessageW(&msg, nullptr, 0, 0) > 0) {
    TranslateMessage(&msg);
    DispatchMessageW(&msg);
  }
  return 0;
}
