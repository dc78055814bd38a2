#pragma once
// The desktop's services as the form uses them: every box and dialog that opens is counted, so that a
// press during which one opened does nothing more (the box took the mouse).

#include "ui/platform.h"

namespace tarvo {

class CountingPlatform final : public Platform {
 public:
  explicit CountingPlatform(Platform& platform) : platform_(platform) {}

  int ModalsShown() const { return modals_; }

  void ShowMessage(std::string_view text) override {
    ++modals_;
    platform_.ShowMessage(text);
  }
  void ShowError(std::string_view text) override {
    ++modals_;
    platform_.ShowError(text);
  }
  bool AskYesNo(std::string_view text) override {
    ++modals_;
    return platform_.AskYesNo(text);
  }
  std::optional<std::filesystem::path> ChooseFile(const FileDialogRequest& request) override {
    ++modals_;
    return platform_.ChooseFile(request);
  }
  void ShowAboutBox(AboutBox& box) override {
    ++modals_;
    platform_.ShowAboutBox(box);
  }
  bool CopyToClipboard(std::string_view text) override { return platform_.CopyToClipboard(text); }
  bool OpenUrl(std::string_view url) override { return platform_.OpenUrl(url); }
  void Beep() override { platform_.Beep(); }
  CodePage HandOverCodePage() override { return platform_.HandOverCodePage(); }

 private:
  Platform& platform_;
  int modals_ = 0;
};

}  // namespace tarvo
