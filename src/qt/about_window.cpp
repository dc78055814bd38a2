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

  QWidget* panel = CreateWidget(box_.Panel1, this);
  bindings_.emplace_back(box_.Panel1, panel);
  for (Control* control : box_.PanelControls()) {
    QWidget* widget = CreateWidget(*control, panel);
    bindings_.emplace_back(*control, widget);
    if (auto* link = qobject_cast<QtLinkLabel*>(widget)) {
      auto* model = static_cast<LinkLabel*>(control);
      connect(link, &QtLinkLabel::clicked, this, [onLinkClicked, model] { onLinkClicked(*model); });
    }
  }
  auto* ok = static_cast<QPushButton*>(CreateWidget(box_.OKButton, this));
  bindings_.emplace_back(box_.OKButton, ok);
  ok->setDefault(true);
  connect(ok, &QPushButton::clicked, this, &QDialog::accept);
}

void AboutWindow::Render() {
  setWindowTitle(ToQString(box_.caption));
  for (ControlBinding& binding : bindings_) binding.Render();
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
