#include "qt/recipe_window.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>
#include <algorithm>

#include "qt/control_set.h"
#include "qt/list_line.h"
#include "qt/system_palette.h"
#include "qt/text_conversion.h"
#include "qt/tool_window.h"

namespace tarvo {

RecipeWindow::RecipeWindow(MainForm& form, QWidget* mainWindow, std::function<void()> afterEvent)
    : QDialog(mainWindow, Qt::Tool), form_(form), afterEvent_(std::move(afterEvent)) {
  placer_ = new ToolWindowPlacer(*this, {RecipeView::kWidth, RecipeView::kHeight},
                                 {RecipeView::kUsableWidth, RecipeView::kUsableHeight});
  name_ = new QLabel(this);
  QFont bold = name_->font();
  bold.setBold(true);
  name_->setFont(bold);
  note_ = new QLabel(this);
  note_->setWordWrap(true);
  list_ = new QListWidget(this);
  list_->setAccessibleName(ToQString(Text(TextKey::SRecipeSteps)));
  // A refusal names its reason and where the text stands: the line wraps rather than scroll away.
  list_->setWordWrap(true);
  list_->setResizeMode(QListView::Adjust);
  list_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  apply_ = new QPushButton(this);
  apply_->setAutoDefault(false);  // Enter reaches the model, which asks before a refused step
  auto* buttons = new QHBoxLayout;
  buttons->addWidget(apply_);
  buttons->addStretch();
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(name_);
  layout->addWidget(note_);
  layout->addWidget(list_);
  layout->addLayout(buttons);

  connect(apply_, &QPushButton::clicked, this, [this] {
    form_.UserAppliesRecipe();
    afterEvent_();
  });
}

void RecipeWindow::Render(const RecipeView& view) {
  if (!view.open) {
    if (isVisible()) hide();
    return;
  }
  const QString title = ToQString(view.title);
  if (windowTitle() != title) setWindowTitle(title);
  name_->setText(ToQString(view.name));
  note_->setText(ToQString(view.note));
  note_->setVisible(!view.note.empty());
  // A high-contrast theme taken up while the window runs draws the refused lines in its colour.
  const std::optional<SystemColors> systemColors = ApplicationHighContrastColors();
  if (!drawn_ || drawn_->lines != view.lines || systemColors != systemColors_) {
    systemColors_ = systemColors;
    const int row = list_->currentRow();
    list_->clear();
    const QColor marked = ToQColor(MarkedLineColor(systemColors));
    for (const ListLineView& line : view.lines) {
      QListWidgetItem* item = AddLine(*list_, line);
      if (line.marked) item->setForeground(marked);
    }
    list_->setCurrentRow(std::clamp(row, 0, list_->count() - 1));
  }
  apply_->setText(ToQString(view.applyButtonText));
  apply_->setEnabled(view.canApply);
  drawn_ = view;
  if (isVisible()) return;
  placer_->PlaceForOpening(view.frame, form_.View());
  show();
}

void RecipeWindow::Activate() {
  raise();
  activateWindow();
  list_->setFocus(Qt::OtherFocusReason);
}

void RecipeWindow::reject() {  // the close box; Escape, should the window's own handling ever get it
  form_.UserClosesRecipe(ScaledFrameOf(frameGeometry()));
  QDialog::reject();
  afterEvent_();
}

}  // namespace tarvo
