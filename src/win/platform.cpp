#include "win/platform.h"

#include <commdlg.h>
#include <objbase.h>

#include "texts/texts.h"
#include "win/clipboard.h"
#include "win/system_function.h"
#include "win/text_conversion.h"

namespace tarvo::win {

namespace {

// COM and the shell serve only a link: their DLLs load with the first link, not with the program.
using CoInitializeExFunction = HRESULT(WINAPI*)(void*, DWORD);
using CoUninitializeFunction = void(WINAPI*)();
using ShellExecuteFunction = HINSTANCE(WINAPI*)(HWND, const wchar_t*, const wchar_t*, const wchar_t*,
                                               const wchar_t*, int);

}  // namespace

WinPlatform::~WinPlatform() {
  if (!comInitialized_) return;
  if (const auto uninitialize = SystemFunction<CoUninitializeFunction>(L"ole32.dll", "CoUninitialize"))
    uninitialize();
}

// A box or dialog belongs to the window with the keyboard, a tool window or the main window, and gives
// the keyboard back to it when it closes: the system, or the window manager, would give it to the main
// window.
template <class Show>
auto WinPlatform::Modal(int cancelAnswer, Show show) {
  HWND active = GetActiveWindow();
  HWND owner = active && GetWindow(active, GW_OWNER) == mainWindow_ ? active : mainWindow_;
  const auto answer = [&] {
    ModalBoxes::Scope modal(modals_, owner, cancelAnswer);
    return show(owner);
  }();
  if (owner != mainWindow_ && IsWindowVisible(owner)) SetForegroundWindow(owner);
  return answer;
}

int WinPlatform::Box(std::string_view text, UINT buttonsAndIcon, int cancelAnswer) {
  return Modal(cancelAnswer, [&](HWND owner) {
    return MessageBoxW(owner, ToWide(text).c_str(), applicationTitle_.c_str(), buttonsAndIcon);
  });
}

void WinPlatform::ShowMessage(std::string_view text) {
  Box(text, MB_OK, IDOK);
}

void WinPlatform::ShowError(std::string_view text) {
  Box(text, MB_OK | MB_ICONERROR, IDOK);
}

bool WinPlatform::AskYesNo(std::string_view text) {
  return Box(text, MB_YESNO | MB_ICONWARNING | MB_DEFBUTTON2, IDNO) == IDYES;
}

std::optional<std::filesystem::path> WinPlatform::ChooseFile(const FileDialogRequest& request) {
  return FileDialog(request, false);
}

std::optional<std::filesystem::path> WinPlatform::ChooseFileToSave(const FileDialogRequest& request) {
  return FileDialog(request, true);
}

std::optional<std::filesystem::path> WinPlatform::FileDialog(const FileDialogRequest& request, bool save) {
  // "description|pattern" becomes the dialog's "description\0pattern\0\0".
  std::wstring filter = ToWide(request.filter);
  for (wchar_t& c : filter)
    if (c == L'|') c = L'\0';
  filter.append(2, L'\0');
  const std::wstring title = ToWide(request.title);
  const std::wstring folder = request.initialFolder.wstring();
  // A saved file gets the filter's extension when the user types none ("*.tvr": "tvr").
  const std::wstring pattern = filter.substr(filter.find(L'\0') + 1);
  const std::wstring extension = pattern.starts_with(L"*.") ? pattern.substr(2, pattern.find(L'\0') - 2) : L"";
  std::wstring file = request.lastChosen.wstring();
  file.resize(32768, L'\0');

  OPENFILENAMEW dialog{};
  dialog.lStructSize = sizeof dialog;
  dialog.lpstrFilter = filter.c_str();
  dialog.lpstrFile = file.data();
  dialog.nMaxFile = static_cast<DWORD>(file.size());
  dialog.lpstrInitialDir = folder.c_str();
  dialog.lpstrTitle = title.c_str();
  // An open dialog takes a missing file, reported after it; a save dialog asks before replacing one.
  dialog.Flags = OFN_PATHMUSTEXIST | OFN_HIDEREADONLY | OFN_NOCHANGEDIR | (save ? OFN_OVERWRITEPROMPT : 0);
  if (save && !extension.empty()) dialog.lpstrDefExt = extension.c_str();
  // The dialog's DLL (and the printing DLLs it brings) is loaded when a file is first chosen.
  using FileDialogFunction = BOOL(WINAPI*)(OPENFILENAMEW*);
  static const auto getOpenFileName = SystemFunction<FileDialogFunction>(L"comdlg32.dll", "GetOpenFileNameW");
  static const auto getSaveFileName = SystemFunction<FileDialogFunction>(L"comdlg32.dll", "GetSaveFileNameW");
  const auto run = save ? getSaveFileName : getOpenFileName;
  if (!run) return std::nullopt;
  const bool chosen = Modal(IDCANCEL, [&](HWND owner) {
    dialog.hwndOwner = owner;
    return run(&dialog) != FALSE;
  });
  if (!chosen) return std::nullopt;
  return std::filesystem::path(file.c_str());
}

bool WinPlatform::CopyToClipboard(std::string_view text) {
  // The 8-bit text in the edition's code page, for programs that read CF_TEXT.
  return PutTextOnClipboard(mainWindow_, ToWide(text), text);
}

std::optional<std::string> WinPlatform::ClipboardText() {
  const std::optional<std::wstring> text = TextOnClipboard(mainWindow_);
  if (!text) return std::nullopt;
  return FromWide(*text);
}

bool WinPlatform::OpenUrl(std::string_view url) {
  // ShellExecuteW may hand a link to a shell extension that needs COM on this thread: it starts with the
  // first link, not with the program.
  if (!comTried_) {
    comTried_ = true;
    const auto initialize = SystemFunction<CoInitializeExFunction>(L"ole32.dll", "CoInitializeEx");
    comInitialized_ =
        initialize && SUCCEEDED(initialize(nullptr, COINIT_APARTMENTTHREADED | COINIT_DISABLE_OLE1DDE));
  }
  const auto shellExecute = SystemFunction<ShellExecuteFunction>(L"shell32.dll", "ShellExecuteW");
  if (!shellExecute) return false;
  const auto result = reinterpret_cast<INT_PTR>(
      shellExecute(mainWindow_, L"open", ToWide(url).c_str(), nullptr, nullptr, SW_SHOWNORMAL));
  return result > 32;
}

// The diagnostic program reads the file in the system's ANSI code page. One the core has no table of
// keeps the edition's, as its texts are.
CodePage WinPlatform::HandOverCodePage() {
  return CoreCodePage(GetACP()).value_or(CurrentEdition().codePage);
}

void WinPlatform::Beep() {
  MessageBeep(MB_OK);
}

void WinPlatform::ShowAboutBox(AboutBox& box) {
  if (!aboutWindow_) aboutWindow_ = std::make_unique<AboutWindow>(box, mainWindow_);
  ModalBoxes::Scope modal(modals_, mainWindow_, IDCANCEL);
  aboutWindow_->ShowModal();
}

}  // namespace tarvo::win
