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
  void Enter(EditField& field, const std::string& text) {
    TypeInto(field, text);
    Click(form->Edit2);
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
    Enter(form->Edit1, c.typed);
    EXPECT_EQ(form->E_Byte[1]->Text(), c.byteField);
    EXPECT_EQ(form->Edit3.Text(), c.binary);
    EXPECT_EQ(form->Edit1.Text(), c.decimalAfter);
    EXPECT_EQ(Coding(), "3D" + c.byteField + "0340078002");
    EXPECT_EQ(form->Edit1.color, colors::kLime);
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
    Enter(form->Edit3, c.typed);
    EXPECT_EQ(form->E_Byte[1]->Text(), c.byteField);
    EXPECT_EQ(form->Edit1.Text(), c.decimal);
    EXPECT_EQ(Coding(), "3D" + c.byteField + "0340078002");
  }
  EXPECT_TRUE(platform.errors.empty());
}

TEST_F(ValueEntry, RefusedValuesChangeNothingAndKeepTheFocus) {
  struct Case {
    EditField& field;
    std::string typed, error;
  } cases[] = {
      {form->Edit1, "", NotAnIntegerMessage("")},
      {form->Edit1, "12x", NotAnIntegerMessage("12x")},
      {form->Edit1, "300", T(TextKey::SValueOutOfRange)},
      {form->Edit1, "-1", T(TextKey::SValueOutOfRange)},
      {form->Edit3, "100000000", T(TextKey::SValueOutOfRange)},
      // Any other character would count as a 0 without a word.
      {form->Edit3, "", T(TextKey::SBinaryDigits)},
      {form->Edit3, "x", T(TextKey::SBinaryDigits)},
      {form->Edit3, "102", T(TextKey::SBinaryDigits)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.field.Name() + " " + c.typed);
    platform.errors.clear();
    Enter(c.field, c.typed);
    ASSERT_EQ(platform.errors.size(), 1u);
    EXPECT_EQ(platform.errors[0], c.error);
    EXPECT_EQ(Coding(), "3D0F0340078002");
    EXPECT_EQ(form->E_Byte[1]->Text(), "0F");
    EXPECT_EQ(form->Focused(), &c.field);
    EXPECT_EQ(c.field.Text(), c.typed);
    EXPECT_EQ(c.field.color, colors::kYellow);
    // The click on the hand-over button that tried to leave the field does nothing either.
    EXPECT_FALSE(form->UserPresses(form->Button1));
    c.field.SetText("15");
    Click(form->Edit2);
  }
}

TEST_F(ValueEntry, LeavingWithoutAChangeKeepsTheCoding) {
  Click(form->Edit1);
  EXPECT_EQ(form->Edit1.color, colors::kYellow);
  Click(form->Edit2);
  EXPECT_EQ(Coding(), "3D0F0340078002");
  EXPECT_TRUE(platform.errors.empty());
}

TEST_F(ValueEntry, ASecondClickKeepsAPendingValue) {
  TypeInto(form->Edit1, "99");
  Click(form->Edit1);
  EXPECT_EQ(form->Edit1.Text(), "99");
  Click(form->Edit2);
  EXPECT_EQ(Coding(), "3D630340078002");
}

TEST_F(ValueEntry, TabbingInRunsNoClickSteps) {
  Click(*form->E_Byte[24]);
  form->UserTabs(true);  // E_Byte24 -> Edit3
  EXPECT_EQ(form->Focused(), &form->Edit3);
  EXPECT_EQ(form->Edit3.color, colors::kLime);
}

TEST_F(ValueEntry, BeyondTheCodingAndItsFieldsNothingIsWritten) {
  form->SelectedByte = 30;
  Enter(form->Edit1, "5");
  EXPECT_EQ(Coding(), "3D0F0340078002");
}

}  // namespace
}  // namespace tarvo::testing
