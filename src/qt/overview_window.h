#pragma once
// The overview of the whole coding beside the main window: every described bit with its state and
// text, a search field that filters them, Enter or a double click to go to a bit in the main window,
// and a check box per line that toggles the bit there. It follows the coding as the user edits.

#include <QDialog>
#include <functional>
#include <optional>

#include "ui/form_view.h"
#include "ui/main_form.h"
#include "ui/system_colors.h"

class QLineEdit;
class QListWidget;
class QListWidgetItem;

namespace tarvo {

class ToolWindowPlacer;

class OverviewWindow : public QDialog {
  Q_OBJECT
 public:
  // afterEvent runs after each action, as after any other user event of the main window.
  OverviewWindow(MainForm& form, QWidget* mainWindow, std::function<void()> afterEvent);
  // Shows, hides and fills the window as the view says.
  void Render(const OverviewView& view);
  // Brings the window up with the keyboard in its search field, its text selected.
  void Activate();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  void reject() override;

 private:
  void ChooseCurrent();

  MainForm& form_;
  std::function<void()> afterEvent_;
  QLineEdit* search_;
  QListWidget* list_;
  std::optional<OverviewView> drawn_;
  std::optional<SystemColors> systemColors_;  // those the lines were drawn in
  ToolWindowPlacer* placer_;  // a child of the window
};

}  // namespace tarvo
