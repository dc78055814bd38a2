// Changes against the original coding: counted, marked, listed and reverted; undo and redo.
#include "ui/form_fixture.h"

namespace tarvo::testing {
namespace {

class Changes : public FormTest {
 protected:
  void SetUp() override {
    folder.Write("Labels/19-CAN Gateway-7Byte.xpl",
                 "Byte 01 Bit 0 a\nByte 01 Bit 1 b\nByte 01 Bit 2 c\nByte 01 Bit 3 d\nByte 01 Bit 4 e\n"
                 "Byte 01 Bit 5 Parking aid\nByte 01 Bit 6 g\nByte 01 Bit 7 h\n");
    Start({"3D0F0340078002", "19", "CAN Gateway"});
  }
  std::string Count() const { return Text(kChangesButton); }
  std::vector<int> MarkedBytes() const {
    std::vector<int> marked;
    for (int i = 0; i < MainForm::kByteFields; ++i)
      if (Visible(ByteMark(i))) marked.push_back(i);
    return marked;
  }
  std::vector<int> MarkedBits() const {
    std::vector<int> marked;
    for (int k = 0; k < 8; ++k)
      if (Visible(BitMark(k))) marked.push_back(k);
    return marked;
  }
  bool Ctrl(tarvo::Key key, bool shift = false) { return form->UserKeyDown(key, {.shift = shift, .ctrl = true}); }
};

TEST_F(Changes, AreCountedMarkedListedAndReverted) {
  const std::string button = T(TextKey::SChangesButton);
  EXPECT_EQ(Count(), button + " 0");
  ClickByte(1);
  Toggle(5);                     // byte 1: 0F -> 2F
  TypeInto(ByteField(6), "03");  // byte 6: 02 -> 03
  ClickByte(1);
  EXPECT_EQ(Coding(), "3D2F0340078003");
  EXPECT_EQ(Count(), button + " 2");
  EXPECT_EQ(MarkedBytes(), (std::vector<int>{1, 6}));
  EXPECT_EQ(MarkedBits(), std::vector<int>{5});
  EXPECT_EQ(ChangeLines(),
            (std::vector<std::string>{"byte 1 bit 5: 0 -> 1 Parking aid", "byte 6 bit 0: 0 -> 1"}));

  form->UserKeyDown(Key::D, {.ctrl = true});  // the changes view, by the key …
  EXPECT_TRUE(View().changes.open);
  form->UserClosesChangesView({700, 320, 530, 250});
  form->UserActivates(kChangesButton);  // … and by the mouse
  EXPECT_TRUE(View().changes.open);

  form->UserTakesOverChange(0);  // through the coding field and the refresh: the boxes follow
  EXPECT_EQ(Coding(), "3D0F0340078003");
  EXPECT_EQ(Boxes(), "00001111");
  EXPECT_EQ(MarkedBits(), std::vector<int>{});
  EXPECT_EQ(ChangeLines(), std::vector<std::string>{"byte 6 bit 0: 0 -> 1"});
  Toggle(0);
  form->UserTakesOverAllChanges();
  EXPECT_EQ(Coding(), "3D0F0340078002");
  EXPECT_EQ(Count(), button + " 0");
  EXPECT_TRUE(MarkedBytes().empty());

  // A short coding lists its weights; a coding that cannot be compared says why.
  Paste("19");
  EXPECT_EQ(Count(), button + " ?");
  EXPECT_TRUE(ChangeLines().empty());
  ASSERT_EQ(View().changes.lines.size(), 1u);
  EXPECT_NE(View().changes.lines[0].text, T(TextKey::SNoChanges));
}

TEST_F(Changes, UndoAndRedoStepThroughCompletedEdits) {
  ClickByte(1);
  Toggle(5);                          // step 1: a box
  TypeInto(kDecimalField, "255");     // step 2: a value field, taken when it is left
  ClickByte(2);
  Click(kCodingField);
  for (const char* typed : {"1", "12", "123"}) Paste(typed);  // step 3: typing in the coding field
  Click(ByteField(3));
  EXPECT_EQ(Coding(), "123");

  EXPECT_TRUE(Ctrl(Key::Z));
  EXPECT_EQ(Coding(), "3DFF0340078002");
  EXPECT_TRUE(Ctrl(Key::Z));
  EXPECT_EQ(Coding(), "3D2F0340078002");
  EXPECT_TRUE(Ctrl(Key::Z));
  EXPECT_EQ(Coding(), "3D0F0340078002");
  EXPECT_TRUE(Ctrl(Key::Z));  // nothing before the start
  EXPECT_EQ(Coding(), "3D0F0340078002");
  EXPECT_TRUE(Ctrl(Key::Y));
  EXPECT_EQ(Coding(), "3D2F0340078002");
  EXPECT_TRUE(Ctrl(Key::Z, true));  // Ctrl+Shift+Z redoes too
  EXPECT_EQ(Coding(), "3DFF0340078002");

  // A new edit after an undo drops what could have been redone.
  Ctrl(Key::Z);
  ClickByte(0);
  Toggle(7);
  EXPECT_EQ(Coding(), "BD2F0340078002");
  Ctrl(Key::Y);
  EXPECT_EQ(Coding(), "BD2F0340078002");
}

// The window sees each key before the coding field takes it as typing: a run of keys is still one step.
TEST_F(Changes, ARunOfKeysInTheCodingFieldIsOneStepToUndo) {
  Click(kCodingField);
  std::string coding = "3D0F0340078002";
  for (int i = 0; i < 4; ++i) {  // four Backspaces
    Key(Key::Other);
    coding.pop_back();
    Paste(coding);
  }
  Key(Key::Other);
  Paste(coding + "A");
  EXPECT_EQ(Coding(), "3D0F034007A");
  Key(Key::Tab);  // leaving the field ends the run
  EXPECT_TRUE(Ctrl(Key::Z));
  EXPECT_EQ(Coding(), "3D0F0340078002");
}

TEST_F(Changes, UndoLeavesTypingInAValueFieldToTheField) {
  ClickByte(1);
  form->UserTypes(ByteField(1), "AA");
  EXPECT_FALSE(Ctrl(Key::Z));  // the field undoes its own typing
  EXPECT_EQ(Coding(), "3D0F0340078002");
  Click(kCodingField);
  EXPECT_EQ(Coding(), "3DAA0340078002");
  EXPECT_TRUE(Ctrl(Key::Z));
  EXPECT_EQ(Coding(), "3D0F0340078002");
}

TEST_F(Changes, WithoutADiagnosticProgramUndoingAPasteBringsBackItsOriginal) {
  Start();
  Paste("3D0F0340078002");
  ClickByte(1);
  Toggle(5);
  Click(kCodingField);
  Paste("1122334455667788");
  EXPECT_EQ(Count(), T(TextKey::SChangesButton) + " 0");  // the pasted coding is the original
  Ctrl(Key::Z);
  EXPECT_EQ(Coding(), "3D2F0340078002");
  // Counted from 3D0F0340078002 again.
  EXPECT_EQ(ChangeLines(), std::vector<std::string>{"byte 1 bit 5: 0 -> 1"});
}

}  // namespace
}  // namespace tarvo::testing
