// Typing a value into the decimal and binary fields.
#include "ui/form_fixture.h"

namespace tarvo::testing {
namespace {

class ValueEntry : public FormTest {
 protected:
  void SetUp() override {
    Start();
    Paste("3D0F0340078002");
    ClickByte(1);  // 0F
  }
  // Types into a field and leaves it for the coding field.
  void Enter(std::string_view field, const std::string& text) {
    TypeInto(field, text);
    Click(kCodingField);
  }
};

TEST_F(ValueEntry, DecimalValues) {
  struct Case {
    std::string typed, byteField, binary, decimalAfter;
  } cases[] = {
      {"255", "FF", "11111111", "255"},
      {"0", "00", "00000000", "0"},
      {"$1f", "1F", "00011111", "31"},
      {" 7", "07", "00000111", "7"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.typed);
    Enter(kDecimalField, c.typed);
    EXPECT_EQ(Text(ByteField(1)), c.byteField);
    EXPECT_EQ(Text(kBinaryField), c.binary);
    EXPECT_EQ(Text(kDecimalField), c.decimalAfter);
    EXPECT_EQ(Coding(), "3D" + c.byteField + "0340078002");
    EXPECT_EQ(Color(kDecimalField), colors::kLime);
  }
  EXPECT_TRUE(platform.errors.empty());
}

TEST_F(ValueEntry, BinaryValues) {
  struct Case {
    std::string typed, byteField, decimal;
  } cases[] = {
      {"101", "05", "5"}, {"10000001", "81", "129"}, {"000000001", "01", "1"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.typed);
    Enter(kBinaryField, c.typed);
    EXPECT_EQ(Text(ByteField(1)), c.byteField);
    EXPECT_EQ(Text(kDecimalField), c.decimal);
    EXPECT_EQ(Coding(), "3D" + c.byteField + "0340078002");
  }
  EXPECT_TRUE(platform.errors.empty());
}

TEST_F(ValueEntry, RefusedValuesChangeNothingAndKeepTheFocus) {
  struct Case {
    std::string_view field;
    std::string typed, error;
    std::string byteValue;  // the byte's own value as the field writes it, to leave it again
  } cases[] = {
      {kDecimalField, "", NotAnIntegerMessage(""), "15"},
      {kDecimalField, "12x", NotAnIntegerMessage("12x"), "15"},
      {kDecimalField, "300", T(TextKey::SValueOutOfRange), "15"},
      {kDecimalField, "-1", T(TextKey::SValueOutOfRange), "15"},
      {kBinaryField, "100000000", T(TextKey::SValueOutOfRange), "1111"},
      // Any other character would count as a 0 without a word.
      {kBinaryField, "", T(TextKey::SBinaryDigits), "1111"},
      {kBinaryField, "x", T(TextKey::SBinaryDigits), "1111"},
      {kBinaryField, "102", T(TextKey::SBinaryDigits), "1111"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.field) + " " + c.typed);
    platform.errors.clear();
    Enter(c.field, c.typed);
    ASSERT_EQ(platform.errors.size(), 1u);
    EXPECT_EQ(platform.errors[0], c.error);
    EXPECT_EQ(Coding(), "3D0F0340078002");
    EXPECT_EQ(Text(ByteField(1)), "0F");
    EXPECT_EQ(Focused(), c.field);
    EXPECT_EQ(Text(c.field), c.typed);
    EXPECT_EQ(Color(c.field), colors::kYellow);
    // The click on the hand-over button that tried to leave the field does nothing either.
    EXPECT_FALSE(Click(kHandOverButton));
    form->UserTypes(c.field, c.byteValue);
    Click(kCodingField);
    ASSERT_EQ(Coding(), "3D0F0340078002");
  }
}

TEST_F(ValueEntry, LeavingWithoutAChangeKeepsTheCoding) {
  Click(kDecimalField);
  EXPECT_EQ(Color(kDecimalField), colors::kYellow);
  Click(kCodingField);
  EXPECT_EQ(Coding(), "3D0F0340078002");
  EXPECT_TRUE(platform.errors.empty());
}

TEST_F(ValueEntry, ASecondClickKeepsAPendingValue) {
  TypeInto(kDecimalField, "99");
  Click(kDecimalField);
  EXPECT_EQ(Text(kDecimalField), "99");
  Click(kCodingField);
  EXPECT_EQ(Coding(), "3D630340078002");
}

TEST_F(ValueEntry, TabbingInRunsNoClickSteps) {
  Click(kCodingField);
  Paste(CountingBytes(25));
  ClickByte(24);
  Tab();  // from the last byte field to the binary field
  EXPECT_EQ(Focused(), kBinaryField);
  EXPECT_EQ(Color(kBinaryField), colors::kLime);
}

// Byte 30 selected in a longer coding stays selected when a shorter one is typed in.
TEST_F(ValueEntry, BeyondTheCodingAndItsFieldsNothingIsWritten) {
  Click(kCodingField);
  Paste(CountingBytes(30));
  ClickByte(24);
  for (int i = 0; i < 5; ++i) Key(Key::PageUp);
  Click(kCodingField);
  Paste("3D0F0340078002");
  ASSERT_EQ(SelectedByte(), 30);
  Enter(kDecimalField, "5");
  EXPECT_EQ(Coding(), "3D0F0340078002");
}

// Page Up beyond the byte fields leaves the keyboard in the last one, while the caption shows byte 25: what
// is typed there goes to that field's own byte, as the field shows it, or is refused with a message and
// stays, also when Page Up or Page Down comes before Tab.
TEST_F(ValueEntry, AValueTypedIntoAByteFieldGoesToItsOwnByteWhateverPageUpSelected) {
  Click(kCodingField);
  Paste(CountingBytes(30));
  ClickByte(24);
  Key(Key::PageUp);
  ASSERT_EQ(Text(kByteCaption), " Byte 25");
  ASSERT_EQ(Focused(), ByteField(24));
  form->UserTypes(ByteField(24), "11");
  Tab();
  const std::string typed = CountingBytes(24) + "11" + CountingBytes(30).substr(50);
  EXPECT_EQ(Coding(), typed);
  EXPECT_EQ(Text(ByteField(24)), "11");
  EXPECT_FALSE(ChangeLines().empty());
  PressHandOver();
  EXPECT_EQ(folder.Read("from-lch.txt"), typed + "\r\n\r\n\r\n");

  ClickByte(24);
  Key(Key::PageUp);
  form->UserTypes(ByteField(24), "ZZ");
  Key(Key::PageDown);
  EXPECT_EQ(platform.errors.size(), 1u);
  EXPECT_EQ(Text(ByteField(24)), "ZZ");
  EXPECT_EQ(Focused(), ByteField(24));
  EXPECT_EQ(SelectedByte(), 26);  // the refusal stopped the step
  form->UserTypes(ByteField(24), "22");
  Key(Key::PageDown);
  EXPECT_EQ(Coding(), CountingBytes(24) + "22" + CountingBytes(30).substr(50));
  EXPECT_EQ(SelectedByte(), 25);
  EXPECT_EQ(Text(kByteCaption), " Byte 24");
}

}  // namespace
}  // namespace tarvo::testing
