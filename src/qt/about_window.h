#pragma once
// The about box window, drawn from the about box model.

#include <QDialog>
#include <optional>
#include <utility>
#include <vector>

#include "qt/control_set.h"
#include "ui/about_box.h"
#include "ui/system_colors.h"

namespace tarvo {

class AboutWindow : public QDialog {
  Q_OBJECT
 public:
  AboutWindow(AboutBox& box, QWidget* mainWindow);
  // Shows the box modally; the first time centred over the main window, later where it was last.
  void ShowModal();

 protected:
  void hideEvent(QHideEvent* event) override;

 private:
  void Render();
  AboutBox& box_;
  std::optional<SystemColors> systemColors_;  // none: the designed colours
  std::vector<std::pair<const Control*, QWidget*>> widgets_;
  std::vector<ControlView> drawn_;
};

}  // namespace tarvo
