// Keyboard commands, status hints and the about box.
#include "ui/form_fixture.h"

namespace tarvo::testing {
namespace {

class Keyboard : public FormTest {
 protected:
  void SetUp() override {
    Start();
    Paste("3D0F0340078002");
  }
};

TEST_F(Keyboard, PageUpAndPageDownStepThroughTheBytes) {
  ClickByte(0);
  Key(Key::PageUp);
  EXPECT_EQ(form->SelectedByte, 2);
  EXPECT_EQ(form->Focused(), form->E_Byte[1]);
  EXPECT_EQ(YellowFields(), std::vector<int>{1});
  EXPECT_EQ(form->Edit1.Text(), "15");
  Key(Key::PageDown);
  Key(Key::PageDown);  // stays at the first byte
  EXPECT_EQ(form->SelectedByte, 1);
  EXPECT_EQ(form->Focused(), form->E_Byte[0]);
  ClickByte(6);
  Key(Key::PageUp, {.shift = true});  // stays at the last byte; Shift does not matter
  EXPECT_EQ(form->SelectedByte, 7);
  EXPECT_EQ(form->Focused(), form->E_Byte[6]);
  EXPECT_EQ(Coding(), "3D0F0340078002");
}

TEST_F(Keyboard, PageUpCommitsATypedByte) {
  ClickByte(0);
  form->UserTypes(*form->E_Byte[0], "AA");
  Key(Key::PageUp);
  EXPECT_EQ(Coding(), "AA0F0340078002");
  EXPECT_EQ(form->SelectedByte, 2);
}

TEST_F(Keyboard, APendingDecimalValueGoesToTheByteItWasTypedFor) {
  ClickByte(2);
  TypeInto(form->Edit1, "255");
  Key(Key::PageUp);
  EXPECT_EQ(Coding(), "3D0FFF40078002");
  EXPECT_EQ(form->SelectedByte, 4);
  TypeInto(form->Edit3, "1");
  Key(Key::PageDown);
  EXPECT_EQ(Coding(), "3D0FFF01078002");
  EXPECT_EQ(form->SelectedByte, 3);
}

TEST_F(Keyboard, WithoutACodingAndPastByte25) {
  Start();
  form->HandOverMode = true;
  Key(Key::PageUp);
  EXPECT_EQ(form->SelectedByte, 1);
  EXPECT_EQ(form->Focused(), form->E_Byte[0]);

  Start();
  std::string coding(60, '1');
  Paste(coding);
  form->SelectedByte = 26;
  Click(form->Edit2);
  Key(Key::PageUp);
  EXPECT_EQ(form->SelectedByte, 27);
  EXPECT_EQ(form->Focused(), &form->Edit2);  // no field to go to
}

// As in a native window: Enter presses the focused button, the arrows move on from a button or box in
// tab order through the exit and enter handlers; edit fields keep those keys for their text.
TEST_F(Keyboard, DialogKeysOnButtonsAndBoxes) {
  ClickByte(1);
  form->UserTypes(*form->E_Byte[1], "AA");
  EXPECT_FALSE(form->UserKeyDown(Key::Right, {}));  // the field's own cursor key
  EXPECT_FALSE(form->UserKeyDown(Key::Enter, {}));
  EXPECT_EQ(form->Focused(), form->E_Byte[1]);

  Click(*form->CB[7]);  // leaving the field takes AA into byte 1
  EXPECT_EQ(Coding(), "3DAA0340078002");
  EXPECT_TRUE(form->UserKeyDown(Key::Down, {}));
  EXPECT_EQ(form->Focused(), &form->Button1);
  EXPECT_TRUE(form->UserKeyDown(Key::Enter, {}));
  EXPECT_EQ(folder.Read("from-lch.txt"), "3DAA0340078002\r\n\r\n\r\n");
  EXPECT_TRUE(form->UserKeyDown(Key::Left, {}));
  EXPECT_TRUE(form->UserKeyDown(Key::Up, {}));
  EXPECT_EQ(form->Focused(), form->CB[6]);
  EXPECT_FALSE(form->UserKeyDown(Key::Enter, {}));  // Enter ticks no box
  EXPECT_FALSE(form->CB[6]->Checked());
  EXPECT_FALSE(form->UserKeyDown(Key::Down, {.ctrl = true}));
  EXPECT_EQ(form->Focused(), form->CB[6]);

  Click(form->Edit1);
  form->UserTypes(form->Edit1, "1");
  form->UserTabs(true);  // to CB0: the exit takes the value into byte 1
  EXPECT_EQ(Coding(), "3D010340078002");
  EXPECT_EQ(form->Focused(), form->CB[0]);
  EXPECT_TRUE(form->UserKeyDown(Key::Right, {}));
  EXPECT_EQ(form->Focused(), form->CB[1]);
}

TEST_F(Keyboard, AltLettersFindTheirButtons) {
  // "&Kopiruj novy kod" / "&Copy new coding", "&Cti info ze souboru" / "&Read info…", "&About".
  const char copy = T(TextKey::SCopyButton)[1], read = T(TextKey::SReadInfoButton)[1];
  EXPECT_EQ(form->AcceleratorTarget(copy), &form->Button1);
  EXPECT_EQ(form->AcceleratorTarget(static_cast<char>(read + ('a' - 'A'))), &form->Button2);
  EXPECT_EQ(form->AcceleratorTarget('A'), &form->Button4);
  EXPECT_EQ(form->AcceleratorTarget('Q'), nullptr);
  form->Button4.visible = false;
  EXPECT_EQ(form->AcceleratorTarget('a'), nullptr);
}

TEST_F(Keyboard, EscapeF1AndCtrl) {
  Key(Key::Escape, {.ctrl = true});
  Key(Key::F1, {.ctrl = true});
  Key(Key::PageUp, {.ctrl = true});
  EXPECT_FALSE(form->CloseRequested());
  EXPECT_TRUE(platform.aboutShowings.empty());
  EXPECT_EQ(form->SelectedByte, 1);

  Key(Key::F1);
  EXPECT_EQ(platform.aboutShowings.size(), 1u);
  Key(Key::Escape);
  EXPECT_TRUE(form->CloseRequested());
}

TEST_F(Keyboard, EscapeStoresThePositionOnClose) {
  form->Left = 10;
  form->Top = -8;
  Key(Key::Escape);
  ASSERT_TRUE(form->CloseRequested());
  form->Closing();
  EXPECT_EQ(folder.Read("Tarvo.ini"), "[Software]\r\nScreen-x=10\r\nScreen-y=-8\r\n");
}

// The window is closing (maybe by the stop file, with nobody there): no error box holds it up.
TEST_F(Keyboard, AFailedSettingsWriteDoesNotHoldUpTheClose) {
  std::filesystem::create_directory(folder.path() / "Tarvo.ini");  // no file can be written there
  form->Closing();
  EXPECT_TRUE(platform.errors.empty());
  EXPECT_TRUE(std::filesystem::is_directory(folder.path() / "Tarvo.ini"));
}

TEST_F(Keyboard, HintsFollowTheMouse) {
  struct Case {
    Control* control;
    TextKey hint;
  } cases[] = {
      {&form->Edit2, TextKey::SCodingFieldHint}, {&form->Button2, TextKey::SReadInfoHint},
      {form->E_Byte[13], TextKey::SByteFieldHint}, {&form->Edit3, TextKey::SBinaryHint},
      {&form->Edit1, TextKey::SDecimalHint},      {form->CB[6], TextKey::SCheckBoxHint},
      {&form->Button1, TextKey::SCopyHint},       {&form->Button4, TextKey::SAboutCaption},
  };
  for (const Case& c : cases) {
    form->UserMovesMouse(c.control);
    EXPECT_EQ(Status(), T(c.hint)) << c.control->Name();
  }
  form->UserMovesMouse(form->BitExplanation[0]);  // labels leave the status alone
  form->UserMovesMouse(&form->CiaURL2);
  EXPECT_EQ(Status(), T(TextKey::SAboutCaption));
  form->UserMovesMouse(nullptr);
  EXPECT_EQ(Status(), "");
  form->StatusBar1.SetText(";kept");
  form->UserMovesMouse(nullptr);
  EXPECT_EQ(Status(), ";kept");
}

TEST_F(Keyboard, TheAboutBoxShowsTheSameTextsEveryTime) {
  form->aboutBox.ProductName.SetText("changed");
  Click(form->Button4);
  form->UserActivates(form->Button4);
  Key(Key::F1);
  ASSERT_EQ(platform.aboutShowings.size(), 2u);
  EXPECT_EQ(platform.aboutShowings[0], platform.aboutShowings[1]);
  const std::vector<std::string>& shown = platform.aboutShowings[0];
  EXPECT_EQ(shown[0], T(TextKey::SAboutCaption));
  EXPECT_EQ(shown[1], T(TextKey::STranslationCredit));
  EXPECT_EQ(shown[2], "Version 510.4");
  EXPECT_EQ(shown[5], T(TextKey::SMakerPageUrl));
  EXPECT_EQ(shown[7], T(TextKey::SExampleSiteUrl));
  EXPECT_EQ(shown[8], "[Form]");
}

TEST_F(Keyboard, LinksOpenOrBeep) {
  form->UserClicksLink(form->CiaURL2);
  EXPECT_EQ(platform.openedUrls, std::vector<std::string>{std::string(MainForm::kExampleLinkAddress)});
  EXPECT_EQ(platform.beeps, 0);
  platform.urlsOpen = false;
  form->UserClicksLink(form->aboutBox.CiaURL1);
  EXPECT_EQ(platform.beeps, 1);
}

}  // namespace
}  // namespace tarvo::testing
