#include "qt/changes_window.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QListWidget>
#include <QPushButton>
#include <QSignalBlocker>
#include <QVBoxLayout>

#include "qt/key_conversion.h"
#include "qt/list_line.h"
#include "qt/text_conversion.h"
#include "qt/tool_window.h"

namespace tarvo {

ChangesWindow::ChangesWindow(MainForm& form, QWidget* mainWindow, std::function<void()> afterEvent)
    : QDialog(mainWindow, Qt::Tool), form_(form), afterEvent_(std::move(afterEvent)) {
  placer_ = new ToolWindowPlacer(*this, {ChangesView::kWidth, ChangesView::kHeight});
  setWindowTitle(ToQString(Text(TextKey::SChangesTitle)));
  list_ = new QListWidget(this);
  list_->setAccessibleName(windowTitle());  // the list is what the window holds
  list_->installEventFilter(this);
  revert_ = new QPushButton(ToQString(Text(TextKey::SRevertButton)), this);
  revertAll_ = new QPushButton(ToQString(Text(TextKey::SRevertAllButton)), this);
  for (QPushButton* button : {revert_, revertAll_}) button->setAutoDefault(false);  // Enter presses neither
  auto* buttons = new QHBoxLayout;
  buttons->addWidget(revert_);
  buttons->addWidget(revertAll_);
  buttons->addStretch();
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(list_);
  layout->addLayout(buttons);

  connect(revert_, &QPushButton::clicked, this, [this] {
    if (drawn_ && drawn_->chosen) Revert(*drawn_->chosen);
  });
  connect(list_, &QListWidget::itemDoubleClicked, this, [this](QListWidgetItem* item) { Revert(list_->row(item)); });
  // A click or the list's own keys (Home, End, the pages): the program's own setting is blocked.
  connect(list_, &QListWidget::currentRowChanged, this, [this](int row) {
    if (row < 0) return;
    form_.UserChoosesChange(static_cast<std::size_t>(row));
    afterEvent_();
  });
  connect(revertAll_, &QPushButton::clicked, this, [this] {
    form_.UserRevertsAllChanges();
    afterEvent_();
  });
}

void ChangesWindow::Revert(int row) {
  if (row < 0) return;
  form_.UserRevertsChange(static_cast<std::size_t>(row));
  afterEvent_();
}

void ChangesWindow::Render(const ChangesView& view) {
  if (!view.open) {
    if (isVisible()) hide();
    return;
  }
  const QSignalBlocker blocker(list_);
  if (!drawn_ || drawn_->lines != view.lines) {
    list_->clear();
    for (const ListLineView& line : view.lines) AddLine(*list_, line);
  }
  // The chosen line, or none: set as the view's own current index, the list then makes no line
  // current on its own when it gets the focus.
  if (view.chosen)
    list_->setCurrentRow(static_cast<int>(*view.chosen));
  else
    list_->setCurrentIndex(QModelIndex());
  revert_->setEnabled(view.canRevertLine);
  revertAll_->setEnabled(view.canRevertAll);
  drawn_ = view;
  if (!isVisible()) {
    placer_->PlaceForOpening(view.frame, form_.View());
    show();
  }
}

void ChangesWindow::Activate() {
  raise();
  activateWindow();
  list_->setFocus(Qt::OtherFocusReason);
}

// Up, Down and Enter in the list choose and revert through the model.
bool ChangesWindow::eventFilter(QObject* watched, QEvent* event) {
  if (watched == list_ && event->type() == QEvent::KeyPress) {
    const auto* key = static_cast<QKeyEvent*>(event);
    if (key->modifiers() == Qt::NoModifier || key->modifiers() == Qt::KeypadModifier) {
      if (form_.UserKeyInChangesList(KeyOf(key->key()))) {
        afterEvent_();
        return true;
      }
    }
  }
  return QDialog::eventFilter(watched, event);
}

void ChangesWindow::reject() {  // the close box; Escape, should the window's own handling ever get it
  form_.UserClosesChangesView(FrameOf(*this));
  QDialog::reject();
  afterEvent_();
}

}  // namespace tarvo
