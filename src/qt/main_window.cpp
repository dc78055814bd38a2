#include "qt/main_window.h"

#include <algorithm>

#include <QAbstractButton>
#include <QAccessible>
#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QDialog>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QScreen>
#include <QWindow>

#include "qt/changes_window.h"
#include "qt/key_conversion.h"
#include "qt/link_label.h"
#include "qt/overview_window.h"
#include "qt/recipe_window.h"
#include "qt/system_palette.h"
#include "qt/text_conversion.h"
#include "qt/tool_window.h"

namespace tarvo {

namespace {

// The value most controls have (a font, a colour); of values had equally often, the first had.
template <class T>
T MostUsed(const std::vector<ControlView>& controls, T ControlView::*member) {
  std::vector<std::pair<T, int>> uses;  // a handful of values, in the order of first use
  for (const ControlView& control : controls) {
    const T& value = control.*member;
    const auto found = std::find_if(uses.begin(), uses.end(), [&value](const auto& use) { return use.first == value; });
    if (found == uses.end())
      uses.emplace_back(value, 1);
    else
      ++found->second;
  }
  return std::max_element(uses.begin(), uses.end(), [](const auto& a, const auto& b) { return a.second < b.second; })
      ->first;
}

// Alt with a letter (not AltGr, which comes with Ctrl): a key for a button, never typing.
bool IsAltLetter(const QKeyEvent& event) {
  const Qt::KeyboardModifiers mods = event.modifiers();
  return (mods & Qt::AltModifier) && !(mods & Qt::ControlModifier) && !event.text().isEmpty();
}

}  // namespace

MainWindow::MainWindow(MainForm& form)
    : QWidget(nullptr, Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                           Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint),
      form_(form),
      systemColors_(ApplicationHighContrastColors()) {
  setFixedSize(MainForm::kClientWidth, MainForm::kClientHeight);
  setAutoFillBackground(true);
  setMouseTracking(true);

  const FormView view = ViewToDraw();
  setFont(ToQFont(MostUsed(view.controls, &ControlView::font)));
  ApplyWindowColors(view);

  for (const ControlView& control : view.controls) {
    QWidget* widget = CreateWidget(control, this);
    widget->setMouseTracking(true);
    widgets_[control.id] = widget;
    controlOfWidget_[widget] = control.id;
    const std::string id = control.id;

    if (auto* edit = qobject_cast<QLineEdit*>(widget)) {
      connect(edit, &QLineEdit::textEdited, this, [this, id](const QString& text) {
        form_.UserTypes(id, FromQString(text));
        AfterEvent();
      });
    } else if (auto* list = qobject_cast<QComboBox*>(widget)) {
      connect(list, &QComboBox::activated, this, [this, id](int index) {
        form_.UserChoosesListItem(id, index);
        AfterEvent();
      });
    } else if (auto* link = qobject_cast<QtLinkLabel*>(widget)) {
      connect(link, &QtLinkLabel::clicked, this, [this, id] { form_.UserClicksLink(id); });
    } else if (auto* button = qobject_cast<QAbstractButton*>(widget)) {
      connect(button, &QAbstractButton::clicked, this, [this, id] {
        form_.UserActivates(id);
        AfterEvent();
      });
    }
    if (!control.canFocus) widget->setFocusPolicy(Qt::NoFocus);
  }

  stopTimer_.setInterval(MainForm::kTimerIntervalMs);
  connect(&stopTimer_, &QTimer::timeout, this, [this] {
    form_.TimerTick();
    // The stop asked for while a box is open closes the box unanswered; the window follows once the
    // event that opened it has ended.
    if (form_.StopPending()) CloseBoxes();
    AfterEvent();
  });
  stopTimer_.start();
  // Keys are previewed where they enter the window (its QWindow), once each, before any control
  // sees them; mouse events are watched on their way to the controls.
  qApp->installEventFilter(this);
}

MainWindow::~MainWindow() { qApp->removeEventFilter(this); }

FormView MainWindow::ViewToDraw() const {
  FormView view = form_.View();
  if (systemColors_)
    for (ControlView& control : view.controls) control = InColors(std::move(control), systemColors_);
  return view;
}

// The text colour most controls use becomes the window's, so that those controls inherit it and need
// none of their own.
void MainWindow::ApplyWindowColors(const FormView& view) {
  QPalette p = palette();
  p.setColor(QPalette::Window, ToQColor(WindowColor(systemColors_)));
  const QColor text = ToQColor(MostUsed(view.controls, &ControlView::color));
  p.setColor(QPalette::WindowText, text);
  p.setColor(QPalette::ButtonText, text);
  setPalette(p);
}

// A theme changed while the window runs: entering or leaving high contrast draws every control anew.
void MainWindow::FollowPalette() {
  const auto colors = ApplicationHighContrastColors();
  if (colors == systemColors_) return;
  systemColors_ = colors;
  drawn_.reset();
  ApplyWindowColors(ViewToDraw());
  Render();
}

QWidget* MainWindow::WidgetOf(std::string_view id) const {
  const auto found = widgets_.find(std::string(id));
  return found == widgets_.end() ? nullptr : found->second;
}

void MainWindow::Render() {
  FormView view = ViewToDraw();
  const FormView* before = drawn_ ? &*drawn_ : nullptr;
  if (!before || before->caption != view.caption) setWindowTitle(QString::fromStdString(view.caption));
  const ControlView* focused = nullptr;
  QWidget* wanted = nullptr;
  for (std::size_t i = 0; i < view.controls.size(); ++i) {
    const ControlView& control = view.controls[i];
    QWidget* widget = WidgetOf(control.id);
    // The same control drawn last: at the same place in a view of the same controls.
    const bool sameOrder = before && i < before->controls.size() && before->controls[i].id == control.id;
    const ControlView* drawnBefore = sameOrder ? &before->controls[i] : before ? before->Find(control.id) : nullptr;
    DrawControl(widget, control, drawnBefore, systemColors_);
    if (named_) NameWidget(widget, control, drawnBefore);
    if (control.selectAllNow) static_cast<QLineEdit*>(widget)->selectAll();
    if (control.focused) {
      focused = &control;
      wanted = widget;
    }
  }
  if (named_ && before && before->statusMessages != view.statusMessages) AnnounceStatus(*before, view);
  // The model owns the focus: a press it refused may still have moved Qt's focus.
  if (wanted && wanted->isVisible() && focusWidget() != wanted) {
    // Reached by the keyboard, a button or box shows its focus; a field that asks for it selects its text.
    setAttribute(Qt::WA_KeyboardFocusChange, view.focusByKeyboard);
    const bool selectAll = view.focusByKeyboard && focused->selectAllOnKeyboardEntry;
    wanted->setFocus(selectAll ? Qt::TabFocusReason : Qt::OtherFocusReason);
  }
  // The tool windows are made when they first open, which keeps them off the window's start-up.
  if (view.changes.open && !changes_) changes_ = new ChangesWindow(form_, this, [this] { AfterEvent(); });
  if (changes_) changes_->Render(view.changes);
  if (view.overview.open && !overview_) overview_ = new OverviewWindow(form_, this, [this] { AfterEvent(); });
  if (overview_) overview_->Render(view.overview);
  if (view.recipe.open && !recipe_) recipe_ = new RecipeWindow(form_, this, [this] { AfterEvent(); });
  if (recipe_) recipe_->Render(view.recipe);
  // The window the model gives the keyboard is activated once, when it changes; the render that the
  // activation itself brings finds the view drawn already.
  const bool switchWindow =
      before && before->activeWindow != view.activeWindow && systemActivates_ != view.activeWindow;
  drawn_ = std::move(view);
  if (switchWindow) Activate(drawn_->activeWindow);
}

// A screen reader is told of every new status message. A new text is told as the status bar's name
// changes; one that reads as the one before is told again here.
void MainWindow::AnnounceStatus(const FormView& before, const FormView& now) {
  const ControlView* was = before.Find(control_ids::kStatusBar);
  const ControlView* is = now.Find(control_ids::kStatusBar);
  if (!was || !is || was->accessibleName != is->accessibleName) return;
  QAccessibleEvent event(WidgetOf(control_ids::kStatusBar), QAccessible::NameChanged);
  QAccessible::updateAccessibility(&event);
}

void MainWindow::Activate(FormWindow window) {
  switch (window) {
    case FormWindow::Main:
      raise();
      activateWindow();
      break;
    case FormWindow::Changes:
      if (changes_) changes_->Activate();
      break;
    case FormWindow::Overview:
      if (overview_) overview_->Activate();
      break;
    case FormWindow::Recipe:
      if (recipe_) recipe_->Activate();
      break;
  }
}

void MainWindow::Start(const std::vector<std::string>& args) {
  form_.Start(args);
  // A close asked for during start-up (the stop file, while its box was open) follows as the event
  // loop starts.
  QTimer::singleShot(0, this, &MainWindow::AfterEvent);
}

// Every box of the program that is open (message boxes, file dialogs, the about box: the modal ones,
// never a tool window), closed unanswered.
void MainWindow::CloseBoxes() {
  for (QWidget* window : QApplication::topLevelWidgets())
    if (auto* box = qobject_cast<QDialog*>(window); box && box->isVisible() && box->isModal()) box->reject();
}

void MainWindow::AfterEvent() {
  Render();
  if (form_.CloseRequested()) close();
}

void MainWindow::ShowAtStoredPlace() {
  if (isVisible()) return;
  Render();
  // The outer frame's top left corner, brought onto the nearest screen when it would lie beyond every
  // one (a monitor unplugged); the stored place stays unless the user moves the window.
  const QPoint stored(drawn_->frame.left, drawn_->frame.top);
  const QScreen* screen = QGuiApplication::screenAt(stored);
  if (!screen) screen = QGuiApplication::primaryScreen();
  const QRect work = screen->availableGeometry();
  const Place place = VisibleWindowPlace({stored.x(), stored.y(), width(), height()},
                                         {work.left(), work.top(), work.width(), work.height()});
  shownAt_ = QPoint(place.left, place.top);
  move(*shownAt_);
  show();
}

// The widgets get the names a screen reader reads when the window is first activated, as Qt wakes its
// accessibility for the focus then anyway; from then on each render keeps them.
void MainWindow::NameWidgets() {
  named_ = true;
  for (const ControlView& control : drawn_->controls) NameWidget(WidgetOf(control.id), control, nullptr);
}

std::string MainWindow::ControlAt(QObject* object) const {
  for (QObject* o = object; o && o != this; o = o->parent()) {
    const auto found = controlOfWidget_.find(o);
    if (found != controlOfWidget_.end()) return found->second;
  }
  return {};
}

bool MainWindow::OwnsWidget(QObject* object) const {
  auto* widget = qobject_cast<QWidget*>(object);
  return widget && widget->window() == this;
}

bool MainWindow::eventFilter(QObject* watched, QEvent* event) {
  switch (event->type()) {
    case QEvent::WindowActivate:
      if (watched == this) {
        if (!named_ && drawn_) NameWidgets();
        form_.UserActivatesWindow(FormWindow::Main);
        form_.WindowActivated();
        systemActivates_ = FormWindow::Main;
        if (!form_.Busy()) AfterEvent();
        systemActivates_.reset();
      } else if (const auto tool = ToolWindowOf(watched); tool && form_.UserActivatesWindow(*tool)) {
        systemActivates_ = *tool;
        AfterEvent();
        systemActivates_.reset();
      }
      break;
    case QEvent::KeyPress:
      if (watched == windowHandle()) return HandleKeyPress(static_cast<QKeyEvent*>(event));
      // A key a tool window's control leaves comes by again for the window's widget: only once, here.
      if (const auto tool = ToolWindowOf(watched); tool && qobject_cast<QWindow*>(watched))
        return HandleToolKeyPress(*tool, *static_cast<QWindow*>(watched), static_cast<QKeyEvent*>(event));
      break;
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
      if (OwnsWidget(watched)) return HandleMousePress(watched, static_cast<QMouseEvent*>(event));
      break;
    case QEvent::MouseMove:
      if (OwnsWidget(watched)) HandleMouseMove(watched, static_cast<QMouseEvent*>(event));
      break;
    case QEvent::ApplicationPaletteChange:  // told to each widget; the first one draws them all
      FollowPalette();
      break;
    case QEvent::Wheel:
      // A wheel turned over a list would change a parameter the user only scrolled past.
      if (OwnsWidget(watched) && qobject_cast<QComboBox*>(watched)) return true;
      break;
    default:
      break;
  }
  return QWidget::eventFilter(watched, event);
}

bool MainWindow::HandleKeyPress(QKeyEvent* event) {
  const bool used = form_.UserKeyDown(KeyOf(event->key()), ModifiersOf(*event));
  AfterEvent();
  // Alt with a letter that no button carries is no typing, as in any Windows dialog.
  return used || IsAltLetter(*event);  // otherwise the focused control still gets the key
}

// A tool window's keys reach the model where they enter the window, before its focused control; a key
// that closes the window keeps the frame where the user left it. An Alt letter that no enabled button
// took (a disabled one's) is no typing either, as in the main window.
bool MainWindow::HandleToolKeyPress(FormWindow tool, const QWindow& window, QKeyEvent* event) {
  const bool inTextField = qobject_cast<QLineEdit*>(QApplication::focusWidget()) != nullptr;
  if (!form_.UserKeyInToolWindow(tool, KeyOf(event->key()), ModifiersOf(*event), ScaledFrameOf(window.frameGeometry()),
                                 inTextField))
    return IsAltLetter(*event);
  AfterEvent();
  return true;
}

// The tool window that watched is (its widget) or enters by (its QWindow).
std::optional<FormWindow> MainWindow::ToolWindowOf(const QObject* watched) const {
  auto is = [watched](const QWidget* tool) { return tool && (watched == tool || watched == tool->windowHandle()); };
  if (is(changes_)) return FormWindow::Changes;
  if (is(overview_)) return FormWindow::Overview;
  if (is(recipe_)) return FormWindow::Recipe;
  return std::nullopt;
}

bool MainWindow::HandleMousePress(QObject* watched, QMouseEvent* event) {
  if (event->button() != Qt::LeftButton || !IsUnderMouse(watched, event)) return false;
  const std::string control = ControlAt(watched);
  const ControlView* drawn = drawn_ ? drawn_->Find(control) : nullptr;
  if (!drawn || !drawn->canFocus) return false;
  const bool accepted = form_.UserPresses(control);
  AfterEvent();
  // A refused press does nothing more: no focus change, no click (nor when a box came up during it:
  // the box took the mouse, and the button must not stay drawn pressed).
  return !accepted;
}

void MainWindow::HandleMouseMove(QObject* watched, QMouseEvent* event) {
  if (!IsUnderMouse(watched, event)) return;
  const std::string control = ControlAt(watched);
  if (control.empty() && watched != this) return;
  if (form_.UserMovesMouse(control)) AfterEvent();
}

bool MainWindow::IsUnderMouse(QObject* watched, QMouseEvent* event) const {
  // An event that a child ignores comes by again for its parent: only the widget under the mouse counts.
  QWidget* under = childAt(mapFromGlobal(event->globalPosition().toPoint()));
  return watched == (under ? static_cast<const QObject*>(under) : this);
}

void MainWindow::closeEvent(QCloseEvent* event) {
  // Where the user moved it since it was shown, if anywhere.
  // The tool windows opened in this run, where the user left them.
  ToolWindowFrames toolFrames;
  if (changes_) toolFrames.changes = ScaledFrameOf(changes_->frameGeometry());
  if (overview_) toolFrames.overview = ScaledFrameOf(overview_->frameGeometry());
  if (recipe_) toolFrames.recipe = ScaledFrameOf(recipe_->frameGeometry());
  const auto answer = form_.WindowAsksToClose(
      pos() != shownAt_ ? std::optional<Place>(Place{x(), y(), 0, 0}) : std::nullopt, toolFrames);
  if (answer != MainForm::CloseAnswer::Close) {
    if (answer == MainForm::CloseAnswer::Stay) AfterEvent();
    event->ignore();
    return;
  }
  stopTimer_.stop();
  event->accept();
}

}  // namespace tarvo
