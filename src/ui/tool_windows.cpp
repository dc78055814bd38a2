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

void MainForm::CloseToolWindow(FormWindow window) {
  (window == FormWindow::Changes ? changesViewOpen_ : overviewOpen_) = false;
  if (activeWindow_ == window) activeWindow_ = FormWindow::Main;
}

// The open windows in the order main window, changes view, overview.
void MainForm::SwitchWindow(bool forward) {
  std::vector<FormWindow> open{FormWindow::Main};
  if (changesViewOpen_) open.push_back(FormWindow::Changes);
  if (overviewOpen_) open.push_back(FormWindow::Overview);
  const auto at = std::find(open.begin(), open.end(), activeWindow_);
  const std::size_t current = at == open.end() ? 0 : static_cast<std::size_t>(at - open.begin());
  activeWindow_ = open[(current + (forward ? 1 : open.size() - 1)) % open.size()];
}

bool MainForm::UserKeyInToolWindow(FormWindow window, Key key, Modifiers modifiers) {
  if (window == FormWindow::Main || modifiers.alt) return false;
  activeWindow_ = window;  // the key came from there, whatever the model heard last
  // Ctrl+D and Ctrl+F bring up the other tool window from here too; the other Ctrl keys stay with the
  // focused control (the search field's own undo).
  if (modifiers.ctrl) {
    if (key == Key::D) OpenChangesView();
    if (key == Key::F) OpenOverview();
    return key == Key::D || key == Key::F;
  }
  switch (key) {
    case Key::Escape:
      CloseToolWindow(window);
      return true;
    case Key::F6:
      SwitchWindow(!modifiers.shift);
      return true;
    default:
      return false;
  }
}

bool MainForm::UserActivatesWindow(FormWindow window) {
  const bool open = window == FormWindow::Main || (window == FormWindow::Changes ? changesViewOpen_ : overviewOpen_);
  if (!open || activeWindow_ == window) return false;
  activeWindow_ = window;
  return true;
}

}  // namespace tarvo
