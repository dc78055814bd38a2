#pragma once
// The changes view: a window beside the main window that lists every bit that differs from the
// original coding, kept up to date while the user edits; a line or all of them can be reverted. Up
// and Down choose a line, Enter reverts the chosen one; the buttons are no default buttons.

#include <QDialog>
#include <functional>
#include <optional>

#include "ui/form_view.h"
#include "ui/main_form.h"

class QListWidget;
class QPushButton;

namespace tarvo {

class ToolWindowPlacer;

class ChangesWindow : public QDialog {
  Q_OBJECT
 public:
  // afterEvent runs after each revert, as after any other user event of the main window.
  ChangesWindow(MainForm& form, QWidget* mainWindow, std::function<void()> afterEvent);
  // Shows, hides and fills the window as the view says.
  void Render(const ChangesView& view);
  // Brings the window up with the keyboard in its list.
  void Activate();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  void reject() override;

 private:
  void Revert(int row);

  MainForm& form_;
  std::function<void()> afterEvent_;
  QListWidget* list_;
  QPushButton* revert_;
  QPushButton* revertAll_;
  std::optional<ChangesView> drawn_;
  ToolWindowPlacer* placer_;  // a child of the window
};

}  // namespace tarvo
