// Construction, the outermost user events and the focus.
#include "ui/main_form.h"

#include <algorithm>

#include "coding/errors.h"
#include "coding/text_rules.h"
#include "explain/change_reverts.h"
#include "texts/texts.h"

namespace tarvo {

MainForm::MainForm(Platform& platform, std::filesystem::path programFolder)
    : platform_(platform), programFolder_(std::move(programFolder)) {
  BuildLayout();
}

// Every user event runs through here: errors end the event and go to the error box, and a close asked
// for while handlers ran (Escape, the stop file) takes effect once the outermost event has ended.
template <class Handler>
void MainForm::RunEvent(Handler&& handler) {
  // A request to show the coding field's text selected holds for the drawing after its event.
  if (eventDepth_ == 0) Edit2.selectAllPending = false;
  ++eventDepth_;
  try {
    handler();
  } catch (const std::exception& error) {  // nothing leaves the model: what went wrong is shown
    platform_.ShowError(error.what());
  }
  --eventDepth_;
  if (eventDepth_ > 0) return;
  // The event has ended: a completed edit is a step to undo, and the changes are shown anew.
  if (history_.Started()) history_.Record({CodingText, OriginalCoding}, typingInCodingField_);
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

void MainForm::Start(const std::vector<std::string>& args) {
  RunEvent([&] { FormCreate(args); });
  history_.Start({CodingText, OriginalCoding});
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
  RunEvent([&] { MoveFocus(&Edit2, true); });
}

void MainForm::UserTypes(EditField& field, std::string text) {
  if (!field.visible || !field.enabled) return;  // a field the user cannot reach takes no typing
  typingInCodingField_ = &field == &Edit2;
  RunEvent([&] {
    // Every field is one line: a paste keeps its first line, as a single-line field does.
    field.SetText(std::string(FirstLine(text)));
    field.typed = true;
    if (&field == &Edit2 && !HandOverMode) OriginalCoding = CodingText;
  });
  typingInCodingField_ = false;
}

bool MainForm::UserPresses(Control& control) {
  if (!control.CanFocus() || !control.visible || !control.enabled) return false;
  // A press into the field that holds the user's typing only moves the caret: its click handler
  // would show the byte's own value over what was typed.
  if (&control == focus_ && IsPendingValue(control)) return true;
  const int modalsBefore = platform_.ModalsShown();
  RunEvent([&] {
    MoveFocus(&control, false);
    if (const int i = ByteFieldIndex(control); i >= 0)
      E_ByteClick(i);
    else if (&control == &Edit1)
      Edit1Click();
    else if (&control == &Edit3)
      Edit3Click();
  });
  return focus_ == &control && platform_.ModalsShown() == modalsBefore;
}

void MainForm::UserActivates(Control& control) {
  if (!control.visible || !control.enabled) return;
  RunEvent([&] { Activate(control); });
}

bool MainForm::UserClosesWindow() {
  bool close = false;
  RunEvent([&] { close = ConfirmClose(); });
  return close;
}

// Closing by the user with changes that were not handed over asks first, No being the default.
bool MainForm::ConfirmClose() {
  TakePendingValue();
  const std::string& reference =
      handedOver_ && handedOver_->original == OriginalCoding ? handedOver_->coding : OriginalCoding;
  if (CodingText == reference) return true;
  int bits = 0;
  try {
    bits =
        ChangedBitCount(DiffCodings(reference, CodingText, ExplanationTable, ShortCodingTexts, Parameters));
  } catch (const std::exception&) {
    bits = 1;  // codings that cannot be compared differ all the same
  }
  if (bits == 0) return true;
  std::string question(Text(TextKey::SCloseWithoutHandOver));
  if (const std::size_t at = question.find("%d"); at != std::string::npos)
    question.replace(at, 2, std::to_string(bits));
  return platform_.AskYesNo(question);
}

bool MainForm::IsPendingValue(const Control& control) const {
  const auto* field = dynamic_cast<const EditField*>(&control);
  return field && field != &Edit2 && field->typed;
}

// The value the user typed into the focused field is taken as leaving the field would take it, before
// anything else changes the coding; a refused value stops the event and stays in its field.
void MainForm::TakePendingValue() {
  if (focus_ && IsPendingValue(*focus_)) RunExitHandler(*focus_);
}

// A field hidden by a switch of the layout, or a box with no byte to show, gives the focus back to
// the coding field.
void MainForm::KeepFocusVisible() {
  if (!focus_ || (focus_->visible && focus_->enabled)) return;
  try {
    MoveFocus(&Edit2, false);
  } catch (const std::exception& error) {
    platform_.ShowError(error.what());
  }
  if (focus_ != &Edit2) focus_ = &Edit2;  // a hidden field cannot be mended by the user
}

void MainForm::Activate(Control& control) {
  if (&control == &Button1)
    Button1Click();
  else if (&control == &Button2)
    Button2Click();
  else if (&control == &Button4)
    Button4Click();
  else if (&control == &ButtonChanges)
    ChangesViewOpen = true;
  else if (const int k = CheckBoxIndex(control); k >= 0)
    CB[static_cast<std::size_t>(k)]->SetChecked(!CB[static_cast<std::size_t>(k)]->Checked());
}

void MainForm::UserTabs(bool forward) {
  RunEvent([&] { MoveFocusInTabOrder(forward); });
}

void MainForm::MoveFocusInTabOrder(bool forward) {
  std::vector<Control*> order = TabOrder();
  std::erase_if(order, [](const Control* control) { return !control->visible || !control->enabled; });
  if (order.empty()) return;
  auto at = std::find(order.begin(), order.end(), focus_);
  std::size_t index = 0;
  if (at != order.end()) {
    const std::size_t current = static_cast<std::size_t>(at - order.begin());
    index = forward ? (current + 1) % order.size() : (current + order.size() - 1) % order.size();
  }
  MoveFocus(order[index], true);
}

void MainForm::UserRevertsChange(std::size_t line) {
  RunEvent([&] { RevertChange(line); });
}

void MainForm::UserRevertsAllChanges() {
  RunEvent([&] { RevertAllChanges(); });
}

void MainForm::UserClosesChangesView() {
  ChangesViewOpen = false;
}

void MainForm::UserChoosesOverviewLine(const OverviewLine& line) {
  RunEvent([&] { ChooseOverviewLine(line); });
}

void MainForm::UserTogglesOverviewLine(const OverviewLine& line) {
  RunEvent([&] { ToggleOverviewLine(line); });
}

void MainForm::UserClosesOverview() {
  OverviewOpen = false;
}

std::vector<MainForm::OverviewLine> MainForm::OverviewLines(std::string_view query) const {
  return Overview::Lines(CodingText, OriginalCoding, ExplanationTable, ShortCodingTexts, query, Parameters);
}

bool MainForm::UserKeyInOverviewSearch(Key key) {
  if (key != Key::Down || OverviewLines().empty()) return false;
  overview_.SetCurrent(0);
  return true;
}

void MainForm::UserChoosesDropDownItem(DropDown& list, int index) {
  RunEvent([&] { ChooseListItem(list, index); });
}

bool MainForm::UserKeyDown(Key key, Modifiers modifiers) {
  bool used = false;
  RunEvent([&] {
    FormKeyDown(key, modifiers);  // the key preview sees every key first
    used = ShortcutKey(key, modifiers) || DialogKey(key, modifiers);
  });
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
      Activate(*focus_);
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

void MainForm::UserMovesMouse(const Control* over) {
  RunEvent([&] {
    if (over)
      ShowHint(*over);
    else
      FormMouseMove();
  });
}

void MainForm::UserClicksLink(const LinkLabel& link) {
  if (!platform_.OpenUrl(link.url)) platform_.Beep();
}

void MainForm::Closing() {
  RunEvent([&] { FormClose(); });
}

void MainForm::TimerTick() {
  RunEvent([&] { Timer1Timer(); });
}

void MainForm::MoveFocus(Control* target, bool byKeyboard) {
  if (target == focus_) return;
  if (focus_) {
    try {
      RunExitHandler(*focus_);
    } catch (const UserError& error) {
      // Only a value field keeps the focus when its value is refused, so that the value cannot land in
      // another byte. A coding the refresh cannot show is reported, and the focus moves on.
      if (focus_ != &Edit2) throw;
      platform_.ShowError(error.what());
    }
  }
  // The exit handler may have hidden or disabled the target (a refresh): the focus stays then.
  if (target && (!target->visible || !target->enabled)) return;
  focus_ = target;
  focusByKeyboard_ = byKeyboard;
  if (target) RunEnterHandler(*target);
}

void MainForm::RunExitHandler(Control& control) {
  if (&control == &Edit2)
    Edit2Exit();
  else if (&control == &Edit1)
    Edit1Exit();
  else if (&control == &Edit3)
    Edit3Exit();
  else if (ByteFieldIndex(control) >= 0)
    Edit11Exit();
}

void MainForm::RunEnterHandler(Control& control) {
  if (&control == &Edit2)
    Edit2Enter();
  else if (const int i = ByteFieldIndex(control); i >= 0)
    E_ByteClick(i);
}

int MainForm::ByteFieldIndex(const Control& control) const {
  const auto at = std::find(E_Byte.begin(), E_Byte.end(), &control);
  return at == E_Byte.end() ? -1 : static_cast<int>(at - E_Byte.begin());
}

int MainForm::CheckBoxIndex(const Control& control) const {
  const auto at = std::find(CB.begin(), CB.end(), &control);
  return at == CB.end() ? -1 : static_cast<int>(at - CB.begin());
}

}  // namespace tarvo
