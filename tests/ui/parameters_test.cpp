// Parameters of a label file in the window: their rows and lists, a value chosen in a list or in the
// overview, undo, the changes view, the log, and files with faulty parameters.
#include <set>

#include "ui/form_fixture.h"

namespace tarvo::testing {
namespace {

// Byte 1 bits 0-2: the headlight type; byte 2 bits 4-5: the country (3 has no name).
std::string LabelFile(std::string_view parameters) {
  std::string file = "Svetla;Vysvetlivky\n";
  for (int byte = 0; byte < 3; ++byte)
    for (int k = 0; k < 8; ++k)
      file += "Byte 0" + std::to_string(byte) + " Bit " + std::to_string(k) + " text " +
              std::to_string(byte) + "." + std::to_string(k) + "\n";
  return file + "\n" + std::string(parameters);
}
constexpr std::string_view kParameters =
    "Byte 01 Bits 0-2 Typ svetlometu\n=0 Halogen\n=1 Xenon\n=2 LED\n\nByte 02 Bits 4-5 Zeme\n=0 Evropa\n=1 "
    "USA\n";

class Parameters : public FormTest {
 protected:
  void StartWith(std::string_view parameters, const std::string& coding = "03091200000000") {
    folder.Write("Labels/09-Osvetleni-7Byte.xpl", LabelFile(parameters));
    Start({coding, "09", "Osvetleni"});
  }
  std::string RowText(int k) const { return Text(BitText(k)); }
  ControlView List(int k) const { return Shown(ParameterList(k)); }
  std::vector<std::string> VisibleLists() const {
    std::vector<std::string> ids;
    for (int k = 0; k < 8; ++k)
      if (Visible(ParameterList(k))) ids.push_back(ParameterList(k));
    return ids;
  }
  // The parameters that the overview lists values of, by name.
  std::set<std::string> ParameterNames() const {
    std::set<std::string> names;
    for (const OverviewLine& line : View().overview.targets)
      if (line.value) names.insert(line.text.substr(0, line.text.find(" = ")));
    return names;
  }
};

TEST_F(Parameters, TheRowsOfAParameterShowItsNameValueAndList) {
  StartWith(kParameters);
  ClickByte(1);  // 09: bits 0-2 hold 1
  EXPECT_EQ(RowText(0), "Typ svetlometu: Xenon");
  EXPECT_EQ(RowText(1), "  | Typ svetlometu (" + T(TextKey::SParameterBits) + " 0-2)");
  EXPECT_EQ(RowText(2), RowText(1));
  EXPECT_EQ(RowText(3), "text 1.3");  // not a parameter's bit
  EXPECT_EQ(VisibleLists(), std::vector<std::string>{"parameterList0"});
  EXPECT_EQ(List(0).items, (std::vector<std::string>{"Halogen", "Xenon", "LED"}));
  EXPECT_EQ(List(0).selected, 1);
  // The text ends before the list, which stays inside the window on its row.
  const Place text = PlaceOf(BitText(0)), list = List(0).place;
  EXPECT_LE(text.left + text.width, list.left);
  EXPECT_LE(list.left + list.width, MainForm::kClientWidth);
  EXPECT_EQ(PlaceOf(BitText(3)).width, MainForm::kBitTextWidth);

  ClickByte(0);  // no parameter: the table's texts, no list
  EXPECT_EQ(RowText(0), "text 0.0");
  EXPECT_TRUE(VisibleLists().empty());
  EXPECT_EQ(PlaceOf(BitText(0)).width, MainForm::kBitTextWidth);

  Paste("123");  // a short coding: the rows and their lists are hidden
  EXPECT_TRUE(VisibleLists().empty());
}

TEST_F(Parameters, ChoosingAValueSetsExactlyItsBitsAsOneUndoStep) {
  StartWith(kParameters, "03091200000000");
  ClickByte(1);
  form->UserChoosesListItem(ParameterList(0), 2);  // LED
  EXPECT_EQ(Coding(), "030A1200000000");      // bit 3 and every other byte stay
  EXPECT_EQ(Boxes(), "00001010");
  EXPECT_EQ(RowText(0), "Typ svetlometu: LED");
  EXPECT_EQ(List(0).selected, 2);
  EXPECT_EQ(View().changes.lines[0].text, "Byte 1 Typ svetlometu: Xenon -> LED");
  EXPECT_EQ(ChangeLines().size(), 1u);  // one line for the parameter, none for its bits
  EXPECT_TRUE(Visible(BitMark(0)) && Visible(BitMark(1)) && !Visible(BitMark(2)));

  form->UserChoosesListItem(ParameterList(0), 2);  // the value it holds: nothing changes
  form->UserChoosesListItem(ParameterList(0), 3);  // no such item
  form->UserChoosesListItem(ParameterList(0), -1);
  EXPECT_EQ(Coding(), "030A1200000000");

  Key(Key::Z, {.ctrl = true});
  EXPECT_EQ(Coding(), "03091200000000");
  EXPECT_EQ(List(0).selected, 1);
  Key(Key::Y, {.ctrl = true});
  EXPECT_EQ(Coding(), "030A1200000000");
  form->UserTakesOverChange(0);  // the parameter's line restores its bits
  EXPECT_EQ(Coding(), "03091200000000");
  EXPECT_TRUE(ChangeLines().empty());
}

TEST_F(Parameters, RevertingAParameterGivesBackTheOriginalsDigitsInTheirCase) {
  StartWith(kParameters, "030a1200000000");  // byte 1 holds LED, written in small letters
  ClickByte(1);
  form->UserChoosesListItem(ParameterList(0), 0);  // Halogen
  form->UserTakesOverChange(0);
  EXPECT_EQ(Coding(), "030a1200000000");

  form->UserChoosesListItem(ParameterList(0), 0);
  Toggle(3);  // and bit 3: the byte 00 is no original value
  const auto lines = ChangeLines();
  ASSERT_EQ(lines.size(), 2u);
  const std::size_t parameterLine = lines[0].find("Typ svetlometu") != std::string::npos ? 0 : 1;
  form->UserTakesOverChange(parameterLine);  // its bits only: LED again, bit 3 stays off
  EXPECT_EQ(Coding(), "03021200000000");
  form->UserTakesOverChange(0);  // bit 3: the byte is the original's again, as it was written
  EXPECT_EQ(Coding(), "030a1200000000");
}

TEST_F(Parameters, AValueWithoutANameShowsItsNumberAndNoItem) {
  StartWith(kParameters, "030F3200000000");
  ClickByte(1);  // 0F: bits 0-2 hold 7
  EXPECT_EQ(RowText(0), "Typ svetlometu: " + T(TextKey::SUnknownValue) + " 7");
  EXPECT_EQ(List(0).selected, -1);
  form->UserChoosesListItem(ParameterList(0), 0);  // Halogen
  EXPECT_EQ(Coding(), "03083200000000");
  ClickByte(2);  // 32: bits 4-5 hold 3, which has no name
  EXPECT_EQ(RowText(4), "Zeme: " + T(TextKey::SUnknownValue) + " 3");
  form->UserChoosesListItem(ParameterList(4), 1);  // USA
  EXPECT_EQ(Coding(), "03081200000000");
  EXPECT_EQ(ChangeLines(),
            (std::vector<std::string>{"Byte 1 Typ svetlometu: " + T(TextKey::SUnknownValue) + " 7 -> Halogen",
                                      "Byte 2 Zeme: " + T(TextKey::SUnknownValue) + " 3 -> USA"}));
}

TEST_F(Parameters, TheOverviewFindsValuesAndTickingOneSetsTheParameter) {
  StartWith(kParameters);
  EXPECT_EQ(SearchOverview("1.2").size(), 4u);  // the bit's own line and the three values
  EXPECT_EQ(SearchOverview("zeme").size(), 2u);
  form->UserSearchesOverview("xenon");
  OverviewView view = View().overview;
  ASSERT_EQ(view.lines.size(), 1u);
  EXPECT_EQ(view.lines[0].text, "  Byte 1  Bits 0-2   Typ svetlometu = Xenon");
  EXPECT_TRUE(view.lines[0].checked);

  form->UserTogglesOverviewLine(0);  // unticking the value it holds: nothing to do
  EXPECT_EQ(Coding(), "03091200000000");

  form->UserSearchesOverview("led");
  view = View().overview;
  ASSERT_EQ(view.lines.size(), 1u);
  form->UserTogglesOverviewLine(0);  // as the list would: byte 1 shown, its list focused
  EXPECT_EQ(Coding(), "030A1200000000");
  EXPECT_EQ(Focused(), ParameterList(0));
  EXPECT_EQ(SelectedByte(), 2);
  view = View().overview;
  EXPECT_TRUE(view.lines[0].checked);
  EXPECT_TRUE(view.lines[0].marked);
  form->UserSearchesOverview("xenon");
  EXPECT_TRUE(View().overview.lines[0].marked);  // the original value, no longer ticked
}

TEST_F(Parameters, TheListsComeAfterTheBoxesInTabOrderAndKeepTheirArrowKeys) {
  StartWith(kParameters);
  ClickByte(1);
  Click(BitBox(7));
  Tab();
  EXPECT_EQ(Focused(), ParameterList(0));
  EXPECT_FALSE(form->UserKeyDown(Key::Down, {}));  // the list steps its items itself
  EXPECT_EQ(Focused(), ParameterList(0));
  Tab();
  EXPECT_EQ(Focused(), kHandOverButton);
}

TEST_F(Parameters, AFaultyParameterIsSkippedAndNamedOnceTheRestWorks) {
  // Line 35, the third header, overlaps the first parameter; the entries read as without parameters.
  StartWith(std::string(kParameters) + "Byte 01 Bits 2-3 Spatne\n=0 A\n");
  EXPECT_EQ(Status(), T(TextKey::SParameterErrorAtLine) + " 35");
  EXPECT_EQ(ParameterNames(), (std::set<std::string>{"Typ svetlometu", "Zeme"}));
  ClickByte(1);
  EXPECT_EQ(RowText(3), "text 1.3");
  form->UserChoosesListItem(ParameterList(0), 0);
  EXPECT_EQ(Coding(), "03081200000000");
}

TEST_F(Parameters, AFileWithoutParametersReadsAsBefore) {
  StartWith("");
  EXPECT_EQ(Status(), "Vysvetlivky");  // the description, no fault named
  EXPECT_TRUE(ParameterNames().empty());
  ClickByte(1);
  EXPECT_EQ(RowText(0), "text 1.0");
  EXPECT_TRUE(VisibleLists().empty());
}

TEST_F(Parameters, TheLogNamesTheParameterByItsValues) {
  StartWith(kParameters);
  ClickByte(1);
  form->UserChoosesListItem(ParameterList(0), 2);
  PressHandOver();
  EXPECT_NE(folder.Read("Tarvo-log.csv").find("Byte 1 Typ svetlometu: Xenon -> LED"), std::string::npos);
}

}  // namespace
}  // namespace tarvo::testing
