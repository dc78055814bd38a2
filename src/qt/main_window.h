#pragma once
// The Qt window bound to the form model: it draws the model's controls and feeds the model what the
// user does. It holds no rules of its own.

#include <QTimer>
#include <functional>
#include <QWidget>
#include <unordered_map>
#include <vector>

#include "qt/control_widgets.h"
#include "ui/main_form.h"

namespace tarvo {

class MainWindow : public QWidget {
  Q_OBJECT
 public:
  // modalsShown counts the message boxes and dialogs shown so far.
  MainWindow(MainForm& form, std::function<int()> modalsShown);
  ~MainWindow() override;

  // Copies the whole model onto the widgets.
  void Render();
  // Shows the window with its outer frame at the model's place, once; start-up's message boxes then
  // stand over it.
  void ShowAtStoredPlace();
  // After every user event: shows the new state, and closes if the model asks for it.
  void AfterEvent();
  QWidget* WidgetOf(const Control& control) const;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  void closeEvent(QCloseEvent* event) override;

 private:
  Control* ControlAt(QObject* object) const;
  bool OwnsWidget(QObject* object) const;
  bool HandleKeyPress(QKeyEvent* event);
  bool IsUnderMouse(QObject* watched, QMouseEvent* event) const;
  bool HandleMousePress(QObject* watched, QMouseEvent* event);
  void HandleMouseMove(QObject* watched, QMouseEvent* event);

  MainForm& form_;
  std::vector<ControlBinding> bindings_;
  std::unordered_map<const QObject*, Control*> controlOfWidget_;
  QTimer stopTimer_;
  class ChangesWindow* changes_ = nullptr;  // children of the window, which owns them
  class OverviewWindow* overview_ = nullptr;
  std::function<int()> modalsShown_;
};

}  // namespace tarvo
