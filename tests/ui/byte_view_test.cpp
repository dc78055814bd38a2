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
    for (const Control* label : form->BitExplanation) blue.push_back(label->color == colors::kBlue);
    return blue;
  }
};

TEST_F(ByteView, TypicalEditOfTheOverview) {
  StartWith("3D0F0340078002");
  ClickByte(1);
  EXPECT_EQ(form->SelectedByte, 2);
  EXPECT_EQ(form->Label35.Text(), " Byte 1");
  EXPECT_EQ(form->Edit1.Text(), "15");
  EXPECT_EQ(form->Edit3.Text(), "00001111");
  EXPECT_EQ(Boxes(), "00001111");
  Toggle(5);
  EXPECT_EQ(Coding(), "3D2F0340078002");
  EXPECT_EQ(form->CodingText, "3D2F0340078002");
  EXPECT_EQ(YellowFields(), std::vector<int>{1});
  EXPECT_EQ(form->BitExplanation[5]->color, colors::kBlue);
  EXPECT_EQ(form->Edit1.Text(), "47");
}

TEST_F(ByteView, RefreshShowsTheSelectedByte) {
  StartWith("3D0F0340078002");
  form->SelectedByte = 1;
  form->EditChange();
  EXPECT_EQ(form->Edit1.Text(), "61");
  EXPECT_EQ(form->Edit3.Text(), "00111101");
  EXPECT_EQ(Boxes(), "00111101");
  EXPECT_EQ(BlueLabels(), (std::vector<bool>{true, false, true, true, true, true, false, false}));
  EXPECT_EQ(Status(), T(TextKey::SStartHint));  // bytes 1 to 6 leave the status alone

  ClickByte(6);
  EXPECT_EQ(form->Edit1.Text(), "2");
  EXPECT_EQ(Boxes(), "00000010");
  EXPECT_EQ(form->Label35.Text(), " Byte 6");
  EXPECT_EQ(Status(), "");

  ClickByte(7);  // beyond the coding: no byte is shown, and the boxes take no clicks
  EXPECT_EQ(form->SelectedByte, 8);
  EXPECT_EQ(form->Label35.Text(), "");
  EXPECT_EQ(Boxes(), "00000000");
  EXPECT_FALSE(form->CB[1]->enabled);
  EXPECT_EQ(form->Edit1.Text(), "");
  EXPECT_EQ(BlueLabels(), std::vector<bool>(8, false));
  EXPECT_EQ(form->E_Byte[7]->color, colors::kYellow);
}

TEST_F(ByteView, ShowingABytesBitsKeepsTheCaseOfItsDigits) {
  StartWith("3d0f0340078002");
  form->EditChange();  // all boxes clear, byte 1 is shown
  EXPECT_EQ(Coding(), "3d0f0340078002");
  ClickByte(1);
  EXPECT_EQ(Coding(), "3d0f0340078002");
  Toggle(0);  // an edited byte is written in capitals
  EXPECT_EQ(Coding(), "3d0E0340078002");

  Start();
  Paste("3D3d0340078002");
  form->EditChange();
  ClickByte(1);  // the same bits as byte 1: no box changes, byte 2 keeps its case
  EXPECT_EQ(Coding(), "3D3d0340078002");
}

TEST_F(ByteView, SelectingAByteWithOtherBitsLeavesOnlyItsFieldYellow) {
  StartWith("3D0F0340078002");
  ClickByte(0);
  ClickByte(3);
  EXPECT_EQ(YellowFields(), std::vector<int>{3});
  EXPECT_EQ(Coding(), "3D0F0340078002");
  EXPECT_EQ(form->Edit1.Text(), "64");
}

TEST_F(ByteView, OnlyTheSelectedFieldIsYellow) {
  Start({"3D0F0340078002"});  // the first refresh's box handlers mark E_Byte0 while the focus is in Edit2
  EXPECT_EQ(YellowFields(), std::vector<int>{0});
  ClickByte(13);
  EXPECT_EQ(YellowFields(), std::vector<int>{13});
}

TEST_F(ByteView, BitBoxesEditTheSelectedByte) {
  StartWith("3D0F0340078002");
  ClickByte(0);
  Toggle(0);
  EXPECT_EQ(Coding(), "3C0F0340078002");
  EXPECT_EQ(form->BitExplanation[0]->color, colors::kBlack);

  // Beyond the coding no byte is shown: the boxes refuse the press and change nothing.
  ClickByte(9);
  EXPECT_FALSE(form->UserPresses(*form->CB[7]));
  form->UserActivates(*form->CB[7]);
  EXPECT_EQ(Coding(), "3C0F0340078002");
  EXPECT_EQ(form->ByteCount, 7);
}

TEST_F(ByteView, BoxesEditBytesBeyondTheLastField) {
  std::string coding(60, '0');
  StartWith(coding);
  form->SelectedByte = 27;
  form->EditChange();
  Toggle(0);
  EXPECT_EQ(Coding().substr(52, 2), "01");
  EXPECT_TRUE(YellowFields().empty());
}

TEST_F(ByteView, RefusalsOfTheRefresh) {
  Start();
  form->SelectedByte = 0;
  form->EditChange();
  EXPECT_EQ(Status(), T(TextKey::SNotLongCoding));
  EXPECT_EQ(Boxes(), "00000000");

  Paste("12a");
  form->EditChange();
  EXPECT_EQ(Status(), T(TextKey::SUseShortDigits));
}

TEST_F(ByteView, AnUnreadablePairIsReportedAndNoOtherBitsStayOnScreen) {
  StartWith("3D0F0340078002");
  ClickByte(0);
  Paste("zz0F0340078002");
  ClickByte(0);
  ASSERT_EQ(platform.errors.size(), 1u);
  EXPECT_EQ(platform.errors[0], NotAnIntegerMessage("$zz"));
  EXPECT_EQ(form->Edit1.Text(), "");
  EXPECT_EQ(Boxes(), "00000000");
  EXPECT_FALSE(form->CB[0]->enabled);
  form->UserActivates(*form->CB[0]);
  EXPECT_EQ(Coding(), "zz0F0340078002");
}

TEST_F(ByteView, ShortCodingBitsAndRows) {
  struct Case {
    std::string coding;
    std::string fields;  // E_Byte0 … E_Byte21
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
    form->EditChange();
    std::string fields;
    for (int j = 0; j < 22; ++j) fields += form->E_Byte[static_cast<std::size_t>(j)]->Text();
    EXPECT_EQ(fields, c.fields);
    EXPECT_EQ(form->E_Byte[22]->Text(), "");
    for (int r = 0; r < 24; ++r) {
      const auto shown = std::find_if(c.rows.begin(), c.rows.end(), [r](auto& row) { return row.first == r; });
      EXPECT_EQ(form->L_SCode[static_cast<std::size_t>(r)]->visible, shown != c.rows.end()) << r;
      if (shown != c.rows.end()) {
        EXPECT_EQ(form->L_SCode[static_cast<std::size_t>(r)]->Text(), shown->second);
      }
    }
    EXPECT_EQ(form->ShortRowUsed, (std::array<bool, 26>{}));
  }
}

TEST_F(ByteView, ASlotWithoutAWeightNeverStopsTheRefresh) {
  Start();
  Paste("3");
  form->ShortCodingTexts[0] = "+1 One";
  form->ShortCodingTexts[1] = "+2";  // no blank: its weight does not convert, and names no weight
  form->ShortTextsActive = true;
  form->EditChange();
  EXPECT_EQ(form->L_SCode[1]->Text(), "+2");
  EXPECT_EQ(form->ShortRowUsed, (std::array<bool, 26>{}));
  form->ShortCodingTexts[1] = "+2 Two";
  form->EditChange();
  EXPECT_EQ(form->L_SCode[0]->Text(), "+1 One");
  EXPECT_EQ(form->L_SCode[1]->Text(), "+2 Two");
}

TEST_F(ByteView, TheExampleCodingOnLeavingAnEmptyField) {
  Start();
  ClickByte(3);
  ASSERT_EQ(platform.messages.size(), 1u);
  EXPECT_EQ(platform.messages[0], T(TextKey::SEnterCodingFirst));
  EXPECT_EQ(Coding(), "3D0F0340078002");
  EXPECT_EQ(form->SelectedByte, 4);
  EXPECT_EQ(form->Label35.Text(), " Byte 3");
  EXPECT_EQ(form->Edit1.Text(), "64");
  EXPECT_EQ(YellowFields(), std::vector<int>{3});
  EXPECT_EQ(Status(), "");
}

TEST_F(ByteView, TabbingOutOfAnEmptyFieldAlsoGivesTheExample) {
  Start();
  form->UserTabs(true);
  EXPECT_EQ(form->Focused(), &form->Button2);
  EXPECT_EQ(Coding(), "3D0F0340078002");
  EXPECT_EQ(form->SelectedByte, 1);
  form->UserTabs(true);  // into E_Byte0, which selects byte 1
  EXPECT_EQ(form->Focused(), form->E_Byte[0]);
  EXPECT_EQ(YellowFields(), std::vector<int>{0});
}

TEST_F(ByteView, NoExampleInHandOverModeOrForAnEmptiedField) {
  Start({"3D0F0340078002"});
  platform.errors.clear();
  Paste("");
  ClickByte(0);  // an empty coding has no bits: its bit fields take no press
  EXPECT_TRUE(platform.messages.empty());
  EXPECT_TRUE(platform.errors.empty());
  EXPECT_EQ(form->Focused(), &form->Edit2);
  EXPECT_EQ(Coding(), "");
  EXPECT_TRUE(form->ShortCodingMode);

  Start();
  Paste("1");
  Paste("");
  ClickByte(0);
  EXPECT_TRUE(platform.messages.empty());
  EXPECT_EQ(Coding(), "");
}

TEST_F(ByteView, WithAnEmptyCodingFieldAClickOnlySelects) {
  Start({"", "", ""});
  form->HandOverMode = true;  // keeps the example away
  ClickByte(4);
  EXPECT_EQ(form->SelectedByte, 5);
  EXPECT_EQ(YellowFields(), std::vector<int>{4});
  EXPECT_EQ(form->Label35.Text(), "");
}

}  // namespace
}  // namespace tarvo::testing
