// The view of the window: what the front ends draw, taken from the form in one value.
#include "ui/form_view.h"

#include "ui/form_fixture.h"

namespace tarvo::testing {
namespace {

class FormViewTest : public FormTest {};

TEST_F(FormViewTest, ShowsEveryControlWithItsStateAndTheFocus) {
  Start({"3D0F0340078002"});
  ClickByte(1);
  const FormView view = MakeView(*form);
  ASSERT_EQ(view.controls.size(), form->AllControls().size());
  const ControlView* field = view.Find("E_Byte1");
  ASSERT_NE(field, nullptr);
  EXPECT_EQ(field->text, "0F");
  EXPECT_TRUE(field->focused);
  EXPECT_EQ(field->color, colors::kYellow);
  EXPECT_EQ(view.Find("Label35")->text, " Byte 1");
  EXPECT_TRUE(view.Find("CB3")->checked);
  EXPECT_FALSE(view.Find("CB4")->checked);
  EXPECT_FALSE(view.Find("Edit2")->focused);
  EXPECT_EQ(view.frame, (Place{200, 320, MainForm::kClientWidth, MainForm::kClientHeight}));
}

TEST_F(FormViewTest, AnEventThatChangesNothingLeavesTheViewAsItWas) {
  Start({"3D0F0340078002"});
  ClickByte(2);
  form->UserMovesMouse(nullptr);  // clears the status bar
  const FormView before = MakeView(*form);
  form->UserMovesMouse(nullptr);
  EXPECT_EQ(MakeView(*form), before);
  Toggle(0);
  EXPECT_NE(MakeView(*form), before);
}

TEST_F(FormViewTest, TheChangesViewSaysWhyItHasNoLines) {
  Start({"3D0F0340078002"});
  FormView view = MakeView(*form);
  ASSERT_EQ(view.changes.lines.size(), 1u);
  EXPECT_EQ(view.changes.lines[0].text, T(TextKey::SNoChanges));
  EXPECT_FALSE(view.changes.canRevertAll);

  Paste("3D0F03400780");  // a byte fewer: no bits to compare
  view = MakeView(*form);
  ASSERT_EQ(view.changes.lines.size(), 1u);
  EXPECT_EQ(view.changes.lines[0].text, form->ChangesProblem());

  // Another problem replaces the first; the front ends redraw whenever a line's text differs.
  const std::string firstProblem = view.changes.lines[0].text;
  Paste("3D0F03400780ZZ");
  view = MakeView(*form);
  ASSERT_EQ(view.changes.lines.size(), 1u);
  EXPECT_EQ(view.changes.lines[0].text, form->ChangesProblem());
  EXPECT_NE(view.changes.lines[0].text, firstProblem);
  Paste("3D0F0340078002");
  EXPECT_EQ(MakeView(*form).changes.lines[0].text, T(TextKey::SNoChanges));
}

TEST_F(FormViewTest, DownInTheOverviewSearchGoesToTheFirstLineAndTheSearchKeepsOtherKeys) {
  folder.Write("Labels/19-CAN Gateway-7Byte.xpl",
               "Byte 00 Bit 0 Engine\nByte 00 Bit 1 Brakes\nByte 00 Bit 2 Parking aid\n"
               "Byte 00 Bit 3 x\nByte 00 Bit 4 x\nByte 00 Bit 5 x\nByte 00 Bit 6 x\n"
               "Byte 00 Bit 7 x\n");
  Start({"3D0F0340078002", "19", "CAN Gateway"});
  form->UserSelectsOverviewLine(2);                       // the list's own Down keys moved on
  EXPECT_TRUE(form->UserKeyInOverviewSearch(Key::Down));  // the list takes the focus, on its first line
  EXPECT_EQ(MakeView(*form).overview.current, 0u);
  EXPECT_FALSE(form->UserKeyInOverviewSearch(Key::Enter));
  EXPECT_FALSE(form->UserKeyInOverviewSearch(Key::Up));
  form->UserSearchesOverview("engine");
  const OverviewView view = MakeView(*form).overview;
  ASSERT_EQ(view.lines.size(), 1u);
  EXPECT_EQ(view.current, 0u);
  EXPECT_TRUE(view.lines[0].checked);  // 3D: bit 0 is set
  form->UserSearchesOverview("nothing like it");
  EXPECT_FALSE(form->UserKeyInOverviewSearch(Key::Down));  // no line to go to: the field keeps the key
}

TEST_F(FormViewTest, TheJsonNamesEveryControlWithItsPlace) {
  Start({"3D0F0340078002"});
  const std::string json = ViewJson(MakeView(*form));
  EXPECT_NE(json.find(R"({"name":"E_Byte0","left":35,"top":52,"width":24,"height":19,"text":"3D")"),
            std::string::npos)
      << json.substr(0, 400);
  EXPECT_NE(json.find(R"("changes":{"open":false,"lines":[)"), std::string::npos);
}

}  // namespace
}  // namespace tarvo::testing
