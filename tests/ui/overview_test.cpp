// The overview of the whole coding: the search over the bit texts, and acting from a line.
#include "explain/text_search.h"
#include "ui/form_fixture.h"

namespace tarvo::testing {
namespace {

// Byte 0 bit 0 and byte 1 bits 0 and 5 are described; "Světla" in UTF-8 or in the code page.
std::string LabelFile(std::string_view lights) {
  std::string file;
  for (int k = 0; k < 8; ++k)
    file += "Byte 00 Bit " + std::to_string(k) + " " + (k == 0 ? std::string(lights) : "") + "\n";
  for (int k = 0; k < 8; ++k)
    file += "Byte 01 Bit " + std::to_string(k) + " " + (k == 0 ? "Airbag" : k == 5 ? "Parking aid" : "") + "\n";
  return file;
}

class Overview : public FormTest {
 protected:
  void StartWith(std::string_view lights) {
    folder.Write("Labels/19-CAN Gateway-7Byte.xpl", LabelFile(lights));
    Start({"3D0F0340078002", "19", "CAN Gateway"});
  }
  std::vector<std::string> Found(const std::string& query) {
    std::vector<std::string> found;
    for (const auto& line : SearchOverview(query))
      found.push_back(std::to_string(line.byte) + "." + std::to_string(line.bit) + (line.set ? " on " : " off ") +
                      (line.changed ? "changed " : "") + FoldForSearch(line.text));
    return found;
  }
};

TEST_F(Overview, SearchFindsBitsByWordsAndPlaces) {
  const std::vector<std::string> lights{"0.0 on svetla denni"}, all{"0.0 on svetla denni", "1.0 on airbag",
                                                                     "1.5 off parking aid"};
  struct Case {
    std::string query;
    std::vector<std::string> lines;
  } cases[] = {
      {"", all},
      {"svetla", lights},  // accents and case do not matter
      {"SVĚTLA", lights},
      {"  denni ", lights},
      {"park", {"1.5 off parking aid"}},
      {"byte 1", {"1.0 on airbag", "1.5 off parking aid"}},
      {"Bajt 0", lights},
      {"1.5", {"1.5 off parking aid"}},
      {"1.4", {}},  // no text for it in the label file
      {"rain", {}},
  };
  // The same file written in UTF-8 and in the edition's code page (windows-1250: ě is 0xEC, í 0xED).
  for (const std::string& lights : {std::string("Světla denní"), std::string("Sv\xEC" "tla denn\xED")}) {
    StartWith(lights);
    for (const Case& c : cases) EXPECT_EQ(Found(Utf8ToCodePage(c.query, CurrentEdition().codePage)), c.lines) << c.query;
  }
}

TEST_F(Overview, WithoutALabelFileOrForAShortCoding) {
  Start({"3D0F0340078002"});
  EXPECT_TRUE(View().overview.targets.empty());  // nothing is described
  Paste("19");
  const auto lines = View().overview.targets;
  ASSERT_EQ(lines.size(), 24u);  // every weight
  EXPECT_TRUE(lines[0].set && lines[1].set && !lines[2].set && lines[4].set);
  EXPECT_EQ(lines[4].text, "+16");
  EXPECT_EQ(SearchOverview("+16").size(), 2u);  // +16 and +16384
}

TEST_F(Overview, ChoosingAndTogglingActAsTheWindowDoes) {
  StartWith("Lights");
  form->UserKeyDown(Key::F, {.ctrl = true});
  EXPECT_TRUE(View().overview.open);
  ASSERT_EQ(SearchOverview("parking").size(), 1u);
  const std::size_t parking = 0;  // the row of the one line found
  form->UserChoosesOverviewLine(parking);
  EXPECT_EQ(SelectedByte(), 2);
  EXPECT_EQ(Text(kByteCaption), " Byte 1");
  EXPECT_EQ(Boxes(), "00001111");
  EXPECT_EQ(Focused(), BitBox(5));

  form->UserTogglesOverviewLine(parking);
  EXPECT_EQ(Coding(), "3D2F0340078002");
  EXPECT_EQ(Found("parking"), std::vector<std::string>{"1.5 on changed parking aid"});
  // The same state as a direct edit of the box in the window.
  const std::string boxes = Boxes();
  form->UserTogglesOverviewLine(parking);
  ClickByte(1);
  Toggle(5);
  EXPECT_EQ(Coding(), "3D2F0340078002");
  EXPECT_EQ(Boxes(), boxes);
  EXPECT_EQ(ChangeLines(), std::vector<std::string>{"byte 1 bit 5: 0 -> 1 Parking aid"});

  // A short coding's bit goes through its bit field; bits 22 and 23 through the coding field.
  Paste("19");
  ClickByte(0);
  ASSERT_FALSE(SearchOverview("+2").empty());
  form->UserTogglesOverviewLine(0);
  EXPECT_EQ(Coding(), "17");
  EXPECT_EQ(Focused(), ByteField(20));
  ASSERT_FALSE(SearchOverview("+8388608").empty());
  form->UserTogglesOverviewLine(0);
  EXPECT_EQ(Coding(), "8388625");
}

TEST_F(Overview, ARefusedValueFieldKeepsTheOverviewFromActing) {
  StartWith("Lights");
  ClickByte(3);
  form->UserTypes(ByteField(3), "ZZ");
  platform.errors.clear();
  ASSERT_FALSE(SearchOverview("parking").empty());
  form->UserTogglesOverviewLine(0);
  EXPECT_EQ(platform.errors.size(), 1u);
  EXPECT_EQ(Coding(), "3D0F0340078002");
  EXPECT_EQ(Focused(), ByteField(3));
}

}  // namespace
}  // namespace tarvo::testing
