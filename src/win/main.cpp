// Tarvo for Windows: reads and changes the coding of a vehicle control module.
#include <windows.h>
// The system headers below need windows.h first.
#include <commctrl.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "handover/program_settings.h"
#include "ui/main_form.h"
#include "win/main_window.h"
#include "win/platform.h"
#include "win/text_conversion.h"

namespace {

// The program folder is the executable's folder, never the working folder.
std::filesystem::path ProgramFolder() {
  std::wstring path(MAX_PATH, L'\0');
  for (;;) {
    const DWORD length = GetModuleFileNameW(nullptr, path.data(), static_cast<DWORD>(path.size()));
    if (length < path.size()) {
      path.resize(length);
      break;
    }
    path.resize(path.size() * 2);
  }
  return std::filesystem::path(path).parent_path();
}

// Arguments 1 … n of the command line, in UTF-8: every character as received. The C runtime has split
// the line already; the shell's splitter would load the shell's DLLs at every start.
std::vector<std::string> Arguments() {
  std::vector<std::string> args;
  for (int i = 1; i < __argc; ++i) args.push_back(tarvo::win::Utf8FromWide(__wargv[i]));
  return args;
}

}  // namespace

int WINAPI wWinMain(HINSTANCE, HINSTANCE, PWSTR, int) {
  INITCOMMONCONTROLSEX controls{sizeof controls, ICC_STANDARD_CLASSES | ICC_LISTVIEW_CLASSES};
  InitCommonControlsEx(&controls);

  const std::filesystem::path folder = ProgramFolder();
  tarvo::ApplyLanguageSetting(folder);  // before any text is converted or shown
  tarvo::win::WinPlatform platform(tarvo::win::ToWide(tarvo::MainForm::kApplicationTitle));
  tarvo::MainForm form(platform, folder);
  tarvo::win::MainWindow window(form, platform.Modals());
  platform.Attach(window.Handle());
  form.AttachWindow(window);
  form.Start(Arguments());

  MSG msg;
  while (GetMessageW(&msg, nullptr, 0, 0) > 0) {
    if (window.Preview(msg)) continue;
    // Enter and Escape make no character: a single-line field would only beep at them.
    if (!(msg.message == WM_KEYDOWN && (msg.wParam == VK_RETURN || msg.wParam == VK_ESCAPE)))
      TranslateMessage(&msg);
    DispatchMessageW(&msg);
  }
  return static_cast<int>(msg.wParam);
}
