#pragma once
// The desktop's side of the window: message boxes, the file dialog, the clipboard, links, settings.

#include <QLibraryInfo>
#include <QPointer>
#include <QString>
#include <QTranslator>

#include "qt/about_window.h"
#include "ui/about_box.h"
#include "ui/platform.h"

class QWidget;

namespace tarvo {

class QtPlatform : public Platform {
 public:
  // Qt's own texts (the boxes' buttons, the file dialogs) take the edition's language from Qt's
  // translations in that folder; where it holds none for the edition, they stay English.
  explicit QtPlatform(QString applicationTitle,
                      const QString& qtTranslations = QLibraryInfo::path(QLibraryInfo::TranslationsPath));
  ~QtPlatform() override;

  // The main window: parent of the dialogs.
  void Attach(QWidget* mainWindow) { mainWindow_ = mainWindow; }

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

 protected:
  QWidget* mainWindow() const { return mainWindow_; }

 private:
  // Runs a box or dialog (show takes its owner): it belongs to the window of the program that has the
  // keyboard (a tool window asks its own questions), which gets the keyboard back when it closes.
  template <class Show>
  auto Modal(Show show);

  QString applicationTitle_;
  QTranslator qtTexts_;  // installed while the platform lives
  QWidget* mainWindow_ = nullptr;
  QPointer<AboutWindow> aboutDialog_;  // a child of the main window, which owns it
};

}  // namespace tarvo
