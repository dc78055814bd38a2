#include "qt/changes_window.h"

#include <QCloseEvent>
#include <QHBoxLayout>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

#include "qt/text_bridge.h"
#include "qt/tool_placement.h"

namespace tarvo {

ChangesWindow::ChangesWindow(MainForm& form, QWidget* mainWindow, std::function<void()> afterEvent)
    : QDialog(mainWindow, Qt::Tool), form_(form), afterEvent_(std::move(afterEvent)) {
  setWindowTitle(ToQString(Text(TextKey::SChangesTitle)));
  resize(520, 220);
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
    if (row < 0 || static_cast<std::size_t>(row) >= shownLines_.size()) return;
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

void ChangesWindow::Render() {
  if (!form_.ChangesViewOpen) {
    if (isVisible()) hide();
    return;
  }
  const std::vector<std::string> lines = form_.ChangeLines();
  if (lines != shownLines_ || list_->count() == 0) {
    const int row = list_->currentRow();
    list_->clear();
    for (const std::string& line : lines) list_->addItem(ToQString(line));
    // Without lines, the view says why: no changes, or the codings cannot be compared.
    if (lines.empty()) {
      const std::string problem = form_.ChangesProblem();
      list_->addItem(ToQString(problem.empty() ? Text(TextKey::SNoChanges) : problem));
    }
    list_->setCurrentRow(std::min(row < 0 ? 0 : row, list_->count() - 1));
    shownLines_ = lines;
  }
  revert_->setEnabled(!lines.empty());
  revertAll_->setEnabled(!lines.empty());
  if (!isVisible()) {
    if (!placed_) PlaceBelowMainWindow(*this);  // later where the user left it
    placed_ = true;
    show();
    raise();
  }
}

void ChangesWindow::closeEvent(QCloseEvent* event) {
  form_.UserClosesChangesView();
  QDialog::closeEvent(event);
}

}  // namespace tarvo
