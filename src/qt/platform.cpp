#include "qt/platform.h"

#include <QApplication>
#include <QClipboard>
#include <QDesktopServices>
#include <QFileDialog>
#include <QKeyEvent>
#include <QMessageBox>
#include <QUrl>

#include "coding/errors.h"
#include "qt/about_window.h"
#include "qt/text_conversion.h"
#include "texts/texts.h"

namespace tarvo {

namespace {

// Ctrl+C copies the box's title and text, as message boxes on Windows do (Qt does it there only), so
// that a message can be pasted into a report.
class MessageBox : public QMessageBox {
 public:
  using QMessageBox::QMessageBox;

 protected:
  void keyPressEvent(QKeyEvent* event) override {
    if (!event->matches(QKeySequence::Copy)) return QMessageBox::keyPressEvent(event);
    const QString rule = QStringLiteral("---------------------------\n");
    QApplication::clipboard()->setText(rule + windowTitle() + '\n' + rule + text() + '\n' + rule);
  }
};

// The dialog for a request: its folder, its filter and the file it starts at.
std::optional<std::filesystem::path> RunFileDialog(QWidget* owner, const FileDialogRequest& request,
                                                   QFileDialog::AcceptMode mode) {
  const QString filter = ToQString(request.filter);
  const qsizetype bar = filter.indexOf('|');
  const QString description = bar < 0 ? filter : filter.left(bar);
  const QString pattern = bar < 0 ? QString() : filter.mid(bar + 1);
  QFileDialog dialog(owner, ToQString(request.title));
  dialog.setDirectory(QString::fromStdU16String(request.initialFolder.u16string()));
  dialog.setNameFilter(description.contains(pattern) ? description : description + " (" + pattern + ")");
  dialog.setFileMode(QFileDialog::AnyFile);  // a typed name that does not exist is reported after the dialog
  dialog.setAcceptMode(mode);
  if (mode == QFileDialog::AcceptSave && pattern.startsWith("*."))
    dialog.setDefaultSuffix(pattern.mid(2));
  if (!request.lastChosen.empty())
    dialog.selectFile(QString::fromStdU16String(request.lastChosen.u16string()));
  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return std::nullopt;
  return std::filesystem::path(dialog.selectedFiles().constFirst().toStdU16String());
}

}  // namespace

QtPlatform::QtPlatform(QString applicationTitle, const QString& qtTranslations)
    : applicationTitle_(std::move(applicationTitle)) {
  const QString edition = QString::fromUtf8(CurrentEdition().name.data(), CurrentEdition().name.size());
  if (qtTexts_.load("qtbase_" + edition, qtTranslations)) QCoreApplication::installTranslator(&qtTexts_);
}

QtPlatform::~QtPlatform() = default;

// The window manager may give the keyboard to the main window as a box over a tool window closes.
template <class Show>
auto QtPlatform::Modal(Show show) {
  QWidget* active = QApplication::activeWindow();
  QWidget* owner = active && mainWindow_ && active->parentWidget() == mainWindow_ ? active : mainWindow_;
  const auto answer = show(owner);
  if (owner != mainWindow_ && owner->isVisible()) {
    owner->raise();
    owner->activateWindow();
  }
  return answer;
}

void QtPlatform::ShowMessage(std::string_view text) {
  Modal([&](QWidget* owner) {
    return MessageBox(QMessageBox::NoIcon, applicationTitle_, ToQString(text), QMessageBox::Ok, owner).exec();
  });
}

void QtPlatform::ShowError(std::string_view text) {
  Modal([&](QWidget* owner) {
    return MessageBox(QMessageBox::Critical, applicationTitle_, ToQString(text), QMessageBox::Ok, owner).exec();
  });
}

bool QtPlatform::AskYesNo(std::string_view text) {
  return Modal([&](QWidget* owner) {
    MessageBox box(QMessageBox::Warning, applicationTitle_, ToQString(text), QMessageBox::Yes | QMessageBox::No,
                   owner);
    box.setDefaultButton(QMessageBox::No);
    return box.exec() == QMessageBox::Yes;
  });
}

std::optional<std::filesystem::path> QtPlatform::ChooseFile(const FileDialogRequest& request) {
  return Modal([&](QWidget* owner) { return RunFileDialog(owner, request, QFileDialog::AcceptOpen); });
}

std::optional<std::filesystem::path> QtPlatform::ChooseFileToSave(const FileDialogRequest& request) {
  return Modal([&](QWidget* owner) { return RunFileDialog(owner, request, QFileDialog::AcceptSave); });
}

// Qt reports no failure of its own: the text is on the clipboard as far as it can tell.
bool QtPlatform::CopyToClipboard(std::string_view text) {
  QGuiApplication::clipboard()->setText(ToQString(text));
  return true;
}

std::optional<std::string> QtPlatform::ClipboardText() {
  const QString text = QGuiApplication::clipboard()->text();
  if (text.isNull()) return std::nullopt;
  return FromQString(text);
}

bool QtPlatform::OpenUrl(std::string_view url) {
  return QDesktopServices::openUrl(QUrl(ToQString(url)));
}

void QtPlatform::Beep() {
  QApplication::beep();
}

// The diagnostic program reads the file in the edition's code page here: no system code page tells otherwise.
CodePage QtPlatform::HandOverCodePage() {
  return CurrentEdition().codePage;
}

void QtPlatform::ShowAboutBox(AboutBox& box) {
  // Its widgets are made at the first showing, which keeps them off the window's start-up.
  if (!aboutDialog_) aboutDialog_ = new AboutWindow(box, mainWindow_);
  aboutDialog_->ShowModal();
}

}  // namespace tarvo
