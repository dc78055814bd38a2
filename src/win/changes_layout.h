#pragma once
// Where the changes window's controls stand in its client area, at the window's scale: the reference
// list and the reference field in two rows at the top, each behind its caption (the captions in one
// column as wide as the wider one), a row of buttons at the bottom, each as wide as its text needs, and
// the lines between them in the rest.

#include <windows.h>

#include <vector>

#include "win/pixels.h"

namespace tarvo::win {

struct ChangesLayout {
  RECT referencesCaption, references, fieldCaption, field, lines;
  std::vector<RECT> buttons;
};

// captionText: the wider caption's text; buttonTexts: each button's text, as wide as they are drawn in
// pixels. Buttons that the client area cannot hold side by side share its width.
ChangesLayout LayOutChangesWindow(SIZE client, const Pixels& pixels, int captionText,
                                  const std::vector<int>& buttonTexts);

}  // namespace tarvo::win
