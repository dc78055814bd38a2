// The changes window's controls at every scale a monitor has: each within the client area, none over
// another, every caption and button at least as wide as its text; in a window made as small as it goes,
// still none over another.
#include <windows.h>

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ui/form_view.h"
#include "win/changes_layout.h"

namespace tarvo::win {
namespace {

std::string Describe(const RECT& r) {
  return std::to_string(r.left) + "," + std::to_string(r.top) + "-" + std::to_string(r.right) + "," +
         std::to_string(r.bottom);
}

std::vector<RECT> Controls(const ChangesLayout& layout) {
  std::vector<RECT> controls{layout.referencesCaption, layout.references, layout.fieldCaption, layout.field,
                             layout.lines};
  controls.insert(controls.end(), layout.buttons.begin(), layout.buttons.end());
  return controls;
}

void ExpectApartWithin(const ChangesLayout& layout, SIZE client) {
  const std::vector<RECT> controls = Controls(layout);
  for (std::size_t i = 0; i < controls.size(); ++i) {
    const RECT& c = controls[i];
    EXPECT_TRUE(c.left >= 0 && c.top >= 0 && c.right <= client.cx && c.bottom <= client.cy && c.left < c.right &&
                c.top < c.bottom)
        << "control " << i << " at " << Describe(c);
    for (std::size_t j = i + 1; j < controls.size(); ++j) {
      RECT both;
      EXPECT_FALSE(IntersectRect(&both, &c, &controls[j])) << "controls " << i << " and " << j << ": " << Describe(c)
                                                           << " over " << Describe(controls[j]);
    }
  }
}

// The Czech texts as wide as the window's font draws them at 96 dpi: the wider caption, the buttons.
constexpr int kCaptionAt96 = 104;
const std::vector<int> kButtonsAt96 = {64, 56, 112};

TEST(ChangesLayout, EveryScaleHoldsEveryTextUncutAndApart) {
  for (const int dpi : {96, 120, 144, 192}) {
    SCOPED_TRACE(std::to_string(dpi) + " dpi");
    const Pixels pixels(dpi);
    const SIZE client{pixels.Length(ChangesView::kWidth), pixels.Length(ChangesView::kHeight)};
    std::vector<int> buttons;
    for (const int at96 : kButtonsAt96) buttons.push_back(pixels.Length(at96));
    const ChangesLayout layout = LayOutChangesWindow(client, pixels, pixels.Length(kCaptionAt96), buttons);
    ExpectApartWithin(layout, client);
    EXPECT_GE(layout.referencesCaption.right - layout.referencesCaption.left, pixels.Length(kCaptionAt96));
    EXPECT_EQ(layout.references.left, layout.field.left) << "the captions stand in one column";
    ASSERT_EQ(layout.buttons.size(), buttons.size());
    for (std::size_t i = 0; i < buttons.size(); ++i)
      EXPECT_GT(layout.buttons[i].right - layout.buttons[i].left, buttons[i]) << "button " << i;
    EXPECT_GE(layout.lines.bottom - layout.lines.top, pixels.Length(100)) << "the lines get the room that is left";
  }
}

TEST(ChangesLayout, ASmallWindowSharesItsWidthAmongTheButtons) {
  for (const SIZE client : {SIZE{ChangesView::kWidth / 2, ChangesView::kHeight / 2}, SIZE{200, 120}}) {
    SCOPED_TRACE(std::to_string(client.cx) + "x" + std::to_string(client.cy));
    ExpectApartWithin(LayOutChangesWindow(client, Pixels(96), kCaptionAt96, kButtonsAt96), client);
  }
}

}  // namespace
}  // namespace tarvo::win
