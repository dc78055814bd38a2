// Under a high-contrast theme each designed colour gives way to the system colour of its role; without
// one, the designed colours stay.
#include "ui/system_colors.h"

#include <gtest/gtest.h>

namespace tarvo {
namespace {

// Checks the colour mapping for single controls, then for the window and a marked line, with this
// palette and with none. The four entries differ from one another, so a colour taken from the
// wrong role fails the comparison instead of passing by chance.
constexpr SystemColors kSystem{{1, 1, 1}, {2, 2, 2}, {3, 3, 3}, {4, 4, 4}};

ControlView Designed(ControlKind kind, Rgb color, std::optional<Rgb> background = std::nullopt) {
  ControlView view;
  view.kind = kind;
  view.color = color;
  view.background = background;
  return view;
}

TEST(SystemColors, EachDesignedColourTakesTheSystemColourOfItsRole) {
  struct Case {
    const char* what;
    ControlView designed;
    Rgb color;
    std::optional<Rgb> background;
  };
  // The role depends on the control's kind as well as its colour: yellow turns into highlight in
  // an Edit but windowText in a Label, and blue into highlight in a Label but hotlight in a Link.
  // A red background becomes highlight, the other ones window, and an absent one stays absent.
  const Case cases[] = {
      {"coding field", Designed(ControlKind::Edit, colors::kAqua, colors::kBlack), kSystem.windowText,
       kSystem.window},
      {"byte field", Designed(ControlKind::Edit, colors::kLime, colors::kBlack), kSystem.windowText,
       kSystem.window},
      {"selected byte", Designed(ControlKind::Edit, colors::kYellow, colors::kBlack), kSystem.highlight,
       kSystem.window},
      {"yellow caption", Designed(ControlKind::Label, colors::kYellow, colors::kBlack), kSystem.windowText,
       kSystem.window},
      {"step number", Designed(ControlKind::Label, colors::kTeal), kSystem.windowText, std::nullopt},
      {"set bit's text", Designed(ControlKind::Label, colors::kBlue), kSystem.highlight, std::nullopt},
      {"box", Designed(ControlKind::CheckBox, colors::kBlack, colors::kWindow), kSystem.windowText,
       kSystem.window},
      {"bar of a change", Designed(ControlKind::Label, colors::kBlack, colors::kRed), kSystem.windowText,
       kSystem.highlight},
      {"link", Designed(ControlKind::Link, colors::kBlue), kSystem.hotlight, std::nullopt},
  };
  for (const Case& c : cases) {
    const ControlView drawn = InColors(c.designed, kSystem);
    EXPECT_EQ(drawn.color, c.color) << c.what;
    EXPECT_EQ(drawn.background, c.background) << c.what;
    // Compares the whole view, so without a palette no field that takes part in its equality may
    // change.
    EXPECT_EQ(InColors(c.designed, std::nullopt), c.designed) << c.what;
  }
  // Designed leaves the highlight field unset, so the table can't cover it; it is mapped
  // separately from color.
  ControlView link = Designed(ControlKind::Link, colors::kBlue);
  link.highlight = colors::kRed;
  EXPECT_EQ(InColors(link, kSystem).highlight, kSystem.highlight);
}

TEST(SystemColors, TheWindowAndAChangedLine) {
  EXPECT_EQ(WindowColor(std::nullopt), colors::kWindow);
  EXPECT_EQ(WindowColor(kSystem), kSystem.window);
  EXPECT_EQ(MarkedLineColor(std::nullopt), colors::kRed);
  EXPECT_EQ(MarkedLineColor(kSystem), kSystem.highlight);
}

}  // namespace
}  // namespace tarvo
