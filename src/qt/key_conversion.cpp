/*
 * Translates Qt key events into the model's keys and modifiers. The two functions belong together:
 * Ctrl+Shift+Tab arrives as Key_Backtab, KeyOf makes it Tab, and ModifiersOf reports Shift and
 * Ctrl, without which the direction would be lost.
 */
#include "qt/key_conversion.h"

namespace tarvo {

Key KeyOf(int qtKey) {
  switch (qtKey) {
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
      return Key::Tab;
    case Qt::Key_Escape:
      return Key::Escape;
    case Qt::Key_PageUp:
      return Key::PageUp;
    case Qt::Key_PageDown:
      return Key::PageDown;
    case Qt::Key_F1:
      return Key::F1;
    case Qt::Key_F6:
      return Key::F6;
    case Qt::Key_Return:
    case Qt::Key_Enter:
      return Key::Enter;
    case Qt::Key_Left:
      return Key::Left;
    case Qt::Key_Up:
      return Key::Up;
    case Qt::Key_Right:
      return Key::Right;
    case Qt::Key_Down:
      return Key::Down;
    case Qt::Key_D:
      return Key::D;
    case Qt::Key_F:
      return Key::F;
    case Qt::Key_R:
      return Key::R;
    case Qt::Key_Y:
      return Key::Y;
    case Qt::Key_Z:
      return Key::Z;
    // Keys without a case all become Other, so the model cannot tell them apart by this value.
    default:
      return Key::Other;
  }
}

Modifiers ModifiersOf(const QKeyEvent& event) {
  const Qt::KeyboardModifiers mods = event.modifiers();
  return {(mods & Qt::ShiftModifier) || event.key() == Qt::Key_Backtab, (mods & Qt::AltModifier) != 0,
          (mods & Qt::ControlModifier) != 0};
}

}  // namespace tarvo
