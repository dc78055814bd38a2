#include "qt/changes_window.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QItemSelectionModel>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QShortcut>
#include <QSignalBlocker>
#include <QVBoxLayout>

#include "qt/key_conversion.h"
#include "qt/list_line.h"
#include "qt/text_conversion.h"
#include "qt/tool_window.h"

namespace tarvo {

namespace {

// A caption whose Alt letter puts the focus into its control.
QLabel* CaptionFor(QWidget* control, TextKey caption, QWidget* parent) {
  auto* label = new QLabel(ToQString(Text(caption)), parent);
  label->setBuddy(control);
  control->setAccessibleName(ToQString(CaptionedControlName(Text(caption))));
  return label;
}

}  // namespace

ChangesWindow::ChangesWindow(MainForm& form, QWidget* mainWindow, std::function<void()> afterEvent)
    : QDialog(mainWindow, Qt::Tool), form_(form), afterEvent_(std::move(afterEvent)) {
  placer_ = new ToolWindowPlacer(*this, {ChangesView::kWidth, ChangesView::kHeight},
                                 {ChangesView::kUsableWidth, ChangesView::kUsableHeight});
  setWindowTitle(ToQString(Text(TextKey::SChangesTitle)));
  references_ = new QComboBox(this);
  // A hand-over's line is long: the drop-down takes the row's width, and its list shows the whole line.
  references_->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
  references_->setMinimumContentsLength(20);
  // While the reference is the field's own coding, the drop-down names it so.
  references_->setPlaceholderText(ToQString(CaptionedControlName(Text(TextKey::SReferenceFieldCaption))));
  referenceField_ = new QLineEdit(this);
  list_ = new QListWidget(this);
  list_->setSelectionMode(QAbstractItemView::ExtendedSelection);
  list_->setAccessibleName(windowTitle());  // the list is what the window holds
  list_->installEventFilter(this);
  take_ = new QPushButton(this);
  takeAll_ = new QPushButton(this);
  saveRecipe_ = new QPushButton(ToQString(Text(TextKey::SSaveRecipeButton)), this);
  for (QPushButton* button : {take_, takeAll_, saveRecipe_}) button->setAutoDefault(false);  // Enter presses none

  auto* rows = new QGridLayout;
  rows->addWidget(CaptionFor(references_, TextKey::SReferenceCaption, this), 0, 0);
  rows->addWidget(references_, 0, 1);
  rows->addWidget(CaptionFor(referenceField_, TextKey::SReferenceFieldCaption, this), 1, 0);
  rows->addWidget(referenceField_, 1, 1);
  rows->setColumnStretch(1, 1);
  auto* buttons = new QHBoxLayout;
  buttons->addWidget(take_);
  buttons->addWidget(takeAll_);
  buttons->addWidget(saveRecipe_);
  buttons->addStretch();
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(rows);
  layout->addWidget(list_, 1);
  layout->addLayout(buttons);

  connect(references_, &QComboBox::activated, this,
          [this](int item) { Forward([&] { form_.UserChoosesReference(static_cast<std::size_t>(item)); }); });
  connect(referenceField_, &QLineEdit::textEdited, this,
          [this](const QString& text) { Forward([&] { form_.UserTypesReference(FromQString(text)); }); });
  // The field pastes into itself; anywhere else in the window Ctrl+V takes the clipboard's coding as the
  // reference, the focus staying where it is.
  auto* paste = new QShortcut(QKeySequence::Paste, this);
  connect(paste, &QShortcut::activated, this, [this] {
    if (form_.UserPastesReference()) afterEvent_();
  });
  // A click, Ctrl or Shift with a click, the list's own keys (Home, End, the pages): the program's own
  // setting is blocked.
  connect(list_, &QListWidget::itemSelectionChanged, this, [this] { ReportSelection(); });
  connect(list_->selectionModel(), &QItemSelectionModel::currentChanged, this, [this] { ReportSelection(); });
  connect(list_, &QListWidget::itemDoubleClicked, this, [this](QListWidgetItem* item) {
    Forward([&] { form_.UserTakesOverChange(static_cast<std::size_t>(list_->row(item))); });
  });
  connect(take_, &QPushButton::clicked, this, [this] { Forward([&] { form_.UserTakesOverChosenChanges(); }); });
  connect(takeAll_, &QPushButton::clicked, this, [this] { Forward([&] { form_.UserTakesOverAllChanges(); }); });
  connect(saveRecipe_, &QPushButton::clicked, this, [this] { Forward([&] { form_.UserSavesChangesAsRecipe(); }); });
}

void ChangesWindow::ReportSelection() {
  std::vector<std::size_t> chosen;
  for (const QModelIndex& index : list_->selectionModel()->selectedIndexes())
    chosen.push_back(static_cast<std::size_t>(index.row()));
  const int current = list_->currentRow();
  form_.UserChoosesChanges(std::move(chosen), current < 0 ? std::nullopt : std::optional(static_cast<std::size_t>(current)));
  afterEvent_();
}

void ChangesWindow::Render(const ChangesView& view) {
  if (!view.open) {
    if (isVisible()) hide();
    return;
  }
  ShowReferences(view);
  ShowLines(view);
  take_->setText(ToQString(view.takeButtonText));
  takeAll_->setText(ToQString(view.takeAllButtonText));
  take_->setEnabled(view.canTake);
  takeAll_->setEnabled(view.canTakeAll);
  saveRecipe_->setEnabled(view.canSaveRecipe);
  drawn_ = view;
  if (!isVisible()) {
    placer_->PlaceForOpening(view.frame, form_.View());
    show();
  }
}

// The drop-down is filled anew only for a list made anew; the field keeps the user's caret while its
// text stays.
void ChangesWindow::ShowReferences(const ChangesView& view) {
  const QSignalBlocker blockList(references_);
  if (listed_ != view.references) {
    listed_ = view.references;
    references_->clear();
    for (const ListLineView& item : *view.references) {
      references_->addItem(ToQString(item.text));
      references_->setItemData(references_->count() - 1, ToQString(item.accessibleText), Qt::AccessibleTextRole);
    }
  }
  references_->setCurrentIndex(view.reference ? static_cast<int>(*view.reference) : -1);
  const QSignalBlocker blockField(referenceField_);
  if (referenceField_->text() != ToQString(view.referenceText)) referenceField_->setText(ToQString(view.referenceText));
  referenceField_->setAccessibleDescription(ToQString(view.referenceProblem));
  referenceField_->setToolTip(ToQString(view.referenceProblem));
}

// The chosen lines and the current one, or none: set as the view's own, the list then makes no line
// current on its own when it gets the focus.
void ChangesWindow::ShowLines(const ChangesView& view) {
  QItemSelectionModel* selection = list_->selectionModel();
  const QSignalBlocker blocker(list_), blockSelection(selection);
  if (!drawn_ || drawn_->lines != view.lines) {
    list_->clear();
    for (const ListLineView& line : view.lines) AddLine(*list_, line);
  }
  if (view.current)
    list_->setCurrentRow(static_cast<int>(*view.current), QItemSelectionModel::NoUpdate);
  else
    list_->setCurrentIndex(QModelIndex());
  QItemSelection chosen;
  for (const std::size_t line : view.chosen) {
    const QModelIndex index = list_->model()->index(static_cast<int>(line), 0);
    chosen.select(index, index);
  }
  selection->select(chosen, QItemSelectionModel::ClearAndSelect);
  list_->viewport()->update();
}

void ChangesWindow::Activate() {
  raise();
  activateWindow();
  list_->setFocus(Qt::OtherFocusReason);
}

// Up, Down, Space, Ctrl+A and Enter in the list choose and take over through the model.
bool ChangesWindow::eventFilter(QObject* watched, QEvent* event) {
  if (watched == list_ && event->type() == QEvent::KeyPress) {
    const auto* key = static_cast<QKeyEvent*>(event);
    if (form_.UserKeyInChangesList(KeyOf(key->key()), ModifiersOf(*key))) {
      afterEvent_();
      return true;
    }
  }
  return QDialog::eventFilter(watched, event);
}

void ChangesWindow::reject() {  // the close box; Escape, should the window's own handling ever get it
  form_.UserClosesChangesView(ScaledFrameOf(frameGeometry()));
  QDialog::reject();
  afterEvent_();
}

}  // namespace tarvo
