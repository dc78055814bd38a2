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
  EXPECT_EQ(SelectedByte(), 2);
  EXPECT_EQ(Focused(), ByteField(1));
  EXPECT_EQ(YellowFields(), std::vector<int>{1});
  EXPECT_EQ(Text(kDecimalField), "15");
  Key(Key::PageDown);
  Key(Key::PageDown);  // stays at the first byte
  EXPECT_EQ(SelectedByte(), 1);
  EXPECT_EQ(Focused(), ByteField(0));
  ClickByte(6);
  Key(Key::PageUp, {.shift = true});  // stays at the last byte; Shift does not matter
  EXPECT_EQ(SelectedByte(), 7);
  EXPECT_EQ(Focused(), ByteField(6));
  EXPECT_EQ(Coding(), "3D0F0340078002");
}

TEST_F(Keyboard, PageUpCommitsATypedByte) {
  ClickByte(0);
  form->UserTypes(ByteField(0), "AA");
  Key(Key::PageUp);
  EXPECT_EQ(Coding(), "AA0F0340078002");
  EXPECT_EQ(SelectedByte(), 2);
}

TEST_F(Keyboard, APendingDecimalValueGoesToTheByteItWasTypedFor) {
  ClickByte(2);
  TypeInto(kDecimalField, "255");
  Key(Key::PageUp);
  EXPECT_EQ(Coding(), "3D0FFF40078002");
  EXPECT_EQ(SelectedByte(), 4);
  TypeInto(kBinaryField, "1");
  Key(Key::PageDown);
  EXPECT_EQ(Coding(), "3D0FFF01078002");
  EXPECT_EQ(SelectedByte(), 3);
}

TEST_F(Keyboard, WithoutACodingAndPastByte25) {
  // No byte to step to: the first stays selected, and its field takes the focus (leaving the empty
  // coding field on the way fills in the example).
  Start();
  Key(Key::PageUp);
  EXPECT_EQ(SelectedByte(), 1);
  EXPECT_EQ(Focused(), ByteField(0));
  EXPECT_EQ(platform.messages, std::vector<std::string>{T(TextKey::SEnterCodingFirst)});

  Start();
  std::string coding(60, '1');
  Paste(coding);
  ClickByte(24);
  Key(Key::PageUp);  // byte 26
  Click(kCodingField);
  Key(Key::PageUp);
  EXPECT_EQ(SelectedByte(), 27);
  EXPECT_EQ(Focused(), kCodingField);  // no field to go to
}

// The keyboard reaches the boxes of the byte it chose, however many bytes the coding has: of the byte
// fields only the selected byte's is a stop of Tab (the last field's for a byte beyond them), and Page Up
// and Page Down take that stop along. A short coding's bit fields are each a stop.
TEST_F(Keyboard, TabGoesFromTheChosenBytesFieldToItsValuesAndBoxes) {
  // Each press of Tab (Shift+Tab: backwards) reaches the next of these controls.
  auto expectTabs = [this](bool forward, const std::vector<std::string>& stops) {
    std::vector<std::string> reached;
    for (std::size_t i = 0; i < stops.size(); ++i) {
      Tab(forward);
      reached.push_back(Focused());
    }
    EXPECT_EQ(reached, stops);
  };
  const std::string binary(kBinaryField), decimal(kDecimalField), recipe(kRecipeButton);
  ClickByte(6);  // the last byte of seven
  std::vector<std::string> cycle = {binary, decimal};
  for (int k = 0; k < 8; ++k) cycle.push_back(BitBox(k));
  for (std::string_view id : {kHandOverButton, kAboutButton, kCodingField, kReadLabelsButton, kChangesButton})
    cycle.emplace_back(id);
  cycle.push_back(recipe);
  cycle.push_back(ByteField(6));
  expectTabs(true, cycle);
  expectTabs(false, {recipe, std::string(kChangesButton)});

  ClickByte(1);
  Key(Key::PageUp);
  expectTabs(true, {binary, decimal});
  EXPECT_EQ(Text(kDecimalField), "3");
  expectTabs(false, {binary, ByteField(2)});

  Click(kCodingField);
  Paste(CountingBytes(30));
  ClickByte(24);
  Key(Key::PageUp);  // byte 26 has no field: the last one stays the stop
  expectTabs(true, {binary});
  EXPECT_EQ(Text(kDecimalField), "25");
  expectTabs(false, {ByteField(24), recipe});

  Click(kCodingField);
  Paste("12345");
  Click(ByteField(19));
  expectTabs(true, {ByteField(20), ByteField(21), std::string(kHandOverButton)});
}

// A mechanic looks at byte 20 of one module's coding and then pastes a 7-byte coding of another: the Tab
// stop among the byte fields must still be a byte the coding has, from which Tab reaches its values and
// boxes, not the empty field 19 from which Tab skips the disabled boxes to the hand-over button.
TEST_F(Keyboard, AfterAShorterCodingTabStillReachesAByteAndItsBoxes) {
  Click(kCodingField);
  Paste(CountingBytes(30));
  ClickByte(19);
  Click(kCodingField);
  Paste("3D0F0340078002");
  for (int i = 0; i < 4; ++i) Tab();  // the read-labels, changes and recipe buttons, the byte field
  const std::string field = Focused();
  ASSERT_EQ(field.rfind(std::string(kByteField), 0), 0u) << field;
  EXPECT_FALSE(Text(field).empty()) << field << " is beyond the coding's end";
  Tab();
  EXPECT_EQ(Focused(), kBinaryField);
}

// An odd-length coding's lone last digit stands in field 7, where typing a second digit completes byte 7
// (0-based). A mouse user clicks it; Tab and Page Up, which stop at the last whole byte, never get there.
TEST_F(Keyboard, TheLoneLastDigitsFieldIsReachedByTheKeyboard) {
  Click(kCodingField);
  Paste("3D0F03400780026");
  ASSERT_EQ(Text(ByteField(7)), "6");
  ClickByte(0);
  bool reached = false;
  for (int i = 0; i < 10 && !reached; ++i) {
    Key(Key::PageUp);
    reached = Focused() == ByteField(7);
  }
  for (int i = 0; i < 40 && !reached; ++i) {
    Tab();
    reached = Focused() == ByteField(7);
  }
  EXPECT_TRUE(reached);
}

// A short coding's fields are bits, not bytes: Page Up and Page Down have nothing to step through and
// leave the keyboard where it is, never in the fields of the highest bits.
TEST_F(Keyboard, InTheShortLayoutPageUpAndPageDownStayPut) {
  Click(kCodingField);
  Paste("524288");
  Click(ByteField(5));
  for (const tarvo::Key key : {Key::PageUp, Key::PageDown}) {
    Key(key);
    EXPECT_EQ(Focused(), ByteField(5));
  }
  EXPECT_EQ(Coding(), "524288");
}

// As in a native window: Enter presses the focused button, the arrows move on from a button or box in
// tab order through the exit and enter handlers; edit fields keep those keys for their text.
TEST_F(Keyboard, DialogKeysOnButtonsAndBoxes) {
  ClickByte(1);
  form->UserTypes(ByteField(1), "AA");
  EXPECT_FALSE(form->UserKeyDown(Key::Right, {}));  // the field's own cursor key
  EXPECT_FALSE(form->UserKeyDown(Key::Enter, {}));
  EXPECT_EQ(Focused(), ByteField(1));

  Click(BitBox(7));  // leaving the field takes AA into byte 1
  EXPECT_EQ(Coding(), "3DAA0340078002");
  EXPECT_TRUE(form->UserKeyDown(Key::Down, {}));
  EXPECT_EQ(Focused(), kHandOverButton);
  EXPECT_TRUE(form->UserKeyDown(Key::Enter, {}));
  EXPECT_EQ(folder.Read("from-lch.txt"), "3DAA0340078002\r\n\r\n\r\n");
  EXPECT_TRUE(form->UserKeyDown(Key::Left, {}));
  EXPECT_TRUE(form->UserKeyDown(Key::Up, {}));
  EXPECT_EQ(Focused(), BitBox(6));
  EXPECT_FALSE(form->UserKeyDown(Key::Enter, {}));  // Enter ticks no box
  EXPECT_FALSE(Checked(BitBox(6)));
  EXPECT_FALSE(form->UserKeyDown(Key::Down, {.ctrl = true}));
  EXPECT_EQ(Focused(), BitBox(6));

  Click(kDecimalField);
  form->UserTypes(kDecimalField, "1");
  Tab();  // to box 0: the exit takes the value into byte 1
  EXPECT_EQ(Coding(), "3D010340078002");
  EXPECT_EQ(Focused(), BitBox(0));
  EXPECT_TRUE(form->UserKeyDown(Key::Right, {}));
  EXPECT_EQ(Focused(), BitBox(1));
}

TEST_F(Keyboard, AltLettersPressTheirButtons) {
  // "&Kopiruj novy kod" / "&Copy new coding", "&Cti info ze souboru" / "&Read info…", "&About".
  const char copy = T(TextKey::SCopyButton)[1], read = T(TextKey::SReadInfoButton)[1];
  EXPECT_TRUE(form->UserPressesAccelerator(copy));
  EXPECT_EQ(platform.clipboard, std::string(MainForm::kExampleCoding));
  EXPECT_TRUE(form->UserPressesAccelerator(static_cast<char>(read + ('a' - 'A'))));  // either case
  EXPECT_EQ(platform.dialogs.size(), 1u);
  EXPECT_TRUE(form->UserPressesAccelerator('A'));
  EXPECT_EQ(platform.aboutShowings.size(), 1u);
  EXPECT_FALSE(form->UserPressesAccelerator('Q'));
  EXPECT_EQ(Focused(), kCodingField);  // a press by its letter leaves the focus where it is
  // The short layout hides no button: each letter still finds its own.
  Paste("19");
  EXPECT_TRUE(form->UserPressesAccelerator('a'));
  EXPECT_EQ(platform.aboutShowings.size(), 2u);
  EXPECT_TRUE(form->UserPressesAccelerator(copy));
  EXPECT_EQ(platform.clipboard, std::string("19"));
}

TEST_F(Keyboard, EscapeF1AndCtrl) {
  Key(Key::Escape, {.ctrl = true});
  Key(Key::F1, {.ctrl = true});
  Key(Key::PageUp, {.ctrl = true});
  EXPECT_FALSE(form->CloseRequested());
  EXPECT_TRUE(platform.aboutShowings.empty());
  EXPECT_EQ(SelectedByte(), 1);

  Key(Key::F1);
  EXPECT_EQ(platform.aboutShowings.size(), 1u);
  Key(Key::Escape);
  EXPECT_TRUE(form->CloseRequested());
}

TEST_F(Keyboard, EscapeStoresThePositionOnClose) {
  Key(Key::Escape);
  ASSERT_TRUE(form->CloseRequested());
  form->Closing(Place{10, -8, 690, 310});  // where the user moved the window
  EXPECT_EQ(folder.Read("Tarvo.ini"), "[Software]\r\nScreen-x=10\r\nScreen-y=-8\r\n");
}

// The window is closing (maybe by the stop file, with nobody there): no error box holds it up.
TEST_F(Keyboard, AFailedSettingsWriteDoesNotHoldUpTheClose) {
  std::filesystem::create_directory(folder.path() / "Tarvo.ini");  // no file can be written there
  form->Closing(std::nullopt);
  EXPECT_TRUE(platform.errors.empty());
  EXPECT_TRUE(std::filesystem::is_directory(folder.path() / "Tarvo.ini"));
}

TEST_F(Keyboard, HintsFollowTheMouse) {
  struct Case {
    std::string control;
    TextKey hint;
  } cases[] = {
      {std::string(kCodingField), TextKey::SCodingFieldHint},
      {std::string(kReadLabelsButton), TextKey::SReadInfoHint},
      {ByteField(13), TextKey::SByteFieldHint},
      {std::string(kBinaryField), TextKey::SBinaryHint},
      {std::string(kDecimalField), TextKey::SDecimalHint},
      {BitBox(6), TextKey::SCheckBoxHint},
      {std::string(kHandOverButton), TextKey::SCopyHint},
      {std::string(kAboutButton), TextKey::SAboutCaption},
  };
  for (const Case& c : cases) {
    form->UserMovesMouse(c.control);
    EXPECT_EQ(Status(), T(c.hint)) << c.control;
  }
  form->UserMovesMouse(BitText(0));  // labels leave the status alone
  form->UserMovesMouse(kExampleLink);
  EXPECT_EQ(Status(), T(TextKey::SAboutCaption));
  form->UserMovesMouse("");
  EXPECT_EQ(Status(), "");
  // A label file's description that starts with ";" stays under the mouse.
  folder.Write("Labels/kept.xpl", "Kept;;kept\r\n");
  LoadLabels("kept.xpl");
  ASSERT_EQ(Status(), ";kept");
  form->UserMovesMouse("");
  EXPECT_EQ(Status(), ";kept");
}

// A message stands until the next user action, whatever the mouse moves over; then the hints follow
// the mouse and, for a user of the keyboard, the focus.
TEST_F(Keyboard, AMessageStandsUntilTheNextUserActionAndHintsFollowTheFocus) {
  platform.clipboardHeldElsewhere = true;
  PressHandOver();
  ASSERT_EQ(Status(), T(TextKey::SClipboardBusy));
  form->UserMovesMouse(ByteField(2));
  form->UserMovesMouse("");
  EXPECT_EQ(Status(), T(TextKey::SClipboardBusy));

  Click(kCodingField);  // the Tab order follows the screen: the read-labels, changes and recipe buttons
  for (const auto& [control, hint] : std::vector<std::pair<std::string, TextKey>>{
           {std::string(kReadLabelsButton), TextKey::SReadInfoHint},
           {std::string(kChangesButton), TextKey::SChangesHint},
           {std::string(kRecipeButton), TextKey::SRecipeHint},
           {ByteField(0), TextKey::SByteFieldHint}}) {
    Tab();
    EXPECT_EQ(Focused(), control);
    EXPECT_EQ(Status(), T(hint)) << control;
  }
  for (int back = 0; back < 3; ++back) Tab(false);
  EXPECT_EQ(Status(), T(TextKey::SReadInfoHint));
  form->UserMovesMouse(kDecimalField);
  EXPECT_EQ(Status(), T(TextKey::SDecimalHint));
}

TEST_F(Keyboard, TheAboutBoxShowsTheSameTextsEveryTime) {
  platform.whileAboutShown = [](AboutBox& box) { box.productName.SetText("changed"); };
  Click(kAboutButton);
  form->UserActivates(kAboutButton);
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
  EXPECT_EQ(shown[9], T(TextKey::SKeyList));
}

TEST_F(Keyboard, LinksOpenOrBeep) {
  form->UserClicksLink(kExampleLink);
  EXPECT_EQ(platform.openedUrls, std::vector<std::string>{std::string(MainForm::kExampleLinkAddress)});
  EXPECT_EQ(platform.beeps, 0);
  platform.urlsOpen = false;
  Key(Key::F1);  // the about box, and a click on its maker's link
  ASSERT_NE(platform.aboutBox, nullptr);
  platform.aboutBox->onLinkClicked(platform.aboutBox->makerLink);
  EXPECT_EQ(platform.openedUrls.back(), T(TextKey::SMakerPageUrl));
  EXPECT_EQ(platform.beeps, 1);
}

}  // namespace
}  // namespace tarvo::testing
