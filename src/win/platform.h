#pragma once
// The desktop's side of the window on Windows: message boxes, the file-open dialog, the clipboard,
// links and the about box.

#include <windows.h>

#include <memory>
#include <string>

#include "ui/platform.h"
#include "win/about_window.h"
#include "win/modal_boxes.h"

namespace tarvo::win {

class WinPlatform : public Platform {
 public:
  explicit WinPlatform(std::wstring applicationTitle) : applicationTitle_(std::move(applicationTitle)) {}
  WinPlatform(const WinPlatform&) = delete;
  WinPlatform& operator=(const WinPlatform&) = delete;
  ~WinPlatform() override;

  // The boxes this platform opens; a stop request closes them.
  ModalBoxes& Modals() { return modals_; }

  // The main window, or the tool window of it that has the keyboard, owns the dialogs.
  void Attach(HWND mainWindow) { mainWindow_ = mainWindow; }

  void ShowMessage(std::string_view text) override;
  void ShowError(std::string_view text) override;
  bool AskYesNo(std::string_view text) override;
  std::optional<std::filesystem::path> ChooseFile(const FileDialogRequest& request) override;
  std::optional<std::filesystem::path> ChooseFileToSave(const FileDialogRequest& request) override;
  bool CopyToClipboard(std::string_view text) override;
  std::optional<std::string> ClipboardText() override;
  bool OpenUrl(std::string_view url) override;
  void Beep() override;
  void ShowAboutBox(AboutBox& box) override;
  CodePage HandOverCodePage() override;

 private:
  // Shows a box or dialog, show(owner), over the window with the keyboard, which has it again after;
  // while it is open, the stop request closes it with the cancelAnswer command.
  template <class Show>
  auto Modal(int cancelAnswer, Show show);
  // A message box; a box closed by the stop request answers cancelAnswer.
  int Box(std::string_view text, UINT buttonsAndIcon, int cancelAnswer);
  // The open or save dialog for the request.
  std::optional<std::filesystem::path> FileDialog(const FileDialogRequest& request, bool save);

  std::wstring applicationTitle_;
  HWND mainWindow_ = nullptr;
  ModalBoxes modals_;
  std::unique_ptr<AboutWindow> aboutWindow_;  // made at its first showing
  bool comTried_ = false, comInitialized_ = false;
};

}  // namespace tarvo::win
