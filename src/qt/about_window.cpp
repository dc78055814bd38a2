#include "qt/about_window.h"

#include <QPushButton>

#include "qt/link_label.h"
#include "qt/text_bridge.h"

namespace tarvo {

AboutWindow::AboutWindow(AboutBox& box, QWidget* mainWindow, std::function<void(const LinkLabel&)> onLinkClicked)
    : QDialog(mainWindow, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint),
      box_(box) {
  setFixedSize(AboutBox::kClientWidth, AboutBox::kClientHeight);
  QPalette p = palette();
  p.setColor(QPalette::Window, QColor(colors::kWindow.r, colors::kWindow.g, colors::kWindow.b));
  setPalette(p);
  setAutoFillBackground(true);

  auto add = [this](Control& control, QWidget* parent) {
    QWidget* widget = CreateWidget(ViewOf(control), parent);
    widgets_.emplace_back(&control, widget);
    return widget;
  };
  QWidget* panel = add(box_.frame, this);
  for (Control* control : box_.FrameControls()) {
    QWidget* widget = add(*control, panel);
    if (auto* link = qobject_cast<QtLinkLabel*>(widget)) {
      auto* model = static_cast<LinkLabel*>(control);
      connect(link, &QtLinkLabel::clicked, this, [onLinkClicked, model] { onLinkClicked(*model); });
    }
  }
  auto* ok = static_cast<QPushButton*>(add(box_.okButton, this));
  ok->setDefault(true);
  connect(ok, &QPushButton::clicked, this, &QDialog::accept);
}

void AboutWindow::Render() {
  setWindowTitle(ToQString(box_.caption));
  std::vector<ControlView> views;
  for (std::size_t i = 0; i < widgets_.size(); ++i) {
    views.push_back(ViewOf(*widgets_[i].first));
    DrawControl(widgets_[i].second, views[i], drawn_.empty() ? nullptr : &drawn_[i]);
  }
  drawn_ = std::move(views);
}

void AboutWindow::ShowModal() {
  Render();
  if (lastPlace_) move(*lastPlace_);
  exec();
}

void AboutWindow::hideEvent(QHideEvent* event) {
  lastPlace_ = pos();
  QDialog::hideEvent(event);
}

}  // namespace tarvo
