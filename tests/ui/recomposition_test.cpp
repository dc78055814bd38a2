// Writing an edited byte back into the coding.
#include "ui/form_fixture.h"

namespace tarvo::testing {
namespace {

class Recomposition : public FormTest {
 protected:
  // Types text into the field of byte n (counted from 1) and leaves it for the coding field.
  void EnterByte(int n, const std::string& text) {
    TypeInto(*form->E_Byte[static_cast<std::size_t>(n - 1)], text);
    Click(form->Edit2);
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
      {"3d0f0340078002", 2, "2f", "3d2F0340078002"},
      {"3D0F03400780021", 8, "5A", "3D0F03400780025A"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.coding + " byte " + std::to_string(c.byte) + " " + c.field);
    Start();
    Paste(c.coding);
    form->SelectedByte = static_cast<std::uint8_t>(c.byte);
    form->E_Byte[static_cast<std::size_t>(c.byte - 1)]->SetText(c.field);
    form->E_Byte[static_cast<std::size_t>(c.byte - 1)]->typed = true;
    form->Button3Click();
    EXPECT_EQ(Coding(), c.expected);
    EXPECT_EQ(form->CodingText, c.expected);
  }
}

TEST_F(Recomposition, TheBoxesWriteOnlyTheByteTheyShow) {
  Start();
  Paste("3D0F0340078002");
  form->EditChange();
  form->SelectedByte = 10;  // moved on without a refresh: the boxes still show byte 1
  form->BitEditPending = true;
  for (int k : {0, 1, 2, 3, 4, 5}) {
    form->CB[static_cast<std::size_t>(k)]->OnClick = nullptr;  // set the boxes without their handlers
    form->CB[static_cast<std::size_t>(k)]->SetChecked(true);
  }
  form->Button3Click();
  EXPECT_EQ(Coding(), "3F0F0340078002");
  EXPECT_FALSE(form->BitEditPending);

  form->EditChange();  // beyond the end: no byte shown, and the boxes write nothing
  form->BitEditPending = true;
  form->CB[0]->SetChecked(true);
  form->Button3Click();
  EXPECT_EQ(Coding(), "3F0F0340078002");
}

TEST_F(Recomposition, EmptyFieldsAndTheSelection) {
  Start();
  Paste("3D0F0340078002");
  for (auto [byte, after] : {std::pair{20, 7}, {12, 12}, {17, 7}, {16, 16}}) {
    form->SelectedByte = static_cast<std::uint8_t>(byte);
    form->Button3Click();
    EXPECT_EQ(form->SelectedByte, after) << byte;
    EXPECT_EQ(Coding(), "3D0F0340078002");
  }
  form->SelectedByte = 30;  // no field at all
  form->Button3Click();
  EXPECT_EQ(form->SelectedByte, 30);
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
    form->UserTypes(*form->E_Byte[1], field);
    Click(form->Edit2);
    ASSERT_EQ(platform.errors.size(), 1u);
    EXPECT_EQ(platform.errors[0], message);
    EXPECT_EQ(Coding(), "3D0F0340078002");
    EXPECT_EQ(form->SelectedByte, 2);
    EXPECT_EQ(form->E_Byte[1]->Text(), field);
    EXPECT_EQ(form->Focused(), form->E_Byte[1]);  // the refused exit keeps the focus
  }
  Start();
  Paste("3D0F0340078002");
  EnterByte(2, "0FF");  // leading zeros are fine
  EXPECT_EQ(Coding(), "3DFF0340078002");
}

TEST_F(Recomposition, ShortCodingFromTheBitFields) {
  Start();
  Paste("12");
  form->EditChange();
  EnterByte(22, "1");
  EXPECT_EQ(Coding(), "13");

  EnterByte(19, "0");  // clears weight 8 alone; the coding keeps its two digits
  EXPECT_EQ(Coding(), "05");

  // A bit field holds one digit: a wider text would shift the weight of every field before it.
  Start();
  Paste("12");
  form->EditChange();
  EnterByte(22, "10");
  ASSERT_EQ(platform.errors, std::vector<std::string>{T(TextKey::SBitFieldDigit)});
  EXPECT_EQ(Coding(), "12");
  EXPECT_EQ(form->Focused(), form->E_Byte[21]);

  Start();
  Paste("00012");
  form->EditChange();
  EnterByte(5, "0");  // typed but unchanged: the coding keeps its leading zeros
  EXPECT_EQ(Coding(), "00012");
  EnterByte(21, "1");  // weight 2 set: still five digits
  EXPECT_EQ(Coding(), "00014");

  // Only 0 and 1 are taken; anything else is refused and stays in its field.
  for (const char* typed : {"x", "7", "A", " "}) {
    platform.errors.clear();
    Start();
    Paste("15");
    form->EditChange();
    EnterByte(21, typed);
    ASSERT_EQ(platform.errors, std::vector<std::string>{T(TextKey::SBitFieldDigit)}) << typed;
    EXPECT_EQ(Coding(), "15");
    EXPECT_EQ(form->E_Byte[20]->Text(), typed);
  }
}

TEST_F(Recomposition, ShortCodingKeepsBitsWithoutAField) {
  Start();
  Paste("12582912");  // bits 22 and 23
  form->EditChange();
  EnterByte(22, "1");
  EXPECT_EQ(Coding(), "12582913");
}

TEST_F(Recomposition, ShortCodingFieldsWithoutABitTakeNoTyping) {
  Start();
  Paste("12");
  form->EditChange();
  EXPECT_FALSE(form->E_Byte[22]->enabled);  // what was typed there would go nowhere
  EXPECT_FALSE(form->UserPresses(*form->E_Byte[22]));
  form->UserTypes(*form->E_Byte[22], "zz");
  EXPECT_EQ(form->E_Byte[22]->Text(), "");
  EXPECT_EQ(Coding(), "12");
  Paste("3D0F0340078002");  // the long layout: every field takes its byte again
  EXPECT_TRUE(form->E_Byte[22]->enabled);
}

}  // namespace
}  // namespace tarvo::testing
