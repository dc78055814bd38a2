#include "qt/changes_window.h"

#include <QCloseEvent>
#include <QHBoxLayout>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

#include "qt/text_conversion.h"
#include "qt/tool_window.h"

namespace tarvo {

ChangesWindow::ChangesWindow(MainForm& form, QWidget* mainWindow, std::function<void()> afterEvent)
    : QDialog(mainWindow, Qt::Tool), form_(form), afterEvent_(std::move(afterEvent)) {
  placer_ = new ToolWindowPlacer(*this, {ChangesView::kWidth, ChangesView::kHeight});
  setWindowTitle(ToQString(Text(TextKey::SChangesTitle)));
  list_ = new QListWidget(this);
  revert_ = new QPushButton(ToQString(Text(TextKey::SRevertButton)), this);
  revertAll_ = new QPushButton(ToQString(Text(TextKey::SRevertAllButton)), this);
  auto* buttons = new QHBoxLayout;
  buttons->addWidget(revert_);
  buttons->addWidget(revertAll_);
  buttons->addStretch();
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(list_);
  layout->addLayout(buttons);

  auto revertCurrent = [this] {
    const int row = list_->currentRow();
    if (row < 0) return;
    form_.UserRevertsChange(static_cast<std::size_t>(row));
    afterEvent_();
  };
  connect(revert_, &QPushButton::clicked, this, revertCurrent);
  connect(list_, &QListWidget::itemActivated, this, revertCurrent);  // Enter or a double click on a line
  connect(revertAll_, &QPushButton::clicked, this, [this] {
    form_.UserRevertsAllChanges();
    afterEvent_();
  });
}

void ChangesWindow::Render(const ChangesView& view) {
  if (!view.open) {
    if (isVisible()) hide();
    return;
  }
  if (!drawn_ || drawn_->lines != view.lines) {
    const int row = list_->currentRow();
    list_->clear();
    for (const ListLineView& line : view.lines) list_->addItem(ToQString(line.text));
    list_->setCurrentRow(std::min(row < 0 ? 0 : row, list_->count() - 1));
  }
  revert_->setEnabled(view.canRevertLine);
  revertAll_->setEnabled(view.canRevertAll);
  drawn_ = view;
  if (!isVisible()) {
    placer_->PlaceForOpening(view.frame, form_.View());
    show();
    raise();
  }
}

void ChangesWindow::closeEvent(QCloseEvent* event) {
  form_.UserClosesChangesView(FrameOf(*this));
  QDialog::closeEvent(event);
}

}  // namespace tarvo
