#pragma once
// What only the desktop can do for the window: boxes, the file dialog, the clipboard, links. Each front
// end implements it; tests use a fake that records the calls and answers dialogs from a script.

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "texts/code_page.h"

namespace tarvo {

class AboutBox;

struct FileDialogRequest {
  std::string title;   // code page texts
  std::string filter;  // "description|pattern"
  std::filesystem::path initialFolder;
  std::filesystem::path lastChosen;  // empty before the first choice
};

class Platform {
 public:
  virtual ~Platform() = default;

  // Plain message box: no icon, one OK button; waits until the user closes it. Texts in the code page.
  virtual void ShowMessage(std::string_view text) = 0;
  // The standard error box.
  virtual void ShowError(std::string_view text) = 0;
  // A warning with the buttons Yes and No, No the default; true for Yes.
  virtual bool AskYesNo(std::string_view text) = 0;
  // The file-open dialog; nothing when the user cancels.
  virtual std::optional<std::filesystem::path> ChooseFile(const FileDialogRequest& request) = 0;
  // The file-save dialog, which asks before a file is replaced; lastChosen is the name it suggests.
  // Nothing when the user cancels.
  virtual std::optional<std::filesystem::path> ChooseFileToSave(const FileDialogRequest& request) = 0;
  // False when the text could not be put there (another program kept the clipboard).
  virtual bool CopyToClipboard(std::string_view text) = 0;
  // The clipboard's text in the code page; nothing when it holds no text or another program keeps it.
  virtual std::optional<std::string> ClipboardText() = 0;
  // Opens an address with the desktop's default handler; false when that fails.
  virtual bool OpenUrl(std::string_view url) = 0;
  virtual void Beep() = 0;
  // Shows the about box modally and returns when it has been closed.
  virtual void ShowAboutBox(AboutBox& box) = 0;
  // The code page the diagnostic program reads from-lch.txt in.
  virtual CodePage HandOverCodePage() = 0;
};

}  // namespace tarvo
