#pragma once
// The changes view: a window beside the main window that compares the coding with a reference the user
// picks (the original, a hand-over of the coding log, a coding typed or pasted), kept up to date while the
// user edits; chosen lines or the whole reference are taken over (with the original: reverted). Ctrl+V
// outside the field takes the clipboard's coding as the reference; in the list, Space, Ctrl+A and Enter
// choose and take over; the changes against the original can be saved as a recipe. The buttons are no
// default buttons.

#include <QDialog>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "ui/form_view.h"
#include "ui/main_form.h"

class QComboBox;
class QLineEdit;
class QListWidget;
class QPushButton;

namespace tarvo {

class ToolWindowPlacer;

class ChangesWindow : public QDialog {
  Q_OBJECT
 public:
  // afterEvent runs after each event of the window, as after any other user event of the main window.
  ChangesWindow(MainForm& form, QWidget* mainWindow, std::function<void()> afterEvent);
  // Shows, hides and fills the window as the view says.
  void Render(const ChangesView& view);
  // Brings the window up with the keyboard in its list.
  void Activate();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  void reject() override;

 private:
  void ShowReferences(const ChangesView& view);
  void ShowLines(const ChangesView& view);
  void ReportSelection();
  // Runs a user event of the window and draws the outcome.
  template <class Event>
  void Forward(Event&& event) {
    event();
    afterEvent_();
  }

  MainForm& form_;
  std::function<void()> afterEvent_;
  QComboBox* references_;
  QLineEdit* referenceField_;
  QListWidget* list_;
  QPushButton* take_;
  QPushButton* takeAll_;
  QPushButton* saveRecipe_;
  std::shared_ptr<const std::vector<ListLineView>> listed_;  // the reference list the drop-down holds
  std::optional<ChangesView> drawn_;
  ToolWindowPlacer* placer_;  // a child of the window
};

}  // namespace tarvo
