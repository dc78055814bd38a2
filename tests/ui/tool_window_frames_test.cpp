// The tool windows open where the user left them in an earlier run: the model keeps their frames in
// Tarvo.ini beside the window position, each with the scale it was drawn at (a frame stored without
// one is at 96 dpi), and a window not opened in a run leaves its values alone.
#include <gtest/gtest.h>

#include "ui/form_fixture.h"

namespace tarvo::testing {
namespace {

class ToolWindowFrames : public FormTest {};

TEST_F(ToolWindowFrames, TheOverviewOpensWhereItWasLeftAndEveryOtherByteOfTheFileStays) {
  const std::string shared =
      "; shared with the diagnostic program\r\n[Diag]\r\nPath=C:\\Tools\\Diag\r\n"
      "[software]\r\nchanges-X = 5\r\nChanges-y=6\r\nChanges-width=300\r\nChanges-height=200\r\n"
      "Screen-x=210\r\nScreen-y=330\r\n";
  folder.Write("Tarvo.ini", shared + "[Other]\r\nOverview-x=1\r\n");
  Start();
  EXPECT_EQ(View().changes.frame, (ScaledFrame{{5, 6, 300, 200}, 96}));
  EXPECT_EQ(View().overview.frame, std::nullopt);  // never stored: beside the main window

  Key(tarvo::Key::F, {.ctrl = true});
  form->UserClosesOverview({900, 40, 400, 500});  // moved and closed
  EXPECT_FALSE(View().overview.open);
  Key(tarvo::Key::F, {.ctrl = true});
  EXPECT_EQ(View().overview.frame, (ScaledFrame{{900, 40, 400, 500}}));  // opened again where it was left
  form->UserKeyInToolWindow(FormWindow::Overview, tarvo::Key::Escape, {}, ScaledFrame{{880, 30, 400, 500}, 120});
  Key(tarvo::Key::F, {.ctrl = true});
  EXPECT_EQ(View().overview.frame, (ScaledFrame{{880, 30, 400, 500}, 120}));  // closed by Escape: where it then stood
  // Moved again, now at 144 dpi, and Tarvo closes.
  form->Closing(std::nullopt, {.overview = ScaledFrame{{910, -50, 420, 510}, 144}});

  EXPECT_EQ(folder.Read("Tarvo.ini"),
            shared +
                "Overview-x=910\r\nOverview-y=-50\r\nOverview-width=420\r\nOverview-height=510\r\n"
                "Overview-dpi=144\r\n[Other]\r\nOverview-x=1\r\n");
  Start();
  EXPECT_EQ(View().overview.frame, (ScaledFrame{{910, -50, 420, 510}, 144}));
  EXPECT_EQ(View().changes.frame, (ScaledFrame{{5, 6, 300, 200}, 96}));
}

TEST_F(ToolWindowFrames, AWindowClosedDuringTheRunIsStoredWithTheWindowPosition) {
  Start();
  form->UserActivates(kChangesButton);
  form->UserClosesChangesView({30, 700, 260, 140});
  form->Closing(Place{10, 20, 0, 0});
  EXPECT_EQ(folder.Read("Tarvo.ini"),
            "[Software]\r\nScreen-x=10\r\nScreen-y=20\r\n"
            "Changes-x=30\r\nChanges-y=700\r\nChanges-width=260\r\nChanges-height=140\r\nChanges-dpi=96\r\n");
}

}  // namespace
}  // namespace tarvo::testing
