#pragma once
// The Qt window bound to the form model: it draws the model's controls and feeds the model what the
// user does. It holds no rules of its own.

#include <QPoint>
#include <QTimer>
#include <QWidget>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "qt/control_set.h"
#include "ui/form_view.h"
#include "ui/main_form.h"
#include "ui/system_colors.h"

namespace tarvo {

class MainWindow : public QWidget, public FrontWindow {
  Q_OBJECT
 public:
  explicit MainWindow(MainForm& form);
  ~MainWindow() override;

  // Draws the form's view: the widgets and the tool windows, changing what differs from
  // the view drawn last.
  void Render() override;
  // Shows the window with its outer frame at the model's place, once; start-up's message boxes then
  // stand over it.
  void ShowAtStoredPlace() override;
  // Start-up of the form with these arguments (UTF-8).
  void Start(const std::vector<std::string>& args);
  // After every user event: shows the new state, and closes if the model asks for it.
  void AfterEvent();
  QWidget* WidgetOf(std::string_view id) const;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  void closeEvent(QCloseEvent* event) override;

 private:
  // The form's view in the colours it is drawn in: the system's under a high-contrast theme.
  FormView ViewToDraw() const;
  void ApplyWindowColors(const FormView& view);
  void FollowPalette();
  void NameWidgets();
  void AnnounceStatus(const FormView& before, const FormView& now);
  // The id of the control whose widget holds object; empty for none.
  std::string ControlAt(QObject* object) const;
  bool OwnsWidget(QObject* object) const;
  void CloseBoxes();
  bool HandleKeyPress(QKeyEvent* event);
  bool HandleToolKeyPress(FormWindow tool, const QWindow& window, QKeyEvent* event);
  std::optional<FormWindow> ToolWindowOf(const QObject* watched) const;
  void Activate(FormWindow window);
  bool IsUnderMouse(QObject* watched, QMouseEvent* event) const;
  bool HandleMousePress(QObject* watched, QMouseEvent* event);
  void HandleMouseMove(QObject* watched, QMouseEvent* event);

  MainForm& form_;
  std::unordered_map<std::string, QWidget*> widgets_;  // by control id
  std::unordered_map<const QObject*, std::string> controlOfWidget_;
  std::optional<FormView> drawn_;
  // The window the window system is activating while its activation is handled: the render then asks
  // for no activation of its own, which, arriving late, would take the keyboard back from a window
  // activated in the meantime.
  std::optional<FormWindow> systemActivates_;
  std::optional<SystemColors> systemColors_;  // none: the designed colours
  bool named_ = false;  // the widgets carry their names (from the window's first activation)
  std::optional<QPoint> shownAt_;  // where the window was first shown
  QTimer stopTimer_;
  class ChangesWindow* changes_ = nullptr;  // made when first opened; children of the window, which owns them
  class OverviewWindow* overview_ = nullptr;
  class RecipeWindow* recipe_ = nullptr;
};

}  // namespace tarvo
