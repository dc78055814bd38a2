#pragma once
// A platform for form-model tests: records every call and answers dialogs from a script.

#include <deque>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "coding/errors.h"
#include "ui/about_box.h"
#include "ui/platform.h"

namespace tarvo::testing {

class FakePlatform : public Platform {
 public:
  void ShowMessage(std::string_view text) override { messages.emplace_back(text); }
  void ShowError(std::string_view text) override { errors.emplace_back(text); }
  std::optional<std::filesystem::path> ChooseFile(const FileDialogRequest& request) override {
    dialogs.push_back(request);
    if (dialogAnswers.empty()) return std::nullopt;
    auto answer = dialogAnswers.front();
    dialogAnswers.pop_front();
    return answer;
  }
  void CopyToClipboard(std::string_view text) override { clipboard = std::string(text); }
  bool OpenUrl(std::string_view url) override {
    openedUrls.emplace_back(url);
    return urlsOpen;
  }
  void Beep() override { ++beeps; }
  void ShowAboutBox(AboutBox& box) override {
    aboutShowings.push_back({box.caption, box.ProductName.Text(), box.Version.Text(), box.Comments.Text(),
                             box.CiaURL1.Text(), box.CiaURL1.url, box.CiaURL2.Text(), box.CiaURL2.url,
                             box.Label3.Text()});
  }
  std::optional<std::string> ReadSetting(std::string_view section, std::string_view key) override {
    const auto found = settings.find(std::string(section) + "/" + std::string(key));
    if (found == settings.end()) return std::nullopt;
    return found->second;
  }
  void WriteSettings(std::string_view section,
                     const std::vector<std::pair<std::string, std::string>>& values) override {
    if (settingsReadOnly) throw FileError("Cannot write the settings file \"Tarvo.ini\"");
    for (const auto& [key, value] : values) settings[std::string(section) + "/" + key] = value;
  }

  std::vector<std::string> messages, errors, openedUrls;
  std::vector<FileDialogRequest> dialogs;
  std::deque<std::optional<std::filesystem::path>> dialogAnswers;
  std::optional<std::string> clipboard;
  bool urlsOpen = true;
  int beeps = 0;
  std::vector<std::vector<std::string>> aboutShowings;
  std::map<std::string, std::string> settings;
  bool settingsReadOnly = false;
};

}  // namespace tarvo::testing
