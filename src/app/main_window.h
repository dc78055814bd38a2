#pragma once
// The Qt window bound to the form model: it draws the model's controls and feeds the model what the
// user does. It holds no rules of its own.

#include <QTimer>
#include <QWidget>
#include <unordered_map>
#include <vector>

#include "app/control_widgets.h"
#include "ui/main_form.h"

namespace tarvo {

class MainWindow : public QWidget {
  Q_OBJECT
 public:
  explicit MainWindow(MainForm& form);
  ~MainWindow() override;

  // Copies the whole model onto the widgets.
  void Render();
  QWidget* WidgetOf(const Control& control) const;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  void closeEvent(QCloseEvent* event) override;

 private:
  // After every user event: show the new state, and close if the model asks for it.
  void AfterEvent();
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
};

}  // namespace tarvo
