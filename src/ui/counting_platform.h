#pragma once
// The desktop's services as the form uses them: every box and dialog that opens is counted, so that a
// press during which one opened does nothing more (the box took the mouse).

#include <functional>
#include <utility>

#include "ui/platform.h"

namespace tarvo {

class CountingPlatform final : public Platform {
 public:
  explicit CountingPlatform(Platform& platform) : platform_(platform) {}

  int ModalsShown() const { return modals_; }
  // Runs before any box or dialog opens: the window shows itself there, so that the box stands over it
  // and speaks of what it shows.
  void SetBeforeModal(std::function<void()> beforeModal) { beforeModal_ = std::move(beforeModal); }

  void ShowMessage(std::string_view text) override {
    BeforeModal();
    platform_.ShowMessage(text);
  }
  void ShowError(std::string_view text) override {
    BeforeModal();
    platform_.ShowError(text);
  }
  bool AskYesNo(std::string_view text) override {
    BeforeModal();
    return platform_.AskYesNo(text);
  }
  std::optional<std::filesystem::path> ChooseFile(const FileDialogRequest& request) override {
    BeforeModal();
    return platform_.ChooseFile(request);
  }
  std::optional<std::filesystem::path> ChooseFileToSave(const FileDialogRequest& request) override {
    BeforeModal();
    return platform_.ChooseFileToSave(request);
  }
  void ShowAboutBox(AboutBox& box) override {
    BeforeModal();
    platform_.ShowAboutBox(box);
  }
  bool CopyToClipboard(std::string_view text) override { return platform_.CopyToClipboard(text); }
  std::optional<std::string> ClipboardText() override { return platform_.ClipboardText(); }
  bool OpenUrl(std::string_view url) override { return platform_.OpenUrl(url); }
  void Beep() override { platform_.Beep(); }
  CodePage HandOverCodePage() override { return platform_.HandOverCodePage(); }

 private:
  void BeforeModal() {
    ++modals_;
    if (beforeModal_) beforeModal_();
  }

  Platform& platform_;
  int modals_ = 0;
  std::function<void()> beforeModal_;
};

}  // namespace tarvo
