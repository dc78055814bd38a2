// The refresh, byte selection and the bit boxes.
#include "ui/form_fixture.h"

namespace tarvo::testing {
namespace {

class ByteView : public FormTest {
 protected:
  void StartWith(const std::string& coding) {
    Start();
    Paste(coding);
  }
  std::vector<bool> BlueLabels() const {
    std::vector<bool> blue;
    for (int k = 0; k < 8; ++k) blue.push_back(Color(BitText(k)) == colors::kBlue);
    return blue;
  }
  // The short-coding rows shown, each with its number.
  std::vector<std::string> Rows() const {
    std::vector<std::string> rows;
    for (int r = 0; r < kShortBits; ++r)
      if (Visible(ShortRow(r))) rows.push_back(std::to_string(r) + " " + Text(ShortRow(r)));
    return rows;
  }
};

TEST_F(ByteView, TypicalEditOfTheOverview) {
  StartWith("3D0F0340078002");
  ClickByte(1);
  EXPECT_EQ(SelectedByte(), 2);
  EXPECT_EQ(Text(kByteCaption), " Byte 1");
  EXPECT_EQ(Text(kDecimalField), "15");
  EXPECT_EQ(Text(kBinaryField), "00001111");
  EXPECT_EQ(Boxes(), "00001111");
  Toggle(5);
  EXPECT_EQ(Coding(), "3D2F0340078002");
  EXPECT_EQ(ChangeLines(), std::vector<std::string>{"byte 1 bit 5: 0 -> 1"});  // the coding the model holds
  EXPECT_EQ(YellowFields(), std::vector<int>{1});
  EXPECT_EQ(Color(BitText(5)), colors::kBlue);
  EXPECT_EQ(Text(kDecimalField), "47");
}

TEST_F(ByteView, RefreshShowsTheSelectedByte) {
  StartWith("3D0F0340078002");
  ClickByte(0);
  EXPECT_EQ(Text(kDecimalField), "61");
  EXPECT_EQ(Text(kBinaryField), "00111101");
  EXPECT_EQ(Boxes(), "00111101");
  EXPECT_EQ(BlueLabels(), (std::vector<bool>{true, false, true, true, true, true, false, false}));
  EXPECT_EQ(Status(), T(TextKey::SStartHint));  // bytes 1 to 6 leave the status alone

  ClickByte(6);
  EXPECT_EQ(Text(kDecimalField), "2");
  EXPECT_EQ(Boxes(), "00000010");
  EXPECT_EQ(Text(kByteCaption), " Byte 6");
  EXPECT_EQ(Status(), "");

  ClickByte(7);  // beyond the coding: no byte is shown, and the boxes take no clicks
  EXPECT_EQ(SelectedByte(), 8);
  EXPECT_EQ(Text(kByteCaption), "");
  EXPECT_EQ(Boxes(), "00000000");
  EXPECT_FALSE(Enabled(BitBox(1)));
  EXPECT_EQ(Text(kDecimalField), "");
  EXPECT_EQ(BlueLabels(), std::vector<bool>(8, false));
  EXPECT_EQ(Color(ByteField(7)), colors::kYellow);
}

TEST_F(ByteView, ShowingABytesBitsKeepsTheCaseOfItsDigits) {
  StartWith("3d0f0340078002");
  Tab();  // leaving the coding field shows byte 1 in boxes that were all clear
  EXPECT_EQ(Coding(), "3d0f0340078002");
  ClickByte(1);
  EXPECT_EQ(Coding(), "3d0f0340078002");
  Toggle(0);  // the changed digit keeps the case it was written in
  EXPECT_EQ(Coding(), "3d0e0340078002");

  Start();
  Paste("3D3d0340078002");
  Tab();
  ClickByte(1);  // the same bits as byte 1: no box changes, byte 2 keeps its case
  EXPECT_EQ(Coding(), "3D3d0340078002");
}

TEST_F(ByteView, SelectingAByteWithOtherBitsLeavesOnlyItsFieldYellow) {
  StartWith("3D0F0340078002");
  ClickByte(0);
  ClickByte(3);
  EXPECT_EQ(YellowFields(), std::vector<int>{3});
  EXPECT_EQ(Coding(), "3D0F0340078002");
  EXPECT_EQ(Text(kDecimalField), "64");
}

TEST_F(ByteView, OnlyTheSelectedFieldIsYellow) {
  Start({"3D0F0340078002"});  // the first refresh's box handlers mark byte field 0 while the focus is in the coding field
  EXPECT_EQ(YellowFields(), std::vector<int>{0});
  ClickByte(13);
  EXPECT_EQ(YellowFields(), std::vector<int>{13});
}

TEST_F(ByteView, BitBoxesEditTheSelectedByte) {
  StartWith("3D0F0340078002");
  ClickByte(0);
  Toggle(0);
  EXPECT_EQ(Coding(), "3C0F0340078002");
  EXPECT_EQ(Color(BitText(0)), colors::kBlack);

  // Beyond the coding no byte is shown: the boxes refuse the press and change nothing.
  ClickByte(9);
  EXPECT_FALSE(Click(BitBox(7)));
  form->UserActivates(BitBox(7));
  EXPECT_EQ(Coding(), "3C0F0340078002");
  EXPECT_EQ(Text(kByteCount), " 7" + T(TextKey::SByteTooLong));
}

TEST_F(ByteView, BoxesEditBytesBeyondTheLastField) {
  std::string coding(60, '0');
  StartWith(coding);
  ClickByte(24);
  Key(Key::PageUp);
  Key(Key::PageUp);  // byte 27, which has no field
  ASSERT_EQ(SelectedByte(), 27);
  Toggle(0);
  EXPECT_EQ(Coding().substr(52, 2), "01");
  EXPECT_TRUE(YellowFields().empty());
}

TEST_F(ByteView, RefusalsOfTheRefresh) {
  // A coding without a byte: the refresh (here after a cancelled label dialog) shows none and keeps
  // the status.
  Start();
  CancelLabelDialog();
  EXPECT_EQ(Status(), T(TextKey::SStartHint));
  EXPECT_EQ(Boxes(), "00000000");
  EXPECT_FALSE(Enabled(BitBox(0)));

  Paste("12a");
  Tab();
  EXPECT_EQ(Status(), T(TextKey::SUseShortDigits));
}

TEST_F(ByteView, AnUnreadablePairIsReportedAndNoOtherBitsStayOnScreen) {
  StartWith("3D0F0340078002");
  ClickByte(0);
  Paste("zz0F0340078002");
  ClickByte(0);
  ASSERT_EQ(platform.errors.size(), 1u);
  EXPECT_EQ(platform.errors[0], NotAnIntegerMessage("$zz"));
  EXPECT_EQ(Text(kDecimalField), "");
  EXPECT_EQ(Boxes(), "00000000");
  EXPECT_FALSE(Enabled(BitBox(0)));
  form->UserActivates(BitBox(0));
  EXPECT_EQ(Coding(), "zz0F0340078002");
}

TEST_F(ByteView, ShortCodingBitsAndRows) {
  struct Case {
    std::string coding;
    std::string fields;  // byte fields 0 … 21
    std::vector<std::pair<int, std::string>> rows;
  } cases[] = {
      {"19", "0000000000000000010011", {{0, "+1"}, {1, "+2"}, {2, "+16"}}},
      {"8388608", std::string(22, '0'), {{0, "+8388608"}}},
      {"16777217", std::string(21, '0') + "1", {{0, "+1"}}},
      {"00012", "0000000000000000001100", {{0, "+4"}, {1, "+8"}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.coding);
    Start();
    Paste(c.coding);
    Tab();  // leaving the coding field shows the bits
    std::string fields;
    for (int j = 0; j < 22; ++j) fields += Text(ByteField(j));
    EXPECT_EQ(fields, c.fields);
    EXPECT_EQ(Text(ByteField(22)), "");
    for (int r = 0; r < 24; ++r) {
      const auto shown = std::find_if(c.rows.begin(), c.rows.end(), [r](auto& row) { return row.first == r; });
      EXPECT_EQ(Visible(ShortRow(r)), shown != c.rows.end()) << r;
      if (shown != c.rows.end()) {
        EXPECT_EQ(Text(ShortRow(r)), shown->second);
      }
    }
    // Every refresh starts its rows at the first: coming back into the coding field shows the same.
    const std::vector<std::string> rows = Rows();
    Tab(false);
    EXPECT_EQ(Rows(), rows);
  }
}

TEST_F(ByteView, AWeightWithoutATextNeverStopsTheRefresh) {
  folder.Write("Labels/one.sxp", "+1 One\n+2\n");  // no blank: no text, and no slot of its own
  folder.Write("Labels/two.sxp", "+2 Two\n");
  Start();
  Paste("3");
  LoadLabels("one.sxp");
  Tab();  // the load stops at the line it reports: leaving the coding field shows the rows
  EXPECT_EQ(Rows(), (std::vector<std::string>{"0 +1 One", "1 +2"}));
  // Every refresh starts its rows at the first: coming back into the coding field shows the same.
  Tab(false);
  EXPECT_EQ(Rows(), (std::vector<std::string>{"0 +1 One", "1 +2"}));
  LoadLabels("two.sxp");
  EXPECT_EQ(Text(ShortRow(0)), "+1 One");
  EXPECT_EQ(Text(ShortRow(1)), "+2 Two");
}

TEST_F(ByteView, TheExampleCodingOnLeavingAnEmptyField) {
  Start();
  ClickByte(3);
  ASSERT_EQ(platform.messages.size(), 1u);
  EXPECT_EQ(platform.messages[0], T(TextKey::SEnterCodingFirst));
  EXPECT_EQ(Coding(), "3D0F0340078002");
  EXPECT_EQ(SelectedByte(), 4);
  EXPECT_EQ(Text(kByteCaption), " Byte 3");
  EXPECT_EQ(Text(kDecimalField), "64");
  EXPECT_EQ(YellowFields(), std::vector<int>{3});
  EXPECT_EQ(Status(), "");
}

TEST_F(ByteView, TabbingOutOfAnEmptyFieldAlsoGivesTheExample) {
  Start();
  Tab();
  EXPECT_EQ(Focused(), kReadLabelsButton);
  EXPECT_EQ(Coding(), "3D0F0340078002");
  EXPECT_EQ(SelectedByte(), 1);
  Tab();
  Tab();
  Tab();  // past the changes and recipe buttons into the field of byte 0, which selects byte 1
  EXPECT_EQ(Focused(), ByteField(0));
  EXPECT_EQ(YellowFields(), std::vector<int>{0});
}

TEST_F(ByteView, NoExampleInHandOverModeOrForAnEmptiedField) {
  Start({"3D0F0340078002"});
  platform.errors.clear();
  Paste("");
  ClickByte(0);  // an empty coding has no bits: its bit fields take no press
  EXPECT_TRUE(platform.messages.empty());
  EXPECT_TRUE(platform.errors.empty());
  EXPECT_EQ(Focused(), kCodingField);
  EXPECT_EQ(Coding(), "");
  EXPECT_TRUE(ShortLayout());

  Start();
  Paste("1");
  Paste("");
  ClickByte(0);
  EXPECT_TRUE(platform.messages.empty());
  EXPECT_EQ(Coding(), "");
}

// A click that comes before the window's first activation leaves no coding field: no example.
TEST_F(ByteView, WithAnEmptyCodingFieldAClickOnlySelects) {
  form = std::make_unique<MainForm>(platform, folder.path());
  form->Start({"", "", ""});
  ClickByte(4);
  EXPECT_EQ(SelectedByte(), 5);
  EXPECT_EQ(YellowFields(), std::vector<int>{4});
  EXPECT_EQ(Text(kByteCaption), "");
  EXPECT_EQ(Coding(), "");
}

}  // namespace
}  // namespace tarvo::testing
