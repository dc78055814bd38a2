// An event changes only what the window showed as its target, and nothing the user typed is lost.
#include "ui/form_fixture.h"
#include "texts/edition_scope.h"
#include "ui/form_view.h"

namespace tarvo::testing {
namespace {

using WhatTheUserSees = FormTest;

TEST_F(WhatTheUserSees, ALabelLineWithoutTextNeverStopsEditing) {
  folder.Write("Labels/k.sxp", "+1 Central locking\n+2\n+4 Mirrors\n");
  Start();
  Paste("5");
  Tab();  // the bits shown
  LoadLabels("k.sxp");
  EXPECT_EQ(Status(), T(TextKey::SSxpErrorAtLine) + " 2");  // reported once, at the load
  TypeInto(ByteField(20), "1");                             // weight 2
  Click(kCodingField);
  EXPECT_EQ(Coding(), "7");
  EXPECT_TRUE(platform.errors.empty());
  EXPECT_EQ(ChangeLines().size(), 1u);
  PressHandOver();
  EXPECT_EQ(folder.Read("from-lch.txt"), "7\r\n\r\n\r\n");
}

TEST_F(WhatTheUserSees, ABoxChangesTheByteWhoseCaptionAndBoxesAreShown) {
  Start({CountingBytes(36)});
  ClickByte(24);
  Key(Key::PageUp);  // byte 26 has no field: the caption and the boxes show it all the same
  EXPECT_EQ(Text(kByteCaption), " Byte 25");
  EXPECT_EQ(Text(kDecimalField), "25");
  Toggle(7);
  std::string expected = CountingBytes(36);
  expected.replace(50, 2, "99");
  EXPECT_EQ(Coding(), expected);

  // An empty field beyond the end shows no byte: the boxes take no press and change nothing, and no
  // parameter list of the byte shown before is left to choose from.
  std::string labels;
  for (int byte = 0; byte < 2; ++byte)
    for (int k = 0; k < 8; ++k)
      labels += "Byte 0" + std::to_string(byte) + " Bit " + std::to_string(k) + " t\n";
  folder.Write("Labels/19-CAN Gateway-7Byte.xpl", labels + "\nByte 01 Bits 0-2 Typ\n=0 A\n=7 B\n");
  Start({"3D0F0340078002", "19", "CAN Gateway"});
  ClickByte(1);
  EXPECT_TRUE(Visible(ParameterList(0)));
  ClickByte(20);
  EXPECT_FALSE(Visible(ParameterList(0)));
  EXPECT_FALSE(Click(BitBox(3)));
  form->UserActivates(BitBox(3));
  EXPECT_EQ(Coding(), "3D0F0340078002");
}

TEST_F(WhatTheUserSees, APendingValueIsTakenBeforeAnythingElseChangesTheCoding) {
  struct Case {
    const char* name;
    std::function<void(MainForm&)> act;
    bool withChange = false;  // a change in byte 6 comes first: a line the user can choose to revert
  };
  const std::vector<Case> cases = {
      {"redo", [](MainForm& f) { f.UserKeyDown(Key::Y, {.ctrl = true}); }},
      {"revert all", [](MainForm& f) { f.UserTakesOverAllChanges(); }},
      {"revert one", [](MainForm& f) { f.UserTakesOverChange(0); }, true},
      {"hand-over by its accelerator", [](MainForm& f) { f.UserActivates(kHandOverButton); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const auto start = [&] {
      Start({"3D0F0340078002"});
      if (!c.withChange) return;
      ClickByte(6);
      Toggle(0);  // 02 -> 03
    };
    start();
    platform.errors.clear();
    TypeInto(ByteField(3), "7F");
    c.act(*form);
    EXPECT_EQ(Text(ByteField(3)), Copy(Coding(), 7, 2));
    EXPECT_TRUE(platform.errors.empty());
    // Taken: the field holds no typing of its own, so Ctrl+Z in it is the window's undo.
    EXPECT_TRUE(form->UserKeyDown(Key::Z, {.ctrl = true}));

    // A value the field refuses stops the action and stays in its field.
    start();
    TypeInto(ByteField(3), "zz");
    platform.errors.clear();
    c.act(*form);
    EXPECT_EQ(platform.errors.size(), 1u);
    EXPECT_EQ(Text(ByteField(3)), "zz");
    EXPECT_EQ(Coding(), c.withChange ? "3D0F0340078003" : "3D0F0340078002");
  }
  EXPECT_EQ(folder.Read("from-lch.txt"), "3D0F037F078002\r\n\r\n\r\n");

  // A second click into the field being typed in keeps the typing, in a short bit field too.
  Start();
  Paste("12");
  TypeInto(ByteField(21), "1");
  Click(ByteField(21));
  EXPECT_EQ(Text(ByteField(21)), "1");
  Click(kCodingField);
  EXPECT_EQ(Coding(), "13");
}

// A value taken on the way is the newest edit: a redo does not overwrite it with the step ahead, and a
// revert turns back the line the user chose, not the one the taken value put before it.
TEST_F(WhatTheUserSees, ATakenValueIsTheNewestEditAndARevertKeepsToTheLineShown) {
  Start({"3D0F0340078002"});
  ClickByte(1);
  Toggle(5);
  Key(Key::Z, {.ctrl = true});
  TypeInto(ByteField(3), "7F");
  Key(Key::Y, {.ctrl = true});
  EXPECT_EQ(Coding(), "3D0F037F078002");
  Key(Key::Y, {.ctrl = true});  // the step ahead is gone
  EXPECT_EQ(Coding(), "3D0F037F078002");
  Key(Key::Z, {.ctrl = true});
  EXPECT_EQ(Coding(), "3D0F0340078002");

  ClickByte(5);
  Toggle(0);
  ASSERT_EQ(ChangeLines().size(), 1u);  // byte 5 bit 0
  TypeInto(ByteField(1), "0E");
  form->UserTakesOverChange(0);
  EXPECT_EQ(Coding(), "3D0E0340078002");
}

// Whatever path changes the coding text, the caption and the boxes show the selected byte's bits, or
// no byte with boxes that take no click.
TEST_F(WhatTheUserSees, TheBoxesShowTheBitsOfTheCaptionsByteAfterEveryCodingChange) {
  Start({"0"});
  Click(kCodingField);
  Paste("3D0F0340078002");
  EXPECT_EQ(Text(kByteCaption), " Byte 0");
  EXPECT_EQ(Boxes(), "00111101");
  EXPECT_TRUE(Enabled(BitBox(0)));
  Toggle(0);  // shown ticked: the click clears it
  EXPECT_EQ(Coding(), "3C0F0340078002");

  Start({"3D0F034007800211223344"});
  ClickByte(9);
  Click(kCodingField);
  platform.errors.clear();  // no label file for an unnamed module
  struct Case {
    const char* typed;
    const char* caption;
    const char* boxes = nullptr;
  };
  for (const Case& c : {Case{"3D0F0340078002", ""}, Case{"3D0F03400780021122zz44", ""},
                        Case{"3D0F03400780021122FF44", " Byte 9", "11111111"}, Case{"3D0F034007800211223", ""},
                        Case{"3D0F034007800211223344", " Byte 9", "00110011"}}) {
    SCOPED_TRACE(c.typed);
    form->UserTypes(kCodingField, c.typed);
    EXPECT_EQ(Text(kByteCaption), c.caption);
    EXPECT_EQ(Enabled(BitBox(6)), c.boxes != nullptr);
    EXPECT_EQ(Boxes(), c.boxes ? c.boxes : "00000000");
    EXPECT_TRUE(platform.errors.empty());  // typing in the coding field reports no byte
  }
}

// A field the user did not type into is left without a word, whatever byte it showed.
TEST_F(WhatTheUserSees, TheFocusLeavesAFieldNobodyTypedIn) {
  Start({"3Dzz0340078002"});
  platform.errors.clear();  // no label file for an unnamed module
  Click(kBinaryField);
  Key(Key::PageUp);  // onto byte 1, whose pair is no number: said once
  EXPECT_EQ(SelectedByte(), 2);
  EXPECT_EQ(platform.errors.size(), 1u);
  platform.errors.clear();
  const std::string before = Focused();
  Tab();
  EXPECT_NE(Focused(), before);
  ClickByte(3);
  EXPECT_EQ(Focused(), ByteField(3));
  Click(kDecimalField);
  Click(kBinaryField);
  Key(Key::Z, {.ctrl = true});
  Tab();
  EXPECT_NE(Focused(), std::string(kBinaryField));
  EXPECT_TRUE(platform.errors.empty());
  EXPECT_EQ(Coding(), "3Dzz0340078002");
}

// Where the window shows no byte, the value fields show no value and take none.
TEST_F(WhatTheUserSees, AValueFieldTakesNoValueWhileNoByteIsShown) {
  Start();
  ClickByte(14);  // beyond the example's 7 bytes
  EXPECT_EQ(Text(kByteCaption), "");
  for (std::string_view field : {kDecimalField, kBinaryField}) {
    EXPECT_EQ(Text(field), "");
    EXPECT_FALSE(Enabled(field));
    EXPECT_FALSE(Click(field));
  }
  form->UserTypes(kBinaryField, "1");
  Key(Key::PageUp);
  EXPECT_EQ(Coding(), "3D0F0340078002");
  ClickByte(2);  // a byte shown: the fields take its value again
  EXPECT_TRUE(Enabled(kBinaryField));
  TypeInto(kBinaryField, "1");
  Key(Key::PageUp);
  EXPECT_EQ(Coding(), "3D0F0140078002");
}

// A revert acts on the bit or the parameter of the line the user chose, also when taking a pending
// value first changed that line's text; where the value took the change away, it says so.
TEST_F(WhatTheUserSees, ARevertActsOnTheLineChosenAfterAPendingValue) {
  std::string labels;
  for (int k = 0; k < 8; ++k) labels += "Byte 01 Bit " + std::to_string(k) + " t" + std::to_string(k) + "\n";
  folder.Write("Labels/19-CAN Gateway-7Byte.xpl", labels + "\nByte 01 Bits 0-2 Typ\n=0 A\n=7 B\n=5 C\n");
  Start({"3D0F0340078002", "19", "CAN Gateway"});
  ClickByte(1);
  form->UserChoosesListItem(ParameterList(0), 0);  // Typ B -> A: 0F -> 08
  ASSERT_EQ(Coding(), "3D080340078002");
  ASSERT_EQ(ChangeLines().size(), 1u);
  TypeInto(ByteField(1), "0D");  // Typ C: the line now reads otherwise
  form->UserTakesOverChange(0);
  EXPECT_EQ(Coding(), "3D0F0340078002");
  EXPECT_TRUE(platform.errors.empty());

  ClickByte(1);
  Toggle(5);  // 0F -> 2F
  ASSERT_EQ(ChangeLines().size(), 1u);
  TypeInto(ByteField(1), "0F");  // the typed value takes the change away
  form->UserTakesOverChange(0);
  EXPECT_EQ(Coding(), "3D0F0340078002");
  EXPECT_EQ(Status(), T(TextKey::SChangeAlreadyGone));
}

TEST_F(WhatTheUserSees, AHiddenFieldNeverKeepsTheFocus) {
  Start({"3D0F0340078002"});
  Paste("12");  // a short coding: an undo step to the long one before it
  Click(kCodingField);
  form->UserKeyDown(Key::Z, {.ctrl = true});
  Click(kDecimalField);
  form->UserKeyDown(Key::Y, {.ctrl = true});  // back to the short coding: the decimal field is hidden
  EXPECT_FALSE(Visible(kDecimalField));
  EXPECT_EQ(Focused(), kCodingField);
  EXPECT_TRUE(Click(ByteField(3)));
}

TEST_F(WhatTheUserSees, AShortCodingKeepsItsDigits) {
  Start({"04117"});
  TypeInto(ByteField(20), "1");  // weight 2
  Click(kCodingField);
  EXPECT_EQ(Coding(), "04119");
  form->UserTakesOverChange(0);
  EXPECT_EQ(Coding(), "04117");
  PressHandOver();
  EXPECT_EQ(folder.Read("from-lch.txt"), "04117\r\n\r\n\r\n");

  Start({"0005"});  // one of two changes reverted: the digits stay
  TypeInto(ByteField(20), "1");
  TypeInto(ByteField(19), "0");
  Click(kCodingField);
  EXPECT_EQ(Coding(), "0003");
  form->UserTakesOverChange(0);
  EXPECT_EQ(Coding(), "0001");
}

TEST_F(WhatTheUserSees, AShortCodingThatIsNoNumberHasNoBitFieldsToType) {
  Start();
  Paste("12A4");
  EXPECT_FALSE(Click(ByteField(21)));  // leaving the coding field shows it has no bits
  EXPECT_FALSE(Enabled(ByteField(21)));
  EXPECT_EQ(Focused(), kCodingField);
  Paste("1204");  // mended: its bits are edited again
  TypeInto(ByteField(21), "1");
  Click(kCodingField);
  EXPECT_EQ(Coding(), "1205");
  Key(Key::Escape);
  EXPECT_FALSE(platform.questions.empty());
}

TEST_F(WhatTheUserSees, ChangesAreCountedInBitsAndRevertAllIsExact) {
  Start({"3D0F0340078002"});
  Paste("3D0F034007800211");  // an added byte 11: two bits
  EXPECT_EQ(Text(kChangesButton), T(TextKey::SChangesButton) + " 2");
  Start({"3d0F0340078002"});
  form->UserTypes(kCodingField, "3D0F03400780FF");
  EXPECT_EQ(Text(kChangesButton), T(TextKey::SChangesButton) + " 7");  // 02 -> FF
  form->UserTakesOverAllChanges();
  EXPECT_EQ(Coding(), "3d0F0340078002");
  EXPECT_FALSE(View().changes.canTakeAll);
}

TEST_F(WhatTheUserSees, UndoAndTheHandOverGiveBackTheCodingByteForByte) {
  Start({"3d0f0340078002"});
  ClickByte(1);
  ClickByte(3);
  PressHandOver();
  EXPECT_EQ(folder.Read("from-lch.txt"), "3d0f0340078002\r\n\r\n\r\n");
  Toggle(0);
  form->UserKeyDown(Key::Z, {.ctrl = true});
  EXPECT_EQ(Coding(), "3d0f0340078002");

  // Two runs of typing in the coding field with an event between them are two steps.
  Click(kCodingField);
  form->UserTypes(kCodingField, "3d0f03400780021");
  form->UserMovesMouse("");
  form->UserTypes(kCodingField, "3d0f034007800212");
  form->UserKeyDown(Key::Z, {.ctrl = true});
  EXPECT_EQ(Coding(), "3d0f03400780021");
}

TEST_F(WhatTheUserSees, ClosingAsksForChangesNotHandedOver) {
  Start({"3D0F0340078002"});
  Key(Key::Escape);  // nothing changed: no question
  EXPECT_TRUE(platform.questions.empty());
  EXPECT_TRUE(form->CloseRequested());

  Start({"3D0F0340078002"});
  ClickByte(1);
  Toggle(5);
  Key(Key::Escape);  // No, the default
  ASSERT_EQ(platform.questions.size(), 1u);
  EXPECT_EQ(platform.questions[0], T(TextKey::SCloseWithoutHandOverOne));  // "1 zmena", as Czech counts one
  EXPECT_FALSE(form->CloseRequested());
  platform.answers = {true};
  EXPECT_TRUE(form->UserClosesWindow());

  PressHandOver();  // handed over: nothing left to ask about
  platform.questions.clear();
  EXPECT_TRUE(form->UserClosesWindow());
  EXPECT_TRUE(platform.questions.empty());

  Toggle(6);
  folder.Write("stop-lch.txt", "");
  form->TimerTick();  // the diagnostic program decides: no question
  EXPECT_TRUE(platform.questions.empty());
  EXPECT_TRUE(form->CloseRequested());
}

// The close question counts as each edition does: Czech has a form for 1, for 2 to 4 and for 5 and more.
TEST_F(WhatTheUserSees, TheCloseQuestionCountsTheChangesInTheEditionsForms) {
  const struct {
    const char* edition;
    int bits;
    std::string question;
  } cases[] = {
      {"cs", 1, "1 zmena nebyla predana. Presto zavrit?"},
      {"cs", 3, "3 zmeny nebyly predany. Presto zavrit?"},
      {"cs", 5, "5 zmen nebylo predano. Presto zavrit?"},
      {"en", 1, "Close without handing over 1 change?"},
      {"en", 3, "Close without handing over 3 changes?"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.edition) + " " + std::to_string(c.bits));
    EditionScope edition(c.edition);
    Start({"3D0F0340078002"});
    ClickByte(1);
    for (int bit = 0; bit < c.bits; ++bit) Toggle(bit);
    platform.questions.clear();
    EXPECT_FALSE(form->UserClosesWindow());  // No, the default
    ASSERT_EQ(platform.questions.size(), 1u);
    EXPECT_EQ(platform.questions[0], c.question);
  }
}

}  // namespace
}  // namespace tarvo::testing
