// The view of the window: what the front ends draw, taken from the form in one value.
#include "ui/form_view.h"

#include <algorithm>

#include "ui/form_fixture.h"

namespace tarvo::testing {
namespace {

class FormViewTest : public FormTest {};

// Every control of the window by its id, each once.
std::vector<std::string> AllIds() {
  std::vector<std::string> ids;
  for (std::string_view id : {kCodingField, kByteCount, kReadLabelsButton, kChangesButton, kRecipeButton, kAboutButton,
                              kByteCaption, kBinaryCaption, kBinaryField, kDecimalCaption, kDecimalField,
                              kExampleHint, kExampleLink, kHandOverButton, kStatusBar})
    ids.emplace_back(id);
  for (int i = 0; i < MainForm::kByteFields; ++i)
    for (std::string_view family : {kByteField, kByteMark}) ids.push_back(Numbered(family, i));
  for (int k = 0; k < 8; ++k)
    for (std::string_view family : {kBitCaption, kBitBox, kBitMark, kBitText, kParameterList})
      ids.push_back(Numbered(family, k));
  for (int n = 1; n <= 5; ++n) ids.push_back(StepNumber(n));
  for (int r = 0; r < kShortBits; ++r) ids.push_back(ShortRow(r));
  std::sort(ids.begin(), ids.end());
  return ids;
}

TEST_F(FormViewTest, ShowsEveryControlWithItsStateAndTheFocus) {
  Start({"3D0F0340078002"});
  ClickByte(1);
  const FormView view = form->View();
  std::vector<std::string> ids;
  for (const ControlView& control : view.controls) ids.push_back(control.id);
  std::sort(ids.begin(), ids.end());
  ASSERT_EQ(ids, AllIds());
  const ControlView* field = view.Find(ByteField(1));
  ASSERT_NE(field, nullptr);
  EXPECT_EQ(field->text, "0F");
  EXPECT_TRUE(field->focused);
  EXPECT_EQ(field->color, colors::kYellow);
  EXPECT_EQ(view.Find(kByteCaption)->text, " Byte 1");
  EXPECT_TRUE(view.Find(BitBox(3))->checked);
  EXPECT_FALSE(view.Find(BitBox(4))->checked);
  EXPECT_FALSE(view.Find(kCodingField)->focused);
  EXPECT_EQ(view.frame, (Place{200, 320, MainForm::kClientWidth, MainForm::kClientHeight}));
}

TEST_F(FormViewTest, AnEventThatChangesNothingLeavesTheViewAsItWas) {
  Start({"3D0F0340078002"});
  ClickByte(2);
  form->UserMovesMouse("");  // clears the status bar
  const FormView before = form->View();
  form->UserMovesMouse("");
  EXPECT_EQ(form->View(), before);
  Toggle(0);
  EXPECT_NE(form->View(), before);
}

TEST_F(FormViewTest, TheChangesViewSaysWhyItHasNoLines) {
  Start({"3D0F0340078002"});
  FormView view = form->View();
  ASSERT_EQ(view.changes.lines.size(), 1u);
  EXPECT_EQ(view.changes.lines[0].text, T(TextKey::SNoChanges));
  EXPECT_FALSE(view.changes.canTakeAll);

  Paste("3D0F03400780");  // a byte fewer: too short for a long coding, no bits to compare
  view = form->View();
  ASSERT_EQ(view.changes.lines.size(), 1u);
  EXPECT_EQ(
      view.changes.lines[0].text,
      "'3D0F0340078002' and '3D0F03400780' are not of one kind: one is a long coding, the other a short one");

  // Another problem replaces the first; the front ends redraw whenever a line's text differs.
  const std::string firstProblem = view.changes.lines[0].text;
  Paste("3D0F03400780ZZ");
  view = form->View();
  ASSERT_EQ(view.changes.lines.size(), 1u);
  EXPECT_EQ(view.changes.lines[0].text, "byte 6: 'ZZ' is not a hexadecimal number");
  EXPECT_NE(view.changes.lines[0].text, firstProblem);
  Paste("3D0F0340078002");
  EXPECT_EQ(form->View().changes.lines[0].text, T(TextKey::SNoChanges));
}

TEST_F(FormViewTest, DownInTheOverviewSearchGoesToTheFirstLineAndTheSearchKeepsOtherKeys) {
  folder.Write("Labels/19-CAN Gateway-7Byte.xpl",
               "Byte 00 Bit 0 Engine\nByte 00 Bit 1 Brakes\nByte 00 Bit 2 Parking aid\n"
               "Byte 00 Bit 3 x\nByte 00 Bit 4 x\nByte 00 Bit 5 x\nByte 00 Bit 6 x\n"
               "Byte 00 Bit 7 x\n");
  Start({"3D0F0340078002", "19", "CAN Gateway"});
  form->UserSelectsOverviewLine(2);                       // the list's own Down keys moved on
  EXPECT_TRUE(form->UserKeyInOverviewSearch(Key::Down));  // the list takes the focus, on its first line
  EXPECT_EQ(form->View().overview.current, 0u);
  EXPECT_FALSE(form->UserKeyInOverviewSearch(Key::Enter));
  EXPECT_FALSE(form->UserKeyInOverviewSearch(Key::Up));
  form->UserSearchesOverview("engine");
  const OverviewView view = form->View().overview;
  ASSERT_EQ(view.lines.size(), 1u);
  EXPECT_EQ(view.current, 0u);
  EXPECT_TRUE(view.lines[0].checked);  // 3D: bit 0 is set
  form->UserSearchesOverview("nothing like it");
  EXPECT_FALSE(form->UserKeyInOverviewSearch(Key::Down));  // no line to go to: the field keeps the key
}

TEST_F(FormViewTest, TheJsonNamesEveryControlWithItsPlace) {
  Start({"3D0F0340078002"});
  const std::string json = ViewJson(form->View());
  EXPECT_NE(json.find(R"({"id":"byteField0","left":35,"top":52,"width":24,"height":19,"text":"3D")"),
            std::string::npos)
      << json.substr(0, 400);
  EXPECT_NE(json.find(R"("changes":{"open":false,"references":["Puvodni kodovani"],"reference":0,"referenceText":"3D0F0340078002","lines":[)"),
            std::string::npos)
      << json.substr(json.find("\"changes\""), 200);
}

}  // namespace
}  // namespace tarvo::testing
