// Where the tool windows open beside the main window and how large, and where a stored place that
// nobody could see is brought back to.
#include "ui/tool_placement.h"

#include "ui/display_scale.h"

#include <gtest/gtest.h>

#include <vector>

#include "ui/form_fixture.h"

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

bool Covers(const Place& a, const Place& b) {
  return a.left < b.left + b.width && b.left < a.left + a.width && a.top < b.top + b.height &&
         b.top < a.top + a.height;
}

TEST(ToolWindowPlace, BesideTheMainWindowAndTheOtherToolWindowShrunkWhereNeeded) {
  struct Case {
    const char* name;
    Place main;
    std::vector<Place> others;
    Size preferred;
    Place expected;
  };
  const std::vector<Case> cases{
      {"below the main window where there is room", kMain, {}, {560, 120}, {200, 630, 560, 120}},
      {"no room below: right of it", kMain, {}, {380, 200}, {890, 320, 380, 200}},
      {"no room below nor right: above it", {200, 460, 690, 300}, {}, {560, 300}, {200, 160, 560, 300}},
      {"on the right edge, as tall as the screen allows: left of it",
       {580, 200, 690, 560},
       {},
       {500, 300},
       {80, 200, 500, 300}},
      {"below, slid left along the screen's right edge",
       {700, 100, 500, 300},
       {},
       {600, 200},
       {680, 400, 600, 200}},
      {"the other tool window below: right of the main window",
       kMain,
       {kOverview},
       {380, 120},
       {890, 320, 380, 120}},
      {"right of the main window taken too: above it",
       kMain,
       {kOverview, {890, 320, 380, 400}},
       {500, 200},
       {200, 120, 500, 200}},
      {"too tall for every side: shrunk into the largest free part, above",
       kMain,
       {},
       {566, 456},
       {200, 0, 566, 320}},
      {"too wide and too tall: shrunk in both ways, right of it",
       {100, 100, 690, 600},
       {},
       {566, 700},
       {790, 60, 490, 700}},
      {"the other tool window below: shrunk into the free part right of the main window",
       kMain,
       {kOverview},
       {566, 500},
       {890, 260, 390, 500}},
      {"no free part takes the minimum: over the other tool window rather than the main window",
       {0, 200, 1280, 560},
       {{0, 0, 1100, 200}},
       {560, 400},
       {1000, 0, 280, 200}},
      {"no free part takes the minimum: the minimum where it covers least of the main window",
       {0, 0, 1280, 700},
       {},
       {560, 200},
       {0, 660, 280, 100}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const Size minimum{c.preferred.width / 2, c.preferred.height / 2};
    EXPECT_EQ(ToolWindowPlace({c.main, kScreen, c.preferred, minimum, {}, c.others}), c.expected);
  }
}

// The main window as the Qt front end frames it under the window manager of the tests, and the
// controls to keep clear where its client area puts them; at another scale, everything scaled as the
// Windows front end scales it.
class ToolWindowOnScreen : public testing::FormTest {
 protected:
  static constexpr Place kMainFrame{200, 320, 690, 310};
  static constexpr int kBorder = 3, kTitle = 26;
  static constexpr Size kOverviewFrame{OverviewView::kWidth + 2 * kBorder,
                                       OverviewView::kHeight + kTitle + kBorder};
  static constexpr Size kOverviewMinimum{OverviewView::kWidth / 2 + 2 * kBorder,
                                         OverviewView::kHeight / 2 + kTitle + kBorder};

  static int At(int dpi, int length) { return length * dpi / kBaseDpi; }
  static Size At(int dpi, Size size) { return {At(dpi, size.width), At(dpi, size.height)}; }

  // main: its top left corner, and its size at 96 dpi.
  ToolWindowSurroundings Around(Place main, Place workArea, int dpi = kBaseDpi) {
    Start();
    main.width = At(dpi, main.width);
    main.height = At(dpi, main.height);
    ToolWindowSurroundings around{main, workArea, At(dpi, kOverviewFrame), At(dpi, kOverviewMinimum), {}, {}};
    for (Place control : ToolWindowKeepClear(View()))
      around.keepClear.push_back({main.left + At(dpi, kBorder + control.left),
                                  main.top + At(dpi, kTitle + control.top), At(dpi, control.width),
                                  At(dpi, control.height)});
    return around;
  }
};

TEST_F(ToolWindowOnScreen, KeepsClearTheCodingFieldTheByteFieldsAndTheHandOverButton) {
  const ToolWindowSurroundings around = Around(kMainFrame, {0, 0, 1280, 1024});
  ASSERT_EQ(around.keepClear.size(), 2u + MainForm::kByteFields);
  const Place handOver = PlaceOf(control_ids::kHandOverButton);
  EXPECT_EQ(around.keepClear[1],
            (Place{203 + handOver.left, 346 + handOver.top, handOver.width, handOver.height}));
}

TEST_F(ToolWindowOnScreen, OnA1280x1024ScreenTheOverviewShrinksBelowTheMainWindow) {
  const ToolWindowSurroundings around = Around(kMainFrame, {0, 0, 1280, 1024});
  const Place overview = ToolWindowPlace(around);
  EXPECT_EQ(overview, (Place{200, 630, kOverviewFrame.width, 394}));
  EXPECT_FALSE(Covers(overview, kMainFrame));
}

TEST_F(ToolWindowOnScreen, OnATinyScreenItCoversTheMainWindowButNoneOfItsWorkingControls) {
  const ToolWindowSurroundings around = Around({50, 100, 690, 310}, {0, 0, 800, 480});
  const Place overview = ToolWindowPlace(around);
  EXPECT_EQ(overview, (Place{800 - kOverviewMinimum.width, 480 - kOverviewMinimum.height,
                             kOverviewMinimum.width, kOverviewMinimum.height}));
  for (const Place& control : around.keepClear) {
    SCOPED_TRACE(::testing::PrintToString(control));
    EXPECT_FALSE(Covers(overview, control));
  }
}

TEST_F(ToolWindowOnScreen, WhereTheMinimumCoversAControlItShrinksFurtherBesideThem) {
  // A screen no taller than the minimum (as the window scaled to fit a 1280 x 800 screen leaves it):
  // every place of that size covers the coding field or the byte fields, so the window goes lower
  // between the byte fields and the hand-over button.
  const ToolWindowSurroundings around = Around({0, 0, 690, 310}, {0, 0, 700, kOverviewMinimum.height});
  const Place overview = ToolWindowPlace(around);
  EXPECT_EQ(overview, (Place{700 - kOverviewMinimum.width, 97, kOverviewMinimum.width, 142}));
  for (const Place& control : around.keepClear) {
    SCOPED_TRACE(::testing::PrintToString(control));
    EXPECT_FALSE(Covers(overview, control));
  }
}

TEST_F(ToolWindowOnScreen, WhereEveryPlaceCoversAControlItCoversTheLeast) {
  // No part of this screen without those controls holds half the minimum: the place at the right edge
  // covers the least of them.
  const ToolWindowSurroundings around = Around({0, 0, 690, 310}, {0, 0, 700, 130});
  EXPECT_EQ(ToolWindowPlace(around), (Place{700 - kOverviewMinimum.width, 0, kOverviewMinimum.width, 130}));
}

// At 200 % on a laptop's screen of 1280 x 800 or 1366 x 768 the main window steps down to 168 dpi and
// takes most of the screen: each tool window still opens at least at the size at which it is of use
// (the main window at the top, or in the middle of the screen), and over none of its working controls.
TEST_F(ToolWindowOnScreen, At200PercentOnASmallScreenEachToolWindowIsOfUse) {
  constexpr Size kFrameAt192{16, 62};  // what the frame adds at 192 dpi: borders, title bar
  struct Tool {
    const char* name;
    Size first, usable;
  };
  const Tool tools[] = {
      {"changes view", {ChangesView::kWidth, ChangesView::kHeight}, {ChangesView::kUsableWidth, ChangesView::kUsableHeight}},
      {"overview", {OverviewView::kWidth, OverviewView::kHeight}, {OverviewView::kUsableWidth, OverviewView::kUsableHeight}},
      {"recipe preview", {RecipeView::kWidth, RecipeView::kHeight}, {RecipeView::kUsableWidth, RecipeView::kUsableHeight}},
  };
  for (const Place work : {Place{0, 0, 1280, 760}, Place{0, 0, 1366, 728}}) {
    const int dpi = FittingDpi(192, {MainForm::kClientWidth, MainForm::kClientHeight},
                               {kFrameAt192.width, kFrameAt192.height}, {work.width, work.height});
    ASSERT_EQ(dpi, 168) << work.width;
    const Size main{At(dpi, MainForm::kClientWidth) + kFrameAt192.width,
                    At(dpi, MainForm::kClientHeight) + kFrameAt192.height};
    const Place corners[] = {{0, 0}, {20, 40}, {(work.width - main.width) / 2, (work.height - main.height) / 2}};
    for (const Place& corner : corners) {
      Start();
      ToolWindowSurroundings around{{corner.left, corner.top, main.width, main.height}, work, {}, {}, {}, {}};
      for (const Place& control : ToolWindowKeepClear(View()))
        around.keepClear.push_back({corner.left + kFrameAt192.width / 2 + At(dpi, control.left),
                                    corner.top + kFrameAt192.height - kFrameAt192.width / 2 + At(dpi, control.top),
                                    At(dpi, control.width), At(dpi, control.height)});
      for (const Tool& tool : tools) {
        SCOPED_TRACE(std::string(tool.name) + " on " + std::to_string(work.width) + " pixels, the main window at " +
                     std::to_string(corner.left) + "," + std::to_string(corner.top));
        around.preferred = {At(dpi, tool.first.width) + kFrameAt192.width, At(dpi, tool.first.height) + kFrameAt192.height};
        around.minimum = {At(dpi, tool.usable.width) + kFrameAt192.width, At(dpi, tool.usable.height) + kFrameAt192.height};
        const Place place = ToolWindowPlace(around);
        EXPECT_GE(place.width, around.minimum.width);
        EXPECT_GE(place.height, around.minimum.height);
        for (const Place& control : around.keepClear) EXPECT_FALSE(Covers(place, control)) << ::testing::PrintToString(control);
      }
    }
  }
}

TEST(VisibleWindowPlace, KeptWhileItsTitleBarCanBeTakenElseBroughtOntoTheScreen) {
  struct Case {
    const char* name;
    Place frame;
    Place expected;
  };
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
      // Screen-x and Screen-y edited by hand in Tarvo.ini.
      {"the largest left and top", {2147483647, 2147483647, 690, 310}, {590, 450, 690, 310}},
      {"the smallest left and top", {-2147483647 - 1, -2147483647 - 1, 690, 310}, {0, 0, 690, 310}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(VisibleWindowPlace(c.frame, kScreen), c.expected);
  }
}

TEST(ReopenedToolWindowPlace, AtLeastTheSmallestAtMostTheScreenAndWithinReach) {
  struct Case {
    const char* name;
    Place stored;
    Place expected;
  };
  const std::vector<Case> cases{
      {"where the user left it", {900, 40, 300, 500}, {900, 40, 300, 500}},
      {"made smaller than the smallest in the file: the smallest", {900, 40, 10, 0}, {900, 40, 283, 228}},
      {"larger than the screen: as large as the screen", {0, 0, 3000, 2000}, {0, 0, 1280, 760}},
      {"on a monitor unplugged: brought onto the screen", {3000, 40, 300, 500}, {980, 40, 300, 500}},
  };
  const ToolWindowSurroundings around{kMain, kScreen, {566, 456}, {566, 456}, {}, {}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(ReopenedToolWindowPlace({c.stored}, kBaseDpi, kScreen, around), c.expected);
  }
}

// Tarvo.ini edited by hand: a frame of any numbers the file can hold opens on the screen, no larger
// than it, whatever the scale it names.
TEST(ReopenedToolWindowPlace, AnyNumbersInTheFileOpenOnTheScreen) {
  struct Case {
    const char* name;
    ScaledFrame stored;
    Place expected;
  };
  const std::vector<Case> cases{
      {"the largest width and height", {{0, 0, 2147483647, 2147483647}, kBaseDpi}, {0, 0, 1280, 760}},
      {"a width of two thousand million at 144 dpi", {{0, 0, 2000000000, 500}, 144}, {0, 0, 1280, 333}},
      {"the largest left and top", {{2147483647, 2147483647, 300, 500}, kBaseDpi}, {980, 260, 300, 500}},
      {"the smallest left and top", {{-2147483647 - 1, -2147483647 - 1, 300, 500}, kBaseDpi}, {0, 0, 300, 500}},
  };
  const ToolWindowSurroundings around{kMain, kScreen, {566, 456}, {566, 456}, {}, {}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(ReopenedToolWindowPlace(c.stored, kBaseDpi, kScreen, around), c.expected);
  }
}

// A frame is stored in the pixels of its scale: at another scale it takes the same room beside the
// main window's contents, and where it would then cover one of the main window's working controls, it
// opens where a new tool window would.
TEST_F(ToolWindowOnScreen, AStoredFrameIsScaledAndCoversNoWorkingControlAtAnyScale) {
  constexpr Place kWide{0, 0, 1920, 1040};
  // Below the main window, as the user left it at 96 dpi; at 144 dpi, below it as drawn at 144. Placed
  // anew, the window goes right of the main window.
  constexpr Place kBelow96{200, 630, 566, 449}, kBelow144{200, 785, 849, 255};
  constexpr Place kRightAt120{1062, 320, 707, 561}, kRightAt144{1235, 320, 685, 673};
  // Right of the main window and partly over its texts on the right, clear of its working controls.
  constexpr Place kOverTheTexts96{760, 100, 400, 260};
  struct Case {
    const char* name;
    ScaledFrame stored;
    int dpi;
    Place expected;
  };
  const std::vector<Case> cases{
      {"96 to 96: where it was left", {kBelow96, 96}, 96, kBelow96},
      {"stored without a scale, at 96: scaled to 120, over the hand-over button: placed anew",
       {kBelow96},
       120,
       kRightAt120},
      {"96 to 144: over the hand-over button: placed anew", {kBelow96, 96}, 144, kRightAt144},
      {"144 to 144: where it was left", {kBelow144, 144}, 144, kBelow144},
      {"144 to 96: at 96 dpi size, where it was left", {kBelow144, 144}, 96, {200, 785, 566, 170}},
      {"120 to 96", {{200, 700, 700, 300}, 120}, 96, {200, 700, 560, 240}},
      {"over the main window's texts only: kept at 96", {kOverTheTexts96, 96}, 96, kOverTheTexts96},
      {"over the texts at 96, over the coding field at 144: placed anew",
       {kOverTheTexts96, 96},
       144,
       kRightAt144},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const ToolWindowSurroundings around = Around(kMainFrame, kWide, c.dpi);
    const Place reopened = ReopenedToolWindowPlace(c.stored, c.dpi, kWide, around);
    EXPECT_EQ(reopened, c.expected);
    for (const Place& control : around.keepClear) EXPECT_FALSE(Covers(reopened, control)) << ::testing::PrintToString(control);
  }
}

}  // namespace
}  // namespace tarvo
