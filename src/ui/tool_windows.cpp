// Which window has the keyboard: the tool windows opened with it, closed by Escape back to the main
// window, and F6 going round the open ones.
#include <algorithm>

#include "ui/main_form.h"

namespace tarvo {

// Opened or brought up, the view takes the keyboard in its list, with no line chosen yet; opened, it
// compares with the original and lists the coding log as it stands.
void MainForm::OpenChangesView() {
  if (!changesViewOpen_) {
    reference_.ChooseOriginal();
    ReadReferences();
  }
  changesViewOpen_ = true;
  chosenChanges_.Clear();
  activeWindow_ = FormWindow::Changes;
}

void MainForm::OpenOverview() {
  overviewOpen_ = true;
  activeWindow_ = FormWindow::Overview;
}

bool MainForm::ToolWindowOpen(FormWindow window) const {
  switch (window) {
    case FormWindow::Main:
      return true;
    case FormWindow::Changes:
      return changesViewOpen_;
    case FormWindow::Overview:
      return overviewOpen_;
    case FormWindow::Recipe:
      return recipeOpen_;
  }
  return false;
}

void MainForm::CloseToolWindow(FormWindow window, std::optional<ScaledFrame> frame) {
  if (window == FormWindow::Changes) {
    changesViewOpen_ = false;
    changesFrame_.Report(frame);
  }
  if (window == FormWindow::Overview) {
    overviewOpen_ = false;
    overviewFrame_.Report(frame);
  }
  if (window == FormWindow::Recipe) {
    recipeOpen_ = false;
    recipeFrame_.Report(frame);
  }
  if (activeWindow_ == window) activeWindow_ = FormWindow::Main;
}

// The open windows in the order main window, changes view, overview, recipe.
void MainForm::SwitchWindow(bool forward) {
  std::vector<FormWindow> open;
  for (FormWindow window : {FormWindow::Main, FormWindow::Changes, FormWindow::Overview, FormWindow::Recipe})
    if (ToolWindowOpen(window)) open.push_back(window);
  const auto at = std::find(open.begin(), open.end(), activeWindow_);
  const std::size_t current = at == open.end() ? 0 : static_cast<std::size_t>(at - open.begin());
  activeWindow_ = open[(current + (forward ? 1 : open.size() - 1)) % open.size()];
}

bool MainForm::KeyInToolWindow(FormWindow window, Key key, Modifiers modifiers, std::optional<ScaledFrame> frame,
                               bool textFieldFocused) {
  activeWindow_ = window;  // the key came from there, whatever the model heard last
  // The main window's shortcuts work here too: the other tool windows, and undo and redo of the
  // coding, whose take-overs and toggles are made here; a text field keeps its own undo. A value left
  // typed in a main window's field is taken (or refused, and the event stops) before undo or redo
  // changes the coding, as a step of its own: the one Ctrl+Z then undoes.
  if (modifiers.ctrl && (key == Key::Z || key == Key::Y)) {
    if (textFieldFocused) return false;
    TakePendingValue();
    history_.Record({coding_, original_}, false);
  }
  if (modifiers.ctrl) return ShortcutKey(key, modifiers);
  switch (key) {
    case Key::Escape:
      CloseToolWindow(window, frame);
      return true;
    case Key::F6:
      SwitchWindow(!modifiers.shift);
      return true;
    case Key::Enter:
      if (window != FormWindow::Recipe) return false;
      UserAppliesRecipe();
      return true;
    default:
      return false;
  }
}

bool MainForm::UserActivatesWindow(FormWindow window) {
  if (!ToolWindowOpen(window) || activeWindow_ == window) return false;
  activeWindow_ = window;
  return true;
}

}  // namespace tarvo
