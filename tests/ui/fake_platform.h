#pragma once
// A platform for form-model tests: records every call and answers dialogs from a script.

#include <deque>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "coding/errors.h"
#include "texts/texts.h"
#include "ui/about_box.h"
#include "ui/platform.h"

namespace tarvo::testing {

class FakePlatform : public Platform {
 public:
  void ShowMessage(std::string_view text) override { messages.emplace_back(text); }
  void ShowError(std::string_view text) override {
    errors.emplace_back(text);
    if (whileModal) whileModal();
  }
  bool AskYesNo(std::string_view text) override {
    questions.emplace_back(text);
    if (whileDialogOpen) whileDialogOpen();
    if (answers.empty()) return false;  // the default button
    const bool answer = answers.front();
    answers.pop_front();
    return answer;
  }
  std::optional<std::filesystem::path> ChooseFile(const FileDialogRequest& request) override {
    dialogs.push_back(request);
    if (whileDialogOpen) whileDialogOpen();
    if (dialogAnswers.empty()) return std::nullopt;
    auto answer = dialogAnswers.front();
    dialogAnswers.pop_front();
    return answer;
  }
  // The save dialog answers from the same script as the open dialog; saveDialogs tells the two apart.
  std::optional<std::filesystem::path> ChooseFileToSave(const FileDialogRequest& request) override {
    saveDialogs.push_back(request);
    return ChooseFile(request);
  }
  bool CopyToClipboard(std::string_view text) override {
    if (clipboardHeldElsewhere) return false;
    clipboard = std::string(text);
    return true;
  }
  std::optional<std::string> ClipboardText() override {
    if (clipboardHeldElsewhere) return std::nullopt;
    return clipboard;
  }
  bool OpenUrl(std::string_view url) override {
    openedUrls.emplace_back(url);
    return urlsOpen;
  }
  void Beep() override { ++beeps; }
  CodePage HandOverCodePage() override { return handOverCodePage.value_or(CurrentEdition().codePage); }
  void ShowAboutBox(AboutBox& box) override {
    aboutBox = &box;
    aboutShowings.push_back({box.caption, box.productName.Text(), box.version.Text(), box.comments.Text(),
                             box.makerLink.Text(), box.makerLink.url, box.exampleSiteLink.Text(),
                             box.exampleSiteLink.url, box.versionLabel.Text(), box.keyList.Text()});
    if (whileAboutShown) whileAboutShown(box);
  }

  std::vector<std::string> messages, errors, questions, openedUrls;
  std::deque<bool> answers;
  std::function<void()> whileModal;  // runs while an error box is open, as the window system may
  std::function<void()> whileDialogOpen;  // runs while a question or a file dialog is open
  std::vector<FileDialogRequest> dialogs;  // open and save dialogs, in order
  std::vector<FileDialogRequest> saveDialogs;
  std::deque<std::optional<std::filesystem::path>> dialogAnswers;
  std::optional<std::string> clipboard;
  bool clipboardHeldElsewhere = false;
  bool urlsOpen = true;
  int beeps = 0;
  std::optional<CodePage> handOverCodePage;  // the edition's unless a test sets the system's
  std::vector<std::vector<std::string>> aboutShowings;
  AboutBox* aboutBox = nullptr;                    // the box last shown, for a click on its links
  std::function<void(AboutBox&)> whileAboutShown;  // runs while the about box is open
};

}  // namespace tarvo::testing
