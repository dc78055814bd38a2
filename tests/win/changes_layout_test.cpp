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

// A window made as small as it goes (half its first size), or shrunk beside the main window, puts the
// buttons that do not fit side by side in a row below: each keeps its whole text.
TEST(ChangesLayout, ASmallWindowPutsTheButtonsInRows) {
  for (const int dpi : {96, 120, 144, 192}) {
    SCOPED_TRACE(std::to_string(dpi) + " dpi");
    const Pixels pixels(dpi);
    const SIZE client{pixels.Length(ChangesView::kWidth / 2), pixels.Length(ChangesView::kHeight / 2)};
    std::vector<int> buttons;
    for (const int at96 : kButtonsAt96) buttons.push_back(pixels.Length(at96));
    const ChangesLayout layout = LayOutChangesWindow(client, pixels, pixels.Length(kCaptionAt96), buttons);
    ExpectApartWithin(layout, client);
    for (std::size_t i = 0; i < buttons.size(); ++i)
      EXPECT_GT(layout.buttons[i].right - layout.buttons[i].left, buttons[i]) << "button " << i;
    EXPECT_GT(layout.buttons.back().top, layout.buttons.front().top) << "the last button in a row of its own";
  }
}

// At the least size at which the window is of use, where the screen leaves no more room, its buttons
// stand in one row and its list, made as the window makes it, shows five whole lines (with room left
// for a scroll bar across) at every scale. (The list is a real window: this runs with a display.)
TEST(ChangesListOnScreen, TheUsableSizeShowsFiveLinesOfTheList) {
  for (const int dpi : {96, 120, 144, 168, 192}) {
    SCOPED_TRACE(std::to_string(dpi) + " dpi");
    const Pixels pixels(dpi);
    const SIZE client{pixels.Length(ChangesView::kUsableWidth), pixels.Length(ChangesView::kUsableHeight)};
    std::vector<int> buttons;
    for (const int at96 : kButtonsAt96) buttons.push_back(pixels.Length(at96));
    const ChangesLayout layout = LayOutChangesWindow(client, pixels, pixels.Length(kCaptionAt96), buttons);
    ExpectApartWithin(layout, client);
    EXPECT_EQ(layout.buttons.back().top, layout.buttons.front().top) << "the buttons in one row";

    HWND list = CreateWindowExW(WS_EX_CLIENTEDGE, L"LISTBOX", L"",
                                WS_POPUP | LBS_NOTIFY | LBS_EXTENDEDSEL | LBS_NOINTEGRALHEIGHT | WS_VSCROLL | WS_HSCROLL,
                                0, 0, layout.lines.right - layout.lines.left, layout.lines.bottom - layout.lines.top,
                                nullptr, nullptr, GetModuleHandleW(nullptr), nullptr);
    ASSERT_TRUE(list);
    SendMessageW(list, WM_SETFONT, reinterpret_cast<WPARAM>(pixels.Font({})), FALSE);
    RECT inside;
    GetClientRect(list, &inside);
    const auto line = static_cast<int>(SendMessageW(list, LB_GETITEMHEIGHT, 0, 0));
    ASSERT_GT(line, 0);
    EXPECT_GE((inside.bottom - GetSystemMetrics(SM_CYHSCROLL)) / line, 5) << line << " pixels a line";
    DestroyWindow(list);
  }
}

}  // namespace
}  // namespace tarvo::win
