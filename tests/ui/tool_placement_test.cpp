// Where the tool windows open beside the main window, and where a stored place of the main window that
// nobody could see is brought back to.
#include "ui/tool_placement.h"

#include <gtest/gtest.h>

#include <vector>

namespace tarvo {

// How a place is named when a case fails.
static void PrintTo(const Place& p, std::ostream* out) {
  *out << p.left << "," << p.top << " " << p.width << "x" << p.height;
}

namespace {

constexpr Place kScreen{0, 0, 1280, 760};  // a 1280 × 800 screen above a 40 pixel task bar
// Its right edge is 200 + 690 = 890 and its bottom edge 320 + 310 = 630, which leaves 390 pixels
// free to the right and 130 below. The cases' sizes are chosen around these two gaps.
constexpr Place kMain{200, 320, 690, 310};
// The very place the first case expects; passed in as another tool window, it takes the room
// below.
constexpr Place kOverview{200, 630, 560, 120};

TEST(ToolWindowPlace, BesideTheMainWindowAndTheOtherToolWindow) {
  struct Case {
    const char* name;
    Place main;
    std::vector<Place> others;
    int width, height;
    Place expected;
  };
  // The sides are tried in the order below, right, above, left. A height of 120 fits the 130
  // pixels below, 200 does not and goes right. Above, the top is 460 - 300 = 160; on the left, the
  // left edge is 580 - 500 = 80. Sliding stops at 1280 - 600 = 680. In the last case the window
  // ends at the screen's bottom, 760 - 200 = 560, and covers 140 rows of the main window.
  const std::vector<Case> cases{
      {"below the main window where there is room", kMain, {}, 560, 120, {200, 630, 560, 120}},
      {"no room below: right of it", kMain, {}, 380, 200, {890, 320, 380, 200}},
      {"no room below nor right: above it", {200, 460, 690, 300}, {}, 560, 300, {200, 160, 560, 300}},
      {"on the right edge, as tall as the screen allows: left of it",
       {580, 200, 690, 560},
       {},
       500,
       300,
       {80, 200, 500, 300}},
      {"below, slid left along the screen's right edge",
       {700, 100, 500, 300},
       {},
       600,
       200,
       {680, 400, 600, 200}},
      {"the other tool window below: right of the main window",
       kMain,
       {kOverview},
       380,
       120,
       {890, 320, 380, 120}},
      {"right of the main window taken too: above it",
       kMain,
       {kOverview, {890, 320, 380, 400}},
       500,
       200,
       {200, 120, 500, 200}},
      {"no free place: the one covering least of the main window",
       {0, 0, 1280, 700},
       {},
       560,
       200,
       {0, 560, 560, 200}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(ToolWindowPlace(c.main, kScreen, c.width, c.height, c.others), c.expected);
  }
}

TEST(VisibleWindowPlace, KeptWhileItsTitleBarCanBeTakenElseBroughtOntoTheScreen) {
  struct Case {
    const char* name;
    Place frame;
    Place expected;
  };
  // With 80 or 90 pixels of its width in view a window stays put; with 20 it is moved. A moved
  // window keeps its size and ends flush with the edge it had crossed: 1280 - 690 = 590 from the
  // left, 760 - 310 = 450 from the top. For the oversized one 1280 - 1400 is negative, so 0 wins.
  const std::vector<Case> cases{
      {"inside", {200, 320, 690, 310}, {200, 320, 690, 310}},
      {"partly beyond the right edge, title bar reachable", {1200, 320, 690, 310}, {1200, 320, 690, 310}},
      {"partly left of the screen, as a negative place may be", {-600, 100, 690, 310}, {-600, 100, 690, 310}},
      {"beyond the right edge: a monitor unplugged", {3000, 320, 690, 310}, {590, 320, 690, 310}},
      {"only 20 pixels of the title bar on the screen", {1260, 320, 690, 310}, {590, 320, 690, 310}},
      {"below the work area", {200, 900, 690, 310}, {200, 450, 690, 310}},
      {"the title bar under the task bar", {200, 745, 690, 310}, {200, 450, 690, 310}},
      {"above the screen", {200, -40, 690, 310}, {200, 0, 690, 310}},
      {"far up and left", {-5000, -5000, 690, 310}, {0, 0, 690, 310}},
      {"larger than the screen: its top left corner on it", {3000, 3000, 1400, 900}, {0, 0, 1400, 900}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(VisibleWindowPlace(c.frame, kScreen), c.expected);
  }
}

}  // namespace
}  // namespace tarvo
