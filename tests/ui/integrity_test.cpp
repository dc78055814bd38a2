// A coding changes only where the user changes it: sequences that once changed bytes or bits nobody
// touched, or lost what the user typed.
#include "coding/integer_conversion.h"
#include "ui/form_fixture.h"

namespace tarvo::testing {
namespace {

using Integrity = FormTest;

TEST_F(Integrity, AShortCodingFromTheCommandLineComesBackUnchanged) {
  for (const std::string coding : {"12345", "19", "00012", "16777217"}) {
    SCOPED_TRACE(coding);
    Start({coding, "46", "Komfort"});  // started and focused as the diagnostic program does it
    EXPECT_EQ(Coding(), coding);
    EXPECT_TRUE(form->ShortCodingMode);
    EXPECT_EQ(form->Caption, T(TextKey::SCaptionShort));
    EXPECT_FALSE(form->Edit1.visible);
    EXPECT_TRUE(form->CiaURL2.visible);
    Click(*form->E_Byte[21]);  // into a bit field and out again, without typing
    Click(form->Edit2);
    form->UserActivates(form->Button1);
    EXPECT_EQ(folder.Read("from-lch.txt"), coding + "\r\n46\r\nKomfort\r\n");
    // Its bits show in the short layout, bit 21 in the first field.
    const std::string bits = Value24ToBinary(StrToInt(coding));
    for (std::size_t j = 0; j < 22; ++j) EXPECT_EQ(form->E_Byte[j]->Text(), bits.substr(j + 2, 1)) << j;
  }
}

TEST_F(Integrity, TheSelectionNeverFallsBelowTheFirstByte) {
  Start();
  Paste("5");
  ClickByte(22);
  Click(form->Edit2);  // leaving the empty field moves the selection to the last whole byte: there is none
  EXPECT_EQ(form->SelectedByte, 1);
  Paste("3D0F0340078002");
  form->UserTabs(true);
  EXPECT_EQ(Coding(), "3D0F0340078002");
  EXPECT_EQ(form->Label35.Text(), " Byte 0");
}

TEST_F(Integrity, ABoxFlagNeverOutlivesItsEdit) {
  Start();
  Paste("19");
  form->BitEditPending = true;  // as a box handler run in short mode once left it
  ClickByte(21);
  form->UserTypes(*form->E_Byte[21], "0");
  Click(form->Edit2);
  EXPECT_EQ(Coding(), "18");
  EXPECT_FALSE(form->BitEditPending);

  // A long coding: the typed byte is written, not the boxes' byte.
  Paste("3D0F0340078002");
  form->BitEditPending = true;
  ClickByte(3);
  form->UserTypes(*form->E_Byte[3], "41");
  Click(form->Edit2);
  EXPECT_EQ(Coding(), "3D0F0341078002");
}

std::string ThirtyBytes() {
  std::string coding;
  for (int i = 0; i < 30; ++i) coding += UpperHex(static_cast<std::uint32_t>(i), 2);
  return coding;
}

// A value typed for a byte goes to that byte, also when the byte has no field; never to the byte that
// the keys select next.
TEST_F(Integrity, APendingValueGoesToItsOwnByte) {
  for (auto [valueField, typed] : {std::pair{&MainForm::Edit1, "255"}, {&MainForm::Edit3, "11111111"}}) {
    Start();
    Paste(ThirtyBytes());
    ClickByte(24);
    Key(Key::PageUp);  // byte 26: no field
    ASSERT_EQ(form->SelectedByte, 26);
    TypeInto(form.get()->*valueField, typed);
    Key(Key::PageDown);
    std::string withByte26 = ThirtyBytes();
    withByte26.replace(50, 2, "FF");
    EXPECT_EQ(Coding(), withByte26) << typed;
    EXPECT_EQ(form->SelectedByte, 25);

    // With a field, the value lands in the byte it was typed for.
    TypeInto(form->Edit1, "170");
    Key(Key::PageDown);
    EXPECT_EQ(Copy(Coding(), 47, 4), "17AA");
    EXPECT_EQ(form->SelectedByte, 24);
  }
}

TEST_F(Integrity, LeavingAFieldWithoutTypingNeverChangesTheCoding) {
  for (EditField MainForm::*valueField : {&MainForm::Edit1, &MainForm::Edit3}) {
    Start();
    Paste("3D0F0340078002");
    ClickByte(8);  // beyond the end: the value fields still show byte 0
    Click(form.get()->*valueField);
    SCOPED_TRACE((form.get()->*valueField).Name());
    Click(form->Edit2);
    EXPECT_EQ(Coding(), "3D0F0340078002");
  }
  // Typing beyond the end is the user's own lengthening.
  TypeInto(form->Edit1, "255");
  Click(form->Edit2);
  EXPECT_EQ(Coding(), "3D0F0340078002FF");

  // Stepping through a lower-case coding keeps every byte as it stands.
  Start();
  Paste("3d3d0340078002");
  ClickByte(1);
  for (int i = 0; i < 7; ++i) Key(Key::PageUp);
  form->UserTabs(true);
  EXPECT_EQ(LowerAscii(Coding()), "3d3d0340078002");
  // An empty decimal field that nobody typed into is no error either.
  Start();
  Click(form->Edit1);
  Click(form->Edit2);
  EXPECT_TRUE(platform.errors.empty());
}

TEST_F(Integrity, APasteKeepsItsFirstLineOnly) {
  Start({"3D0F0340078002", "19\r\nX", "CAN Gateway"});
  Paste("3D0F0340078003\r\n");
  EXPECT_EQ(Coding(), "3D0F0340078003");
  EXPECT_EQ(form->ByteCount, 7);
  Paste("3D0F0340078004\nsecond line");
  EXPECT_EQ(Coding(), "3D0F0340078004");
  form->UserActivates(form->Button1);
  // The hand-over file holds its three lines, whatever the command line held.
  EXPECT_EQ(folder.Read("from-lch.txt"), "3D0F0340078004\r\n19\r\nCAN Gateway\r\n");
}

TEST_F(Integrity, TheCodingFieldLetsTheFocusGoAfterOneBox) {
  Start();
  Paste("3D0F0340078002");
  ClickByte(6);
  Click(form->Edit2);
  Paste("3D0F03400780ZZ");
  ClickByte(0);  // the exit refresh of byte 6, now "ZZ", fails; the focus still moves on
  EXPECT_EQ(platform.errors, std::vector<std::string>{NotAnIntegerMessage("$zz")});
  EXPECT_EQ(form->Focused(), form->E_Byte[0]);
  EXPECT_EQ(form->SelectedByte, 1);
  EXPECT_EQ(form->Edit1.Text(), "61");
}

TEST_F(Integrity, ARefusedByteFieldStaysYellow) {
  Start();
  Paste("3D0F0340078002");
  ClickByte(1);
  form->UserTypes(*form->E_Byte[1], "ZZ");
  ClickByte(3);
  EXPECT_EQ(form->Focused(), form->E_Byte[1]);
  EXPECT_EQ(YellowFields(), std::vector<int>{1});
}

}  // namespace
}  // namespace tarvo::testing
