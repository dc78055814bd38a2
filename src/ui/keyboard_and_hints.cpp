// The window's key handler, the about button (F1 presses it too) and the status-bar hints.
#include "texts/texts.h"
#include "ui/main_form.h"

namespace tarvo {

// A key it uses goes no further: Page Up in a focused list steps the byte and leaves the list's
// value alone.
bool MainForm::KeyPreview(Key key, Modifiers modifiers) {
  if (modifiers.ctrl) return false;  // leaves Ctrl+V and the other edit shortcuts to the focused field
  switch (key) {
    case Key::Escape:
      if (ConfirmClose()) stopPending_ = true;  // closes once the event has ended
      return true;
    case Key::PageUp:
      StepByte(+1);
      return true;
    case Key::PageDown:
      StepByte(-1);
      return true;
    case Key::F1:
      ShowAbout();
      return true;
    case Key::F6:
      SwitchWindow(!modifiers.shift);
      return true;
    default:
      return false;
  }
}

// Under the mouse, an input control puts its hint into the status bar. Labels, links and the status
// bar have none.
void MainForm::ShowHint(const Control& control) {
  if (control.handlers.hint && !messageStands_) statusBar_->SetText(std::string(Text(*control.handlers.hint)));
}

// A user of the keyboard reads the hint of the control the focus arrives at; one without a hint leaves
// none of another control standing.
void MainForm::ShowFocusHint(const Control& control) {
  if (control.handlers.hint)
    ShowHint(control);
  else
    MouseOverWindow();
}

void MainForm::MouseOverWindow() {
  if (!messageStands_ && !statusBar_->Text().starts_with(";")) statusBar_->SetText("");
}

void MainForm::ShowAbout() {
  aboutBox_.FillTexts();
  platform_.ShowAboutBox(aboutBox_);
}

}  // namespace tarvo
