// Construction, the outermost user events and the focus.
#include "ui/main_form.h"

#include <algorithm>
#include <new>

#include "coding/errors.h"
#include "coding/text_rules.h"
#include "explain/change_reverts.h"
#include "texts/texts.h"

namespace tarvo {

MainForm::MainForm(Platform& platform, std::filesystem::path programFolder)
    : platform_(platform), programFolder_(std::move(programFolder)) {
  BuildLayout();
  // A box of the program, start-up's among them, finds the window shown at its place, and stands over it.
  platform_.SetBeforeModal([this] {
    ShowChanges();  // the changes button's count too, although the event that opens the box still runs
    ShowWindow();
  });
  aboutBox_.onLinkClicked = [this](const LinkLabel& link) { UserClicksLink(link); };
}

void MainForm::ShowWindow() {
  if (!window_) return;
  window_->ShowAtStoredPlace();
  window_->Render();
}

// Every user event runs through here: errors end the event and go to the error box, and a close asked
// for while handlers ran (Escape, the stop file) takes effect once the outermost event has ended.
template <class Handler>
void MainForm::RunEvent(Handler&& handler) {
  // A request to show the coding field's text selected holds for the drawing after its event.
  if (eventDepth_ == 0) codingField_->selectAllPending = false;
  ++eventDepth_;
  try {
    handler();
  } catch (const std::bad_alloc&) {  // the system's name of it says nothing to a mechanic
    platform_.ShowError(Text(TextKey::SOutOfMemory));
  } catch (const std::exception& error) {  // nothing leaves the model: what went wrong is shown
    platform_.ShowError(error.what());
  }
  --eventDepth_;
  if (eventDepth_ > 0) return;
  // The event has ended: a completed edit is a step to undo, and the changes are shown anew.
  if (history_.Started()) history_.Record({coding_, original_}, typingInCodingField_);
  ShowChanges();
  KeepFocusVisible();
  if (stopPending_) {
    stopPending_ = false;
    closeRequested_ = true;
  }
  if (activationPending_) {
    activationPending_ = false;
    WindowActivated();
  }
}

// The user has seen the last message: it ends with this action, and one about the coding as it was (a
// hand-over) leaves the status bar empty unless the action tells a message or a hint of its own. A key the
// window leaves to its control (Alt or Shift alone, a caret key) ends nothing: what the key does there
// comes as an event of its own.
template <class Handler>
void MainForm::RunUserAction(Handler&& handler) {
  if (eventDepth_ > 0) return RunEvent(std::forward<Handler>(handler));
  const bool stood = messageStands_;
  const int told = statusMessages_;
  const std::string message = statusBar_->Text();
  messageStands_ = false;
  keyLeftToControl_ = false;
  RunEvent(std::forward<Handler>(handler));
  if (!stood || statusMessages_ != told) return;
  if (keyLeftToControl_)
    messageStands_ = true;
  else if (messageEndsWithAction_ && statusBar_->Text() == message)
    statusBar_->SetText("");
}

void MainForm::Start(const std::vector<std::string>& args) {
  RunEvent([&] { StartUp(args); });
  history_.Start({coding_, original_});
  ShowWindow();
}

void MainForm::WindowActivated() {
  if (activatedOnce_) return;
  // Shown by a message box of start-up, the window is activated while start-up still runs: the focus
  // arrives once that event has ended.
  if (Busy()) {
    activationPending_ = true;
    return;
  }
  activatedOnce_ = true;
  RunEvent([&] { MoveFocus(codingField_, true); });
}

void MainForm::UserTypes(std::string_view id, std::string text) {
  auto* field = dynamic_cast<EditField*>(Find(id));
  if (!field || !field->visible || !field->enabled) return;  // a field the user cannot reach takes no typing
  typingInCodingField_ = field == codingField_;
  RunUserAction([&] {
    // Every field is one line: a paste keeps its first line, as a single-line field does.
    field->SetText(std::string(FirstLine(text)));
    field->typed = true;
    if (field == codingField_ && !fromDiagnosticProgram_) original_ = coding_;
  });
  typingInCodingField_ = false;
}

bool MainForm::UserPresses(std::string_view id) {
  Control* control = Find(id);
  if (!control || !control->CanFocus() || !control->visible || !control->enabled) return false;
  // A press into the field that holds the user's typing only moves the caret: its press handler
  // would show the byte's own value over what was typed.
  if (control == focus_ && IsPendingValue(*control)) return true;
  const int modalsBefore = platform_.ModalsShown();
  RunUserAction([&] {
    MoveFocus(control, false);
    if (control->handlers.pressed) control->handlers.pressed();
  });
  return focus_ == control && platform_.ModalsShown() == modalsBefore;
}

void MainForm::UserActivates(std::string_view id) {
  Control* control = Find(id);
  if (!control || !control->visible || !control->enabled || !control->handlers.activated) return;
  RunUserAction([&] { control->handlers.activated(); });
}

bool MainForm::UserPressesAccelerator(char letter) {
  Control* button = AcceleratorTarget(letter);
  if (!button) return false;
  UserActivates(button->Id());
  return true;
}

bool MainForm::UserClosesWindow() {
  bool close = false;
  RunUserAction([&] { close = ConfirmClose(); });
  return close;
}

// Closing by the user with changes that were not handed over asks first, No being the default.
bool MainForm::ConfirmClose() {
  TakePendingValue();
  const std::string& reference =
      handedOver_ && handedOver_->original == original_ ? handedOver_->coding : original_;
  if (coding_ == reference) return true;
  int bits = 0;
  try {
    bits =
        ChangedBitCount(DiffCodings(reference, coding_, labelTexts_, shortTexts_, parameters_));
  } catch (const std::exception&) {
    bits = 1;  // codings that cannot be compared differ all the same
  }
  if (bits == 0) return true;
  const TextKey question = PluralForm(bits, TextKey::SCloseWithoutHandOverOne, TextKey::SCloseWithoutHandOverFew,
                                      TextKey::SCloseWithoutHandOverMany);
  return platform_.AskYesNo(WithNumbers(Text(question), {bits}));
}

bool MainForm::IsPendingValue(const Control& control) const {
  const auto* field = dynamic_cast<const EditField*>(&control);
  return field && field != codingField_ && field->typed;
}

// The value the user typed into the focused field is taken as leaving the field would take it, before
// anything else changes the coding; a refused value stops the event and stays in its field.
void MainForm::TakePendingValue() {
  if (focus_ && IsPendingValue(*focus_)) focus_->handlers.left();
}

// A field hidden by a switch of the layout, or a box with no byte to show, gives the focus back to
// the coding field.
void MainForm::KeepFocusVisible() {
  if (!focus_ || (focus_->visible && focus_->enabled)) return;
  try {
    MoveFocus(codingField_, false);
  } catch (const std::exception& error) {
    platform_.ShowError(error.what());
  }
  if (focus_ != codingField_) focus_ = codingField_;  // a hidden field cannot be mended by the user
}

void MainForm::UserTabs(bool forward) {
  RunUserAction([&] { MoveFocusInTabOrder(forward); });
}

void MainForm::MoveFocusInTabOrder(bool forward) {
  // The focused control counts among the stops, so that Tab goes on from where it stands.
  std::vector<Control*> order;
  for (const auto& control : controls_)
    if (IsTabStop(*control) || (control.get() == focus_ && control->tabPosition >= 0))
      order.push_back(control.get());
  std::sort(order.begin(), order.end(), [](auto* a, auto* b) { return a->tabPosition < b->tabPosition; });
  if (order.empty()) return;
  auto at = std::find(order.begin(), order.end(), focus_);
  std::size_t index = 0;
  if (at != order.end()) {
    const std::size_t current = static_cast<std::size_t>(at - order.begin());
    index = forward ? (current + 1) % order.size() : (current + order.size() - 1) % order.size();
  }
  MoveFocus(order[index], true);
}

// A new reference gives new lines: what was chosen in the old ones is no longer.
void MainForm::UserChoosesReference(std::size_t item) {
  RunUserAction([&] {
    if (reference_.Choose(item)) chosenChanges_.Clear();
  });
}

void MainForm::UserTypesReference(std::string text) {
  RunUserAction([&] {
    reference_.Type(std::move(text));
    chosenChanges_.Clear();
  });
}

// A list's selection reported as it stands is no action of its own: a message in the status bar stays.
void MainForm::UserChoosesChanges(std::vector<std::size_t> lines, std::optional<std::size_t> current) {
  RunEvent([&] { ChooseChanges(std::move(lines), current); });
}

bool MainForm::UserKeyInChangesList(Key key, Modifiers modifiers) {
  bool used = false;
  RunUserAction([&] { used = KeyInChangesList(key, modifiers); });
  return used;
}

void MainForm::UserTakesOverChange(std::size_t line) {
  RunUserAction([&] { TakeOverLines({line}); });
}

void MainForm::UserTakesOverChosenChanges() {
  RunUserAction([&] {
    const std::vector<std::size_t> chosen = chosenChanges_.Chosen(CompareWithReference().lines);
    if (!chosen.empty()) TakeOverLines(chosen);
  });
}

void MainForm::UserTakesOverAllChanges() {
  RunUserAction([&] { TakeOverAll(); });
}

bool MainForm::UserKeyInToolWindow(FormWindow window, Key key, Modifiers modifiers, std::optional<ScaledFrame> frame,
                                   bool textFieldFocused) {
  if (window == FormWindow::Main || modifiers.alt || !ToolWindowOpen(window)) return false;
  bool used = false;
  RunUserAction([&] { used = KeyInToolWindow(window, key, modifiers, frame, textFieldFocused); });
  return used;
}

void MainForm::UserClosesChangesView(ScaledFrame frame) {
  RunUserAction([&] { CloseToolWindow(FormWindow::Changes, frame); });
}

void MainForm::UserClosesOverview(ScaledFrame frame) {
  RunUserAction([&] { CloseToolWindow(FormWindow::Overview, frame); });
}

void MainForm::UserOpensRecipe() {
  RunUserAction([&] { OpenRecipe(); });
}

void MainForm::UserAppliesRecipe() {
  RunUserAction([&] { ApplyRecipe(); });
}

void MainForm::UserClosesRecipe(ScaledFrame frame) {
  RunUserAction([&] { CloseToolWindow(FormWindow::Recipe, frame); });
}

void MainForm::UserSavesChangesAsRecipe() {
  RunUserAction([&] { SaveChangesAsRecipe(); });
}

void MainForm::UserSearchesOverview(std::string query) {
  RunUserAction([&] { overview_.Search(std::move(query)); });
}

void MainForm::UserSelectsOverviewLine(std::size_t line) {
  RunEvent([&] { overview_.SetCurrent(line); });
}

void MainForm::UserChoosesOverviewLine(std::size_t row) {
  RunUserAction([&] {
    const auto line = OverviewLineAt(row);
    if (line && ChooseOverviewLine(*line)) activeWindow_ = FormWindow::Main;  // the focus is on the bit's box there
  });
}

void MainForm::UserTogglesOverviewLine(std::size_t row) {
  RunUserAction([&] {
    const auto line = OverviewLineAt(row);
    if (!line) return;
    ++overviewToggles_;
    ToggleOverviewLine(*line);
  });
}

bool MainForm::UserKeyInOverviewSearch(Key key) {
  bool used = false;
  RunUserAction([&] {
    used = key == Key::Down && !MakeOverviewView().lines.empty();
    if (used) overview_.SetCurrent(0);
  });
  return used;
}

void MainForm::UserChoosesListItem(std::string_view id, int index) {
  const auto row = std::find_if(parameterLists_.begin(), parameterLists_.end(),
                                [id](const DropDown* list) { return list->Id() == id; });
  if (row == parameterLists_.end()) return;
  RunUserAction([&] { ListItemChosen(static_cast<int>(row - parameterLists_.begin()), index); });
}

bool MainForm::UserKeyDown(Key key, Modifiers modifiers) {
  activeWindow_ = FormWindow::Main;  // the key came from there, whatever the model heard last
  // Tab and Shift+Tab move the focus; with Ctrl or Alt it is a key like any other.
  if (key == Key::Tab && !modifiers.ctrl && !modifiers.alt) {
    UserTabs(!modifiers.shift);
    return true;
  }
  bool used = false;
  RunUserAction([&] {
    // The key preview sees every key first.
    used = KeyPreview(key, modifiers) || ShortcutKey(key, modifiers) || DialogKey(key, modifiers);
    // A key left to the coding field is part of the typing there: it does not end the run of typing.
    typingInCodingField_ = !used && focus_ == codingField_;
    keyLeftToControl_ = !used;
  });
  typingInCodingField_ = false;
  return used;
}

// What the platform's dialog handling does with a key the focused control does not use itself.
bool MainForm::DialogKey(Key key, Modifiers modifiers) {
  // Edit fields keep Enter and the arrows for their text, drop-down lists for their items.
  if (modifiers.ctrl || modifiers.alt || !focus_ || focus_->Kind() == ControlKind::Edit ||
      focus_->Kind() == ControlKind::DropDown)
    return false;
  switch (key) {
    case Key::Enter:
      if (focus_->Kind() != ControlKind::Button) return false;
      if (focus_->handlers.activated) focus_->handlers.activated();
      return true;
    case Key::Left:
    case Key::Up:
      MoveFocusInTabOrder(false);
      return true;
    case Key::Right:
    case Key::Down:
      MoveFocusInTabOrder(true);
      return true;
    default:
      return false;
  }
}

bool MainForm::UserMovesMouse(std::string_view id) {
  const Control* over = id.empty() ? nullptr : Find(id);
  if (!over && !id.empty()) return false;
  const std::string before = statusBar_->Text();
  RunEvent([&] {
    if (over)
      ShowHint(*over);
    else
      MouseOverWindow();
  });
  return statusBar_->Text() != before;
}

void MainForm::UserClicksLink(std::string_view id) {
  if (const auto* link = dynamic_cast<const LinkLabel*>(Find(id))) UserClicksLink(*link);
}

void MainForm::UserClicksLink(const LinkLabel& link) {
  RunUserAction([&] {
    if (!platform_.OpenUrl(link.url)) platform_.Beep();
  });
}

void MainForm::Closing(std::optional<Place> movedTo, const ToolWindowFrames& toolFrames) {
  if (movedTo) {
    left_ = movedTo->left;
    top_ = movedTo->top;
  }
  changesFrame_.Report(toolFrames.changes);
  overviewFrame_.Report(toolFrames.overview);
  recipeFrame_.Report(toolFrames.recipe);
  RunEvent([&] { StoreWindowPlace(); });
}

MainForm::CloseAnswer MainForm::WindowAsksToClose(std::optional<Place> movedTo,
                                                  const ToolWindowFrames& toolFrames) {
  if (Busy()) return CloseAnswer::Later;  // never while a handler runs
  // The close box asks first when changes were not handed over; a close the model asked for does not,
  // nor does the question keep the window when the stop file closed it.
  if (!closeRequested_ && !UserClosesWindow() && !closeRequested_) return CloseAnswer::Stay;
  Closing(movedTo, toolFrames);
  return CloseAnswer::Close;
}

void MainForm::TimerTick() {
  RunEvent([&] { CheckStopFile(); });
}

void MainForm::MoveFocus(Control* target, bool byKeyboard) {
  if (target == focus_) return;
  if (focus_) {
    try {
      if (focus_->handlers.left) focus_->handlers.left();
    } catch (const UserError& error) {
      // Only a value field keeps the focus when its value is refused, so that the value cannot land in
      // another byte. A coding the refresh cannot show is reported, and the focus moves on.
      if (focus_ != codingField_) throw;
      platform_.ShowError(error.what());
    }
  }
  // The exit handler may have hidden or disabled the target (a refresh): the focus stays then.
  if (target && (!target->visible || !target->enabled)) return;
  focus_ = target;
  focusByKeyboard_ = byKeyboard;
  if (target && target->handlers.entered) target->handlers.entered();
  if (target && byKeyboard && focus_ == target) ShowFocusHint(*target);
}

}  // namespace tarvo
