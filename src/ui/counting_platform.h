#pragma once
// The desktop's services as the form uses them: every box and dialog that opens is counted, so that a
// press during which one opened does nothing more (the box took the mouse); after the stop request
// none opens, and none answers.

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

  // The diagnostic program asked for the stop: from now on no box opens, and the one open now, which
  // its front end closes, answers nothing: a question No, a dialog no file.
  void Stop() { stopped_ = true; }

  void ShowMessage(std::string_view text) override {
    if (Opens()) platform_.ShowMessage(text);
  }
  void ShowError(std::string_view text) override {
    if (Opens()) platform_.ShowError(text);
  }
  bool AskYesNo(std::string_view text) override { return Opens() && platform_.AskYesNo(text) && !stopped_; }
  std::optional<std::filesystem::path> ChooseFile(const FileDialogRequest& request) override {
    if (!Opens()) return std::nullopt;
    return UnlessStopped(platform_.ChooseFile(request));
  }
  std::optional<std::filesystem::path> ChooseFileToSave(const FileDialogRequest& request) override {
    if (!Opens()) return std::nullopt;
    return UnlessStopped(platform_.ChooseFileToSave(request));
  }
  void ShowAboutBox(AboutBox& box) override {
    if (Opens()) platform_.ShowAboutBox(box);
  }
  bool CopyToClipboard(std::string_view text) override { return platform_.CopyToClipboard(text); }
  std::optional<std::string> ClipboardText() override { return platform_.ClipboardText(); }
  bool OpenUrl(std::string_view url) override { return platform_.OpenUrl(url); }
  void Beep() override { platform_.Beep(); }
  CodePage HandOverCodePage() override { return platform_.HandOverCodePage(); }

 private:
  // False after the stop; otherwise the box is counted and the window shown first.
  bool Opens() {
    if (stopped_) return false;
    ++modals_;
    if (beforeModal_) beforeModal_();
    return true;
  }
  std::optional<std::filesystem::path> UnlessStopped(std::optional<std::filesystem::path> chosen) const {
    return stopped_ ? std::nullopt : chosen;
  }

  Platform& platform_;
  int modals_ = 0;
  std::function<void()> beforeModal_;
  bool stopped_ = false;
};

}  // namespace tarvo
