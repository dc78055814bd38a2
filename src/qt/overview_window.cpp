#include "qt/overview_window.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QSignalBlocker>
#include <QVBoxLayout>

#include "qt/control_set.h"
#include "qt/list_line.h"
#include "qt/system_palette.h"
#include "qt/text_conversion.h"
#include "qt/tool_window.h"

namespace tarvo {

OverviewWindow::OverviewWindow(MainForm& form, QWidget* mainWindow, std::function<void()> afterEvent)
    : QDialog(mainWindow, Qt::Tool), form_(form), afterEvent_(std::move(afterEvent)) {
  placer_ = new ToolWindowPlacer(*this, {OverviewView::kWidth, OverviewView::kHeight},
                                 {OverviewView::kUsableWidth, OverviewView::kUsableHeight});
  setWindowTitle(ToQString(Text(TextKey::SOverviewTitle)));
  search_ = new QLineEdit(this);
  search_->setPlaceholderText(ToQString(Text(TextKey::SSearchHint)));
  search_->setAccessibleName(search_->placeholderText());  // a screen reader reads the empty field by it
  search_->installEventFilter(this);
  list_ = new QListWidget(this);
  list_->setAccessibleName(windowTitle());  // the list is what the window holds
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(search_);
  layout->addWidget(list_);

  connect(search_, &QLineEdit::textEdited, this, [this](const QString& text) {
    form_.UserSearchesOverview(FromQString(text));
    afterEvent_();
  });
  connect(search_, &QLineEdit::returnPressed, this, [this] { ChooseCurrent(); });
  connect(list_, &QListWidget::itemActivated, this, [this] { ChooseCurrent(); });
  connect(list_, &QListWidget::currentRowChanged, this, [this](int row) {
    if (row >= 0) form_.UserSelectsOverviewLine(static_cast<std::size_t>(row));
  });
  connect(list_, &QListWidget::itemChanged, this, [this](QListWidgetItem* item) {
    const int row = list_->row(item);
    if (row < 0) return;
    form_.UserTogglesOverviewLine(static_cast<std::size_t>(row));
    afterEvent_();
  });
}

void OverviewWindow::Render(const OverviewView& view) {
  if (!view.open) {
    if (isVisible()) hide();
    return;
  }
  if (search_->text() != ToQString(view.query)) {
    const QSignalBlocker blocker(search_);
    search_->setText(ToQString(view.query));
  }
  const QSignalBlocker blocker(list_);  // the program's own check marks are no user's toggle
  // A high-contrast theme taken up while the window runs draws the changed lines in its colour.
  const std::optional<SystemColors> systemColors = ApplicationHighContrastColors();
  if (!drawn_ || drawn_->lines != view.lines || drawn_->toggles != view.toggles || systemColors != systemColors_) {
    systemColors_ = systemColors;
    list_->clear();
    const QColor marked = ToQColor(MarkedLineColor(systemColors));
    for (const ListLineView& line : view.lines) {
      QListWidgetItem* item = AddLine(*list_, line);
      item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsUserCheckable);
      item->setCheckState(line.checked ? Qt::Checked : Qt::Unchecked);
      if (line.marked) item->setForeground(marked);
    }
  }
  if (!view.lines.empty() && list_->currentRow() != static_cast<int>(view.current))
    list_->setCurrentRow(static_cast<int>(view.current));
  drawn_ = view;
  if (isVisible()) return;
  placer_->PlaceForOpening(view.frame, form_.View());
  show();
}

void OverviewWindow::Activate() {
  raise();
  activateWindow();
  search_->setFocus();
  search_->selectAll();
}

void OverviewWindow::ChooseCurrent() {
  const int row = list_->currentRow();
  if (row < 0) return;
  form_.UserChoosesOverviewLine(static_cast<std::size_t>(row));
  afterEvent_();  // the main window takes the keyboard: the focus is on the bit's box there now
}

// Down in the search field takes the keyboard into the list, onto its first line; there the list's own
// keys move through the lines, Space toggles the current line's box and Enter chooses it.
bool OverviewWindow::eventFilter(QObject* watched, QEvent* event) {
  // The form is asked only about Down in the search field; if it declines, the key goes on to the
  // field.
  if (watched == search_ && event->type() == QEvent::KeyPress &&
      static_cast<QKeyEvent*>(event)->key() == Qt::Key_Down && form_.UserKeyInOverviewSearch(Key::Down)) {
    afterEvent_();
    list_->setFocus(Qt::TabFocusReason);
    return true;
  }
  return QDialog::eventFilter(watched, event);
}

void OverviewWindow::reject() {  // the close box; Escape, should the window's own handling ever get it
  form_.UserClosesOverview(ScaledFrameOf(frameGeometry()));
  QDialog::reject();
  afterEvent_();
}

}  // namespace tarvo
