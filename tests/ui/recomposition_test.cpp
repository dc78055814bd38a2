// Writing an edited byte back into the coding.
#include "ui/form_fixture.h"

namespace tarvo::testing {
namespace {

class Recomposition : public FormTest {
 protected:
  // Types text into the field of byte n (counted from 1) and leaves it for the coding field.
  void EnterByte(int n, const std::string& text) {
    TypeInto(ByteField(n - 1), text);
    Click(kCodingField);
  }
};

TEST_F(Recomposition, FieldPathOnALongCoding) {
  struct Case {
    std::string coding;
    int byte;
    std::string field, expected;
  } cases[] = {
      {"3D0F0340078002", 7, "ff", "3D0F03400780FF"},
      {"3D0F0340078002", 1, "7", "070F0340078002"},
      {"3D0F0340078002", 1, "A", "0A0F0340078002"},
      {"3D0F0340078002", 1, "00a", "0A0F0340078002"},
      {"3d0f0340078002", 2, "2F", "3d2f0340078002"},  // only the digit that changes, in the byte's case
      {"3D0F03400780021", 8, "5A", "3D0F03400780025A"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.coding + " byte " + std::to_string(c.byte) + " " + c.field);
    Start();
    Paste(c.coding);
    EnterByte(c.byte, c.field);
    EXPECT_EQ(Coding(), c.expected);
    EXPECT_EQ(Text(ByteField(c.byte - 1)), c.expected.substr(2 * static_cast<std::size_t>(c.byte) - 2, 2));
  }
}

TEST_F(Recomposition, TheBoxesWriteOnlyTheByteTheyShow) {
  Start();
  Paste("3D0F033F078002");
  Tab();  // byte 1 in the boxes: 3D
  EXPECT_EQ(Boxes(), "00111101");
  Toggle(1);
  EXPECT_EQ(Coding(), "3F0F033F078002");
  // The box edit is over: a byte typed next is written as typed, not as the boxes show it (byte 4
  // holds the same bits, so they stay as they are).
  EnterByte(4, "41");
  EXPECT_EQ(Coding(), "3F0F0341078002");

  ClickByte(9);  // beyond the end: no byte shown, and the boxes write nothing
  EXPECT_FALSE(Click(BitBox(0)));
  form->UserActivates(BitBox(0));
  EXPECT_EQ(Coding(), "3F0F0341078002");
}

TEST_F(Recomposition, EmptyFieldsAndTheSelection) {
  Start();
  Paste("3D0F0340078002");
  // Leaving an empty field from byte 17 on moves the selection to the last byte.
  for (auto [byte, after] : {std::pair{20, 7}, {12, 12}, {17, 7}, {16, 16}}) {
    ClickByte(byte - 1);
    Click(kCodingField);
    EXPECT_EQ(SelectedByte(), after) << byte;
    EXPECT_EQ(Coding(), "3D0F0340078002");
  }
  // No field at all: Page Up on the last byte, byte 30, keeps it.
  Paste(CountingBytes(30));
  ClickByte(24);
  for (int i = 0; i < 6; ++i) Key(Key::PageUp);
  EXPECT_EQ(SelectedByte(), 30);
}

// Texts that are no hexadecimal number, and values beyond a byte, which would shift every byte after it.
TEST_F(Recomposition, RefusedFieldsChangeNothing) {
  for (auto [field, message] : {std::pair<std::string, std::string>{"zz", NotAnIntegerMessage("$zz")},
                                {"$3D", NotAnIntegerMessage("$$3d")},
                                {"1 ", NotAnIntegerMessage("$1 ")},
                                {"123456789", NotAnIntegerMessage("$123456789")},
                                {"12C", T(TextKey::SValueOutOfRange)},
                                {"100", T(TextKey::SValueOutOfRange)},
                                {"FFFFFFFF", T(TextKey::SValueOutOfRange)}}) {
    SCOPED_TRACE(field);
    Start();
    Paste("3D0F0340078002");
    ClickByte(1);
    platform.errors.clear();
    form->UserTypes(ByteField(1), field);
    Click(kCodingField);
    ASSERT_EQ(platform.errors.size(), 1u);
    EXPECT_EQ(platform.errors[0], message);
    EXPECT_EQ(Coding(), "3D0F0340078002");
    EXPECT_EQ(SelectedByte(), 2);
    EXPECT_EQ(Text(ByteField(1)), field);
    EXPECT_EQ(Focused(), ByteField(1));  // the refused exit keeps the focus
  }
  Start();
  Paste("3D0F0340078002");
  EnterByte(2, "0FF");  // leading zeros are fine
  EXPECT_EQ(Coding(), "3DFF0340078002");
}

TEST_F(Recomposition, ShortCodingFromTheBitFields) {
  Start();
  Paste("12");
  EnterByte(22, "1");
  EXPECT_EQ(Coding(), "13");

  EnterByte(19, "0");  // clears weight 8 alone; the coding keeps its two digits
  EXPECT_EQ(Coding(), "05");

  // A bit field holds one digit: a wider text would shift the weight of every field before it.
  Start();
  Paste("12");
  EnterByte(22, "10");
  ASSERT_EQ(platform.errors, std::vector<std::string>{T(TextKey::SBitFieldDigit)});
  EXPECT_EQ(Coding(), "12");
  EXPECT_EQ(Focused(), ByteField(21));

  Start();
  Paste("00012");
  EnterByte(5, "0");  // typed but unchanged: the coding keeps its leading zeros
  EXPECT_EQ(Coding(), "00012");
  EnterByte(21, "1");  // weight 2 set: still five digits
  EXPECT_EQ(Coding(), "00014");

  // Only 0 and 1 are taken; anything else is refused and stays in its field.
  for (const char* typed : {"x", "7", "A", " "}) {
    platform.errors.clear();
    Start();
    Paste("15");
    EnterByte(21, typed);
    ASSERT_EQ(platform.errors, std::vector<std::string>{T(TextKey::SBitFieldDigit)}) << typed;
    EXPECT_EQ(Coding(), "15");
    EXPECT_EQ(Text(ByteField(20)), typed);
  }
}

TEST_F(Recomposition, ShortCodingKeepsBitsWithoutAField) {
  Start();
  Paste("12582912");  // bits 22 and 23
  EnterByte(22, "1");
  EXPECT_EQ(Coding(), "12582913");
}

TEST_F(Recomposition, ShortCodingFieldsWithoutABitTakeNoTyping) {
  Start();
  Paste("12");
  Tab();                                 // the bits shown
  EXPECT_FALSE(Enabled(ByteField(22)));  // what was typed there would go nowhere
  EXPECT_FALSE(Click(ByteField(22)));
  form->UserTypes(ByteField(22), "zz");
  EXPECT_EQ(Text(ByteField(22)), "");
  EXPECT_EQ(Coding(), "12");
  Paste("3D0F0340078002");  // the long layout: every field takes its byte again
  EXPECT_TRUE(Enabled(ByteField(22)));
}

}  // namespace
}  // namespace tarvo::testing
