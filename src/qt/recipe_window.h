#pragma once
// The preview of a recipe beside the main window: its name and note, one line per step with what it
// would do to the coding as it stands (a refused step or a fault in red), and the button that applies
// it. Enter applies and Escape closes through the model; the button is no default button.

#include <QDialog>
#include <functional>
#include <optional>

#include "ui/form_view.h"
#include "ui/main_form.h"
#include "ui/system_colors.h"

class QLabel;
class QListWidget;
class QPushButton;

namespace tarvo {

class ToolWindowPlacer;

class RecipeWindow : public QDialog {
  Q_OBJECT
 public:
  // afterEvent runs after applying, as after any other user event of the main window.
  RecipeWindow(MainForm& form, QWidget* mainWindow, std::function<void()> afterEvent);
  // Shows, hides and fills the window as the view says.
  void Render(const RecipeView& view);
  // Brings the window up with the keyboard in its list of steps.
  void Activate();

 protected:
  void reject() override;

 private:
  MainForm& form_;
  std::function<void()> afterEvent_;
  QLabel* name_;
  QLabel* note_;
  QListWidget* list_;
  QPushButton* apply_;
  std::optional<RecipeView> drawn_;
  std::optional<SystemColors> systemColors_;  // those the lines were drawn in
  ToolWindowPlacer* placer_;                  // a child of the window
};

}  // namespace tarvo
