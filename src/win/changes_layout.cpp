#include "win/changes_layout.h"

#include <algorithm>

namespace tarvo::win {

namespace {

// At 96 dpi.
constexpr int kMargin = 8, kGap = 6, kRowHeight = 21, kButtonHeight = 23, kButtonWidth = 110,
              kButtonPadding = 10;

}  // namespace

ChangesLayout LayOutChangesWindow(SIZE client, const Pixels& pixels, int captionText,
                                  const std::vector<int>& buttonTexts) {
  const int margin = pixels.Length(kMargin), gap = pixels.Length(kGap), row = pixels.Length(kRowHeight),
            buttonHeight = pixels.Length(kButtonHeight);
  const int controlLeft = margin + captionText + gap, right = std::max<int>(client.cx - margin, controlLeft);
  const int fieldTop = margin + row + gap, linesTop = fieldTop + row + gap;

  // The buttons side by side as far as the width goes, the rest in rows below; one wider than the
  // window's width gets the width.
  const int room = std::max(1, static_cast<int>(client.cx) - 2 * margin);
  std::vector<int> widths, rowOf;
  int rows = 0, rowLeft = room;
  for (const int text : buttonTexts) {
    widths.push_back(std::min(room, std::max(pixels.Length(kButtonWidth), text + 2 * pixels.Length(kButtonPadding))));
    if (rows == 0 || widths.back() > rowLeft) {
      ++rows;
      rowLeft = room;
    }
    rowOf.push_back(rows - 1);
    rowLeft -= widths.back() + gap;
  }
  const int buttonsTop =
      std::max(static_cast<int>(client.cy) - margin - rows * buttonHeight - std::max(rows - 1, 0) * gap, linesTop);

  ChangesLayout layout{};
  layout.referencesCaption = {margin, margin, margin + captionText, margin + row};
  layout.references = {controlLeft, margin, right, margin + row};
  layout.fieldCaption = {margin, fieldTop, margin + captionText, fieldTop + row};
  layout.field = {controlLeft, fieldTop, right, fieldTop + row};
  layout.lines = {margin, linesTop, std::max<int>(client.cx - margin, margin),
                  std::max(buttonsTop - gap, linesTop)};
  int left = margin;
  for (std::size_t i = 0; i < widths.size(); ++i) {
    if (i > 0 && rowOf[i] != rowOf[i - 1]) left = margin;
    const int top = buttonsTop + rowOf[i] * (buttonHeight + gap);
    layout.buttons.push_back({left, top, left + widths[i], top + buttonHeight});
    left += widths[i] + gap;
  }
  return layout;
}

}  // namespace tarvo::win
