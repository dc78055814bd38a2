#pragma once
// Qt's keys as the model knows them, for the main window and the tool windows alike.

#include <QKeyEvent>

#include "ui/main_form.h"

namespace tarvo {

Key KeyOf(int qtKey);
// Qt reports Shift+Tab as a key of its own: it counts as Tab with Shift.
Modifiers ModifiersOf(const QKeyEvent& event);

}  // namespace tarvo
