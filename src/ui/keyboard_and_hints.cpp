// The window's key handler, the about button (F1 presses it too) and the status-bar hints.
#include "texts/texts.h"
#include "ui/main_form.h"

namespace tarvo {

void MainForm::FormKeyDown(Key key, Modifiers modifiers) {
  if (modifiers.ctrl) return;  // leaves Ctrl+V and the other edit shortcuts to the focused field
  switch (key) {
    case Key::Escape:
      if (ConfirmClose()) stopPending_ = true;  // closes once the event has ended
      break;
    case Key::PageUp:
      StepByte(+1);
      break;
    case Key::PageDown:
      StepByte(-1);
      break;
    case Key::F1:
      Button4Click();
      break;
    default:
      break;
  }
}

// The mouse-move handlers of the input controls (Edit2MouseMove, Button2MouseMove, Edit11MouseMove,
// Edit3MouseMove, Edit1MouseMove, CB0MouseMove, Button1MouseMove, Button3MouseMove): each puts its
// hint into the status bar. Labels, links and the status bar have none.
void MainForm::ShowHint(const Control& control) {
  TextKey hint;
  if (&control == &Edit2)
    hint = TextKey::SCodingFieldHint;
  else if (&control == &Button2)
    hint = TextKey::SReadInfoHint;
  else if (ByteFieldIndex(control) >= 0)
    hint = TextKey::SByteFieldHint;
  else if (&control == &Edit3)
    hint = TextKey::SBinaryHint;
  else if (&control == &Edit1)
    hint = TextKey::SDecimalHint;
  else if (CheckBoxIndex(control) >= 0)
    hint = TextKey::SCheckBoxHint;
  else if (control.Kind() == ControlKind::DropDown)
    hint = TextKey::SParameterListHint;
  else if (&control == &Button1)
    hint = TextKey::SCopyHint;
  else if (&control == &Button4)
    hint = TextKey::SAboutCaption;
  else
    return;
  SetStatus(std::string(Text(hint)));
}

void MainForm::FormMouseMove() {
  if (!StatusBar1.Text().starts_with(";")) SetStatus("");
}

void MainForm::Button4Click() {
  aboutBox.FillTexts();
  platform_.ShowAboutBox(aboutBox);
}

}  // namespace tarvo
