// The changes view against a reference of the user's choice: the original, a hand-over of the coding log,
// a coding typed or pasted; lines chosen by mouse and keyboard and taken over, one undo step each.
#include "handover/coding_log.h"
#include "ui/form_fixture.h"

namespace tarvo::testing {
namespace {

// Byte 1: bits 0-2 the headlight type, bit 5 the parking aid; the other bits of bytes 0-6 have no text.
constexpr std::string_view kLabels =
    "Byte 01 Bit 0 \nByte 01 Bit 1 \nByte 01 Bit 2 \nByte 01 Bit 3 \nByte 01 Bit 4 \nByte 01 Bit 5 Parking aid\n"
    "Byte 01 Bit 6 \nByte 01 Bit 7 \n\nByte 01 Bits 0-2 Typ svetlometu\n=0 Halogen\n=1 Xenon\n=2 LED\n";
constexpr std::string_view kCoding = "03091200000000";
// A sister car: LED, parking aid, byte 6 bit 0, in lower case and written in pairs as a forum has it.
constexpr std::string_view kSisterCar = "03 2a 12 00 00 00 01";

class ChangesReference : public FormTest {
 protected:
  void SetUp() override {
    folder.Write("Labels/09-Osvetleni-7Byte.xpl", std::string(kLabels));
    Start({std::string(kCoding), "09", "Osvetleni"});
    OpenView();
  }
  void OpenView() { Key(Key::D, {.ctrl = true}); }
  void CloseView() { form->UserClosesChangesView({900, 100, 560, 300}); }
  ChangesView Changes() const { return View().changes; }
  std::vector<std::string> Lines() const {
    std::vector<std::string> texts;
    for (const ListLineView& line : Changes().lines) texts.push_back(line.text);
    return texts;
  }
  std::size_t LineOf(std::string_view start) const {
    const std::vector<std::string> lines = Lines();
    for (std::size_t i = 0; i < lines.size(); ++i)
      if (lines[i].starts_with(start)) return i;
    ADD_FAILURE() << "no line " << start;
    return lines.size();
  }
  bool PasteReference(std::string text) {
    platform.clipboard = std::move(text);
    return form->UserPastesReference();
  }
  bool ListKey(tarvo::Key key, Modifiers modifiers = {}) { return form->UserKeyInChangesList(key, modifiers); }
  std::vector<std::string> References() const {
    std::vector<std::string> texts;
    for (const ListLineView& item : *Changes().references) texts.push_back(item.text);
    return texts;
  }
  // The changes button's count and the marks under the bytes: the window's own changes against the original.
  std::pair<std::string, std::vector<int>> MarksInWindow() const {
    std::vector<int> marked;
    for (int i = 0; i < MainForm::kByteFields; ++i)
      if (Visible(ByteMark(i))) marked.push_back(i);
    return {Text(kChangesButton), marked};
  }
};

// A sister car's coding pasted as the reference, two lines taken over one by one, the second undone: the
// hand-over file and the log hold the first take-over alone.
TEST_F(ChangesReference, ASisterCarsCodingTakenOverLineByLine) {
  EXPECT_TRUE(PasteReference(std::string(kSisterCar) + "\r\n"));  // a line break copied with it
  const ChangesView view = Changes();
  EXPECT_EQ(view.reference, std::nullopt);
  EXPECT_EQ(view.referenceText, kSisterCar);
  EXPECT_EQ(view.referenceProblem, "");
  EXPECT_FALSE(view.againstOriginal);
  EXPECT_EQ(view.takeButtonText, T(TextKey::STakeButton));
  EXPECT_EQ(view.takeAllButtonText, T(TextKey::STakeAllButton));
  EXPECT_EQ(Lines(), (std::vector<std::string>{"Byte 1 Typ svetlometu: Xenon, reference LED",
                                               "Byte 1 Bit 5 Parking aid: 0, reference 1",
                                               "Byte 6 Bit 0: 0, reference 1"}));
  EXPECT_EQ(View().activeWindow, FormWindow::Changes);

  form->UserTakesOverChange(LineOf("Byte 1 Typ"));  // a double click: the parameter's bits alone
  EXPECT_EQ(Coding(), "030A1200000000");
  ListKey(Key::Down);
  ListKey(Key::Down);  // byte 6's line, chosen alone
  EXPECT_EQ(Changes().chosen, std::vector<std::size_t>{1});
  EXPECT_TRUE(ListKey(Key::Enter));
  EXPECT_EQ(Coding(), "030A1200000001");
  EXPECT_EQ(Lines(), std::vector<std::string>{"Byte 1 Bit 5 Parking aid: 0, reference 1"});

  Key(Key::Z, {.ctrl = true});  // one step back: the second take-over alone
  EXPECT_EQ(Coding(), "030A1200000000");
  PressHandOver();
  EXPECT_EQ(folder.Read("from-lch.txt"), "030A1200000000\r\n09\r\nOsvetleni\r\n");
  const std::vector<LogRecord> log = ParseLog(folder.Read("Tarvo-log.csv"));
  ASSERT_EQ(log.size(), 1u);
  EXPECT_EQ(log[0].original, kCoding);
  EXPECT_EQ(log[0].coding, "030A1200000000");
  EXPECT_EQ(log[0].changes, std::vector<std::string>{"Byte 1 Typ svetlometu: Xenon -> LED"});
}

// "Prevzit vse" gives the reference digit for digit, its case included, once its blanks are gone.
TEST_F(ChangesReference, TakingOverAllGivesTheReferenceDigitForDigit) {
  form->UserTypesReference("03 2a 12 00 00 00 01");
  form->UserTakesOverAllChanges();
  EXPECT_EQ(Coding(), "032a1200000001");
  EXPECT_TRUE(platform.questions.empty());
  PressHandOver();
  EXPECT_EQ(folder.Read("from-lch.txt"), "032a1200000001\r\n09\r\nOsvetleni\r\n");
}

// The original, a hand-over from the log, and the field's own coding; a problem line of the list is no reference.
TEST_F(ChangesReference, TheThreeKindsOfReference) {
  ClickByte(1);
  Toggle(5);  // 09 -> 29
  EXPECT_EQ(Changes().reference, 0u);
  EXPECT_TRUE(Changes().againstOriginal);
  EXPECT_EQ(Changes().referenceText, kCoding);
  EXPECT_EQ(Lines(), std::vector<std::string>{"byte 1 bit 5: 0 -> 1 Parking aid"});  // today's words
  EXPECT_EQ(Changes().takeButtonText, T(TextKey::SRevertButton));
  PressHandOver();  // the log grows: the list shows the hand-over at once, newest first
  ASSERT_EQ(References().size(), 2u);
  EXPECT_NE(References()[1].find("03291200000000"), std::string::npos) << References()[1];

  ClickByte(6);
  Toggle(0);  // 00 -> 01
  form->UserChoosesReference(1);
  EXPECT_EQ(Changes().reference, 1u);
  EXPECT_EQ(Changes().referenceText, "03291200000000");
  EXPECT_EQ(Lines(), std::vector<std::string>{"Byte 6 Bit 0: 1, reference 0"});
  form->UserTakesOverAllChanges();
  EXPECT_EQ(Coding(), "03291200000000");

  form->UserTypesReference("03291200000080");
  EXPECT_EQ(Changes().reference, std::nullopt);
  EXPECT_EQ(Lines(), std::vector<std::string>{"Byte 6 Bit 7: 0, reference 1"});
  form->UserChoosesReference(7);  // beyond the list: nothing changes
  EXPECT_EQ(Changes().referenceText, "03291200000080");
  form->UserChoosesReference(0);
  EXPECT_EQ(Lines(), std::vector<std::string>{"byte 1 bit 5: 0 -> 1 Parking aid"});
}

// A text that is no coding of this kind is refused with the reason, and the field keeps it as typed;
// nothing can be taken over from it.
TEST_F(ChangesReference, ARefusedReferenceKeepsTheFieldsText) {
  for (const char* typed : {"03091200000G00", "0309120000000", "", "12345"}) {
    SCOPED_TRACE(typed);
    form->UserTypesReference(typed);
    const ChangesView view = Changes();
    EXPECT_EQ(view.referenceText, typed);
    EXPECT_NE(view.referenceProblem, "");
    EXPECT_EQ(Lines(), std::vector<std::string>{view.referenceProblem});
    EXPECT_FALSE(view.canTake);
    EXPECT_FALSE(view.canTakeAll);
    form->UserTakesOverAllChanges();
    ListKey(Key::A, {.ctrl = true});
    ListKey(Key::Enter);
    EXPECT_EQ(Coding(), kCoding);
  }
}

// A reference of another length is compared over the bytes both have; taking it all over asks first.
TEST_F(ChangesReference, AnotherLengthIsListedAndAskedAbout) {
  struct Case {
    std::string coding, reference, onlyLine;
  };
  for (const Case& c : {Case{std::string(kCoding), "03091200000000AB", "Byte 7: AB " + T(TextKey::SOnlyInReference)},
                        Case{"0309120000000055", std::string(kCoding), "Byte 7: 55 " + T(TextKey::SOnlyInCoding)}}) {
    SCOPED_TRACE(c.reference);
    Paste(c.coding);
    form->UserTypesReference(c.reference);
    EXPECT_EQ(Lines(), std::vector<std::string>{c.onlyLine});
    platform.questions.clear();
    platform.answers = {false};
    form->UserTakesOverAllChanges();
    EXPECT_EQ(platform.questions.size(), 1u);
    EXPECT_EQ(Coding(), c.coding);  // No, the default: the coding stays
    platform.answers = {true};
    form->UserTakesOverAllChanges();
    EXPECT_EQ(Coding(), c.reference);
    Key(Key::Z, {.ctrl = true});
    EXPECT_EQ(Coding(), c.coding);
  }
}

// Space toggles the line the keyboard is on, Ctrl+A chooses every line, Enter takes the chosen over;
// the mouse's choice (Ctrl or Shift with a click) comes as the list leaves it.
TEST_F(ChangesReference, TheKeyboardAndTheMouseChooseLines) {
  form->UserTypesReference(std::string(kSisterCar));
  EXPECT_TRUE(ListKey(Key::Space));  // no line current: the first one
  EXPECT_EQ(Changes().chosen, std::vector<std::size_t>{0});
  EXPECT_EQ(Changes().current, 0u);
  EXPECT_TRUE(ListKey(Key::Space));
  EXPECT_TRUE(Changes().chosen.empty());
  EXPECT_FALSE(ListKey(Key::Down, {.shift = true}));  // the list's own extending of the selection
  form->UserChoosesChanges({2, 0, 7}, 2);             // beyond the lines: dropped
  EXPECT_EQ(Changes().chosen, (std::vector<std::size_t>{0, 2}));
  EXPECT_TRUE(Changes().canTake);
  EXPECT_FALSE(ListKey(Key::A));  // A alone is the list's own search
  EXPECT_TRUE(ListKey(Key::A, {.ctrl = true}));
  EXPECT_EQ(Changes().chosen, (std::vector<std::size_t>{0, 1, 2}));
  EXPECT_EQ(Changes().current, 2u);
  EXPECT_TRUE(ListKey(Key::Enter));
  EXPECT_EQ(Coding(), "032a1200000001");  // every line: the reference itself, its case included
  EXPECT_EQ(Lines(), std::vector<std::string>{T(TextKey::SNoDifferences)});
  EXPECT_FALSE(Changes().canTakeAll);
  Key(Key::Z, {.ctrl = true});  // one step
  EXPECT_EQ(Coding(), kCoding);
}

// Whatever the reference, the window's marks and the changes button count against the original.
TEST_F(ChangesReference, TheWindowsMarksStayAgainstTheOriginal) {
  ClickByte(1);
  Toggle(5);
  const auto marks = MarksInWindow();
  EXPECT_EQ(marks.second, std::vector<int>{1});
  form->UserTypesReference("03291200000001");
  EXPECT_EQ(MarksInWindow(), marks);
  form->UserTakesOverAllChanges();
  EXPECT_EQ(MarksInWindow().second, (std::vector<int>{1, 6}));
  EXPECT_EQ(MarksInWindow().first, T(TextKey::SChangesButton) + " 2");
}

// A log that cannot be read is one line of the list; a broken row hides none of the rows around it, and
// neither line is a reference.
TEST_F(ChangesReference, TheLogsProblemsAreLinesOfTheList) {
  EXPECT_EQ(References().size(), 2u);  // no log yet: the original, and the missing file named
  EXPECT_NE(References()[1].find(std::string(kCodingLogFileName)), std::string::npos) << References()[1];
  form->UserChoosesReference(1);
  EXPECT_EQ(Changes().reference, 0u);

  ClickByte(6);
  Toggle(0);
  PressHandOver();
  Toggle(1);
  PressHandOver();
  std::string log = folder.Read("Tarvo-log.csv");
  const std::size_t secondRow = log.find("\r\n", log.find("\r\n") + 2) + 2;
  log.insert(secondRow, "broken\r\n");
  folder.Write("Tarvo-log.csv", log);
  CloseView();
  OpenView();
  const std::vector<std::string> references = References();
  ASSERT_EQ(references.size(), 4u);
  EXPECT_NE(references[1].find("03091200000003"), std::string::npos) << references[1];
  EXPECT_NE(references[2].find("03091200000001"), std::string::npos) << references[2];
  EXPECT_NE(references[3].find(std::string(kCodingLogFileName)), std::string::npos) << references[3];
  form->UserChoosesReference(3);
  EXPECT_EQ(Changes().reference, 0u);
  form->UserChoosesReference(2);
  EXPECT_EQ(Lines(), std::vector<std::string>{"Byte 6 Bit 1: 1, reference 0"});
}

// The list is made when the view opens and when the log grows, not while the user edits.
TEST_F(ChangesReference, TheListIsMadeOnceWhileTheUserTypes) {
  const auto list = Changes().references;
  ClickByte(1);
  Toggle(5);
  TypeInto(ByteField(6), "07");
  form->UserTypesReference("03091200000000");
  EXPECT_EQ(Changes().references, list);
  CloseView();
  OpenView();  // the log as before: the same list
  EXPECT_EQ(Changes().references, list);
  PressHandOver();
  EXPECT_NE(Changes().references, list);
}

// Ctrl+V takes the clipboard's text only with the view open and text on the clipboard.
TEST_F(ChangesReference, APasteNeedsTheViewAndAClipboardText) {
  platform.clipboardHeldElsewhere = true;
  EXPECT_FALSE(PasteReference("03291200000000"));
  EXPECT_TRUE(Changes().againstOriginal);
  platform.clipboardHeldElsewhere = false;
  CloseView();
  EXPECT_FALSE(PasteReference("03291200000000"));
  OpenView();
  EXPECT_TRUE(Changes().againstOriginal);  // opened: against the original again
  EXPECT_TRUE(PasteReference("03291200000000"));
  EXPECT_EQ(Changes().referenceText, "03291200000000");
}

}  // namespace
}  // namespace tarvo::testing
