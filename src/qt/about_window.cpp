/*
 * Builds the about box's widgets once, then redraws them from the model at every showing. The
 * constructor pairs each control with its widget; ShowModal draws, places and runs the dialog;
 * hiding it stores the position in the model for the next time. Entry i of drawn_ is the last view
 * of entry i of widgets_.
 */
#include "qt/about_window.h"

#include <QPushButton>

#include "qt/link_label.h"
#include "qt/system_palette.h"
#include "qt/text_conversion.h"

namespace tarvo {

AboutWindow::AboutWindow(AboutBox& box, QWidget* mainWindow)
    : QDialog(mainWindow, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint),
      box_(box) {
  setFixedSize(AboutBox::kClientWidth, AboutBox::kClientHeight);
  setAutoFillBackground(true);

  auto add = [this](Control& control, QWidget* parent) {
    QWidget* widget = CreateWidget(ViewOf(control), parent);
    widgets_.emplace_back(&control, widget);
    return widget;
  };
  // The panel comes first because the controls inside it need it as their parent.
  QWidget* panel = add(box_.frame, this);
  for (Control* control : box_.FrameControls()) {
    QWidget* widget = add(*control, panel);
    if (auto* link = qobject_cast<QtLinkLabel*>(widget)) {
      auto* model = static_cast<LinkLabel*>(control);
      connect(link, &QtLinkLabel::clicked, this, [this, model] { box_.onLinkClicked(*model); });
    }
  }
  auto* ok = static_cast<QPushButton*>(add(box_.okButton, this));
  ok->setDefault(true);
  connect(ok, &QPushButton::clicked, this, &QDialog::accept);
}

// Drawn in the system's colours under a high-contrast theme, whichever was in force when last shown.
void AboutWindow::Render() {
  setWindowTitle(ToQString(box_.caption));
  const std::optional<SystemColors> systemColors = ApplicationHighContrastColors();
  if (drawn_.empty() || systemColors != systemColors_) {
    systemColors_ = systemColors;
    // With drawn_ empty, DrawControl gets no earlier view and sets everything, so the new colours
    // also reach controls whose views did not change.
    drawn_.clear();
    QPalette p = palette();
    p.setColor(QPalette::Window, ToQColor(WindowColor(systemColors_)));
    setPalette(p);
  }
  std::vector<ControlView> views;
  for (std::size_t i = 0; i < widgets_.size(); ++i) {
    views.push_back(InColors(ViewOf(*widgets_[i].first), systemColors_));
    const ControlView* before = drawn_.empty() ? nullptr : &drawn_[i];
    DrawControl(widgets_[i].second, views[i], before, systemColors_);
    NameWidget(widgets_[i].second, views[i], before);
  }
  drawn_ = std::move(views);
}

void AboutWindow::ShowModal() {
  Render();
  if (box_.lastPlace) move(box_.lastPlace->left, box_.lastPlace->top);
  exec();
}

void AboutWindow::hideEvent(QHideEvent* event) {
  // Like move(), x() and y() count from the window's frame, so reopening does not shift the box by
  // its title bar; ShowModal reads only left and top.
  box_.lastPlace = Place{x(), y(), 0, 0};
  QDialog::hideEvent(event);
}

}  // namespace tarvo
