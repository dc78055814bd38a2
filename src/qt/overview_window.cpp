#include "qt/overview_window.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QSignalBlocker>
#include <QVBoxLayout>

#include "qt/text_bridge.h"
#include "qt/tool_placement.h"

namespace tarvo {

OverviewWindow::OverviewWindow(MainForm& form, QWidget* mainWindow, std::function<void()> afterEvent)
    : QDialog(mainWindow, Qt::Tool), form_(form), afterEvent_(std::move(afterEvent)) {
  setWindowTitle(ToQString(Text(TextKey::SOverviewTitle)));
  resize(560, 420);
  search_ = new QLineEdit(this);
  search_->setPlaceholderText(ToQString(Text(TextKey::SSearchHint)));
  search_->installEventFilter(this);
  list_ = new QListWidget(this);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(search_);
  layout->addWidget(list_);

  connect(search_, &QLineEdit::textEdited, this, [this] { Fill(); });
  connect(search_, &QLineEdit::returnPressed, this, [this] { ChooseCurrent(); });
  connect(list_, &QListWidget::itemActivated, this, [this] { ChooseCurrent(); });
  connect(list_, &QListWidget::itemChanged, this, [this](QListWidgetItem* item) {
    const int row = list_->row(item);
    if (row < 0 || static_cast<std::size_t>(row) >= shownLines_.size()) return;
    form_.UserTogglesOverviewLine(shownLines_[static_cast<std::size_t>(row)]);
    afterEvent_();
  });
}

void OverviewWindow::Fill() {
  const std::vector<MainForm::OverviewLine> lines = form_.OverviewLines(FromQString(search_->text()));
  if (filled_ && lines == shownLines_) return;
  const QSignalBlocker blocker(list_);  // the program's own check marks are no user's toggle
  const int row = list_->currentRow();
  list_->clear();
  for (const MainForm::OverviewLine& line : lines) {
    auto* item = new QListWidgetItem(ToQString(MainForm::OverviewText(line)), list_);
    item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsUserCheckable);
    item->setCheckState(line.set ? Qt::Checked : Qt::Unchecked);
    if (line.changed) item->setForeground(QColor(colors::kRed.r, colors::kRed.g, colors::kRed.b));
  }
  list_->setCurrentRow(std::clamp(row, 0, list_->count() - 1));
  shownLines_ = lines;
  filled_ = true;
}

void OverviewWindow::Render() {
  if (!form_.OverviewOpen) {
    if (isVisible()) hide();
    return;
  }
  Fill();
  if (isVisible()) return;
  if (!placed_) PlaceBelowMainWindow(*this);  // later where the user left it
  placed_ = true;
  show();
  raise();
  activateWindow();
  search_->setFocus();
  search_->selectAll();
}

void OverviewWindow::ChooseCurrent() {
  const int row = list_->currentRow();
  if (row < 0 || static_cast<std::size_t>(row) >= shownLines_.size()) return;
  form_.UserChoosesOverviewLine(shownLines_[static_cast<std::size_t>(row)]);
  parentWidget()->activateWindow();  // the focus is on the bit's box there now
  afterEvent_();
}

// Up and Down in the search field move through the lines, as in a search box of a list.
bool OverviewWindow::eventFilter(QObject* watched, QEvent* event) {
  if (watched == search_ && event->type() == QEvent::KeyPress) {
    const int key = static_cast<QKeyEvent*>(event)->key();
    if (key == Qt::Key_Down || key == Qt::Key_Up) {
      const int row = list_->currentRow() + (key == Qt::Key_Down ? 1 : -1);
      if (row >= 0 && row < list_->count()) list_->setCurrentRow(row);
      return true;
    }
  }
  return QDialog::eventFilter(watched, event);
}

void OverviewWindow::reject() {  // Escape or the close box
  form_.UserClosesOverview();
  QDialog::reject();
}

}  // namespace tarvo
