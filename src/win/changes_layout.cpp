/*
 * Pure arithmetic on the client size and measured text widths, with no window touched: lengths are
 * scaled first, then the rows are stacked from the top, the button row is set from the bottom, and
 * the lines get what remains. In a client area too small, lower limits keep rectangles from
 * turning inside out.
 */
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
  // In a low window the buttons stop at linesTop and run past the bottom edge, not over the
  // fields; the lines then have no height.
  const int buttonsTop = std::max<int>(client.cy - margin - buttonHeight, linesTop);

  ChangesLayout layout{};
  layout.referencesCaption = {margin, margin, margin + captionText, margin + row};
  layout.references = {controlLeft, margin, right, margin + row};
  layout.fieldCaption = {margin, fieldTop, margin + captionText, fieldTop + row};
  layout.field = {controlLeft, fieldTop, right, fieldTop + row};
  layout.lines = {margin, linesTop, std::max<int>(client.cx - margin, margin),
                  std::max(buttonsTop - gap, linesTop)};

  std::vector<int> widths;
  int total = 0;
  for (const int text : buttonTexts) {
    widths.push_back(std::max(pixels.Length(kButtonWidth), text + 2 * pixels.Length(kButtonPadding)));
    total += widths.back();
  }
  // The size is unsigned, so with no buttons size() - 1 would wrap.
  const int gaps = gap * static_cast<int>(widths.empty() ? 0 : widths.size() - 1);
  const int room = std::max(0, static_cast<int>(client.cx) - 2 * margin - gaps);
  int left = margin;
  for (int& width : widths) {
    // Gaps keep their size and the widths shrink in proportion: at 96 dpi, three of 110 in a
    // client 308 wide have 280 for 330, so 93 each.
    if (total > room) width = MulDiv(width, room, total);
    layout.buttons.push_back({left, buttonsTop, left + width, buttonsTop + buttonHeight});
    left += width + gap;
  }
  return layout;
}

}  // namespace tarvo::win
