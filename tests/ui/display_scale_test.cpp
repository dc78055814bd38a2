// The scale the main window is drawn at: the monitor's while the window fits its work area, else the
// largest quarter step below at which it does.
#include "ui/display_scale.h"

#include <gtest/gtest.h>

#include <vector>

namespace tarvo {
namespace {

constexpr PixelSize kClient{684, 282};
constexpr PixelSize kFrame{16, 39};

TEST(FittingDpi, TheLargestWholeStepThatFitsTheWorkArea) {
  struct Case {
    const char* name;
    int monitorDpi;
    PixelSize frameExtra, workArea;
    int expected;
  };
  const std::vector<Case> cases{
      {"96 dpi fits any usual screen", 96, kFrame, {1280, 760}, 96},
      {"150 % fits a 1280-wide screen", 144, {24, 58}, {1280, 984}, 144},
      {"200 % on 1280 wide: 175 %", 192, {32, 78}, {1280, 984}, 168},
      {"exactly as wide as the work area still fits", 192, {0, 0}, {1368, 564}, 192},
      {"a pixel too narrow: a step down", 192, {0, 0}, {1367, 564}, 168},
      {"too low is as good as too narrow", 192, {0, 0}, {1920, 563}, 168},
      {"200 % on a 1024-wide screen: 125 %", 192, {32, 78}, {1024, 738}, 120},
      {"a scale between the steps goes to the step below it", 200, {32, 78}, {1280, 984}, 168},
      {"a scale on a step that does not fit goes one step down", 168, {28, 68}, {1024, 738}, 120},
      {"not even 96 dpi fits: 96 dpi", 144, kFrame, {640, 480}, 96},
      {"below 96 dpi stays as it is", 72, kFrame, {400, 300}, 72},
      {"a large monitor keeps 300 %", 288, {48, 117}, {3840, 2100}, 288},
  };
  for (const Case& c : cases)
    EXPECT_EQ(FittingDpi(c.monitorDpi, kClient, c.frameExtra, c.workArea), c.expected) << c.name;
}

}  // namespace
}  // namespace tarvo
