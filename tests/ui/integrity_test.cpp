// A coding changes only where the user changes it: sequences that once changed bytes or bits nobody
// touched, or lost what the user typed.
#include "coding/integer_conversion.h"
#include "ui/form_fixture.h"

namespace tarvo::testing {
namespace {

using Integrity = FormTest;

// A platform whose file dialog runs out of memory.
class OutOfMemoryPlatform : public FakePlatform {
 public:
  std::optional<std::filesystem::path> ChooseFile(const FileDialogRequest&) override { throw std::bad_alloc(); }
};

// Memory running out ends the event, with a message in the edition's words, and the window goes on.
TEST(IntegrityOfEvents, MemoryRunningOutEndsTheEventWithAMessage) {
  for (const char* edition : {"cs", "en"}) {
    EditionScope scope(edition);
    TempFolder folder;
    OutOfMemoryPlatform platform;
    MainForm form(platform, folder.path());
    form.Start({"3D0F0340078002"});
    platform.errors.clear();
    form.UserActivates(kReadLabelsButton);
    EXPECT_EQ(platform.errors, std::vector<std::string>{std::string(Text(TextKey::SOutOfMemory))});
    form.UserTypes(kCodingField, "3D0F0340078003");
    EXPECT_EQ(form.View().Find(kCodingField)->text, "3D0F0340078003");
  }
}

TEST_F(Integrity, AShortCodingFromTheCommandLineComesBackUnchanged) {
  for (const std::string coding : {"12345", "19", "00012", "16777217"}) {
    SCOPED_TRACE(coding);
    Start({coding, "46", "Komfort"});  // started and focused as the diagnostic program does it
    EXPECT_EQ(Coding(), coding);
    EXPECT_TRUE(ShortLayout());
    EXPECT_EQ(Caption(), T(TextKey::SCaptionShort));
    EXPECT_FALSE(Visible(kDecimalField));
    EXPECT_TRUE(Visible(kExampleLink));
    Click(ByteField(21));  // into a bit field and out again, without typing
    Click(kCodingField);
    PressHandOver();
    EXPECT_EQ(folder.Read("from-lch.txt"), coding + "\r\n46\r\nKomfort\r\n");
    // Its bits show in the short layout, bit 21 in the first field.
    const std::string bits = Value24ToBinary(StrToInt(coding));
    for (int j = 0; j < 22; ++j)
      EXPECT_EQ(Text(ByteField(j)), bits.substr(static_cast<std::size_t>(j) + 2, 1)) << j;
  }
}

TEST_F(Integrity, TheSelectionNeverFallsBelowTheFirstByte) {
  Start();
  Paste("5");
  ClickByte(22);
  Click(kCodingField);  // leaving the empty field moves the selection to the last whole byte: there is none
  EXPECT_EQ(SelectedByte(), 1);
  Paste("3D0F0340078002");
  Tab();
  EXPECT_EQ(Coding(), "3D0F0340078002");
  EXPECT_EQ(Text(kByteCaption), " Byte 0");
}

// A box edit just before: the typed value is written, never the boxes.
TEST_F(Integrity, ABoxFlagNeverOutlivesItsEdit) {
  Start();
  Paste("3D0F0340078002");
  ClickByte(0);
  Toggle(1);  // 3F
  Click(kCodingField);
  Paste("19");  // a short coding: its bits are typed into their fields
  ClickByte(21);
  form->UserTypes(ByteField(21), "0");
  Click(kCodingField);
  EXPECT_EQ(Coding(), "18");
  // Another bit typed: the edit before it left nothing behind either.
  ClickByte(20);
  form->UserTypes(ByteField(20), "0");
  Click(kCodingField);
  EXPECT_EQ(Coding(), "16");

  // A long coding: the typed byte is written, not the boxes' byte (whose bits they still show).
  Paste("3D0F033F078002");
  ClickByte(0);
  Toggle(1);  // 3F, as byte 3 holds
  ClickByte(3);
  form->UserTypes(ByteField(3), "41");
  Click(kCodingField);
  EXPECT_EQ(Coding(), "3F0F0341078002");
}

// A value typed for a byte goes to that byte, also when the byte has no field; never to the byte that
// the keys select next.
TEST_F(Integrity, APendingValueGoesToItsOwnByte) {
  for (auto [valueField, typed] : {std::pair{kDecimalField, "255"}, {kBinaryField, "11111111"}}) {
    Start();
    Paste(CountingBytes(30));
    ClickByte(24);
    Key(Key::PageUp);  // byte 26: no field
    ASSERT_EQ(SelectedByte(), 26);
    TypeInto(valueField, typed);
    Key(Key::PageDown);
    std::string withByte26 = CountingBytes(30);
    withByte26.replace(50, 2, "FF");
    EXPECT_EQ(Coding(), withByte26) << typed;
    EXPECT_EQ(SelectedByte(), 25);

    // With a field, the value lands in the byte it was typed for.
    TypeInto(kDecimalField, "170");
    Key(Key::PageDown);
    EXPECT_EQ(Copy(Coding(), 47, 4), "17AA");
    EXPECT_EQ(SelectedByte(), 24);
  }
}

TEST_F(Integrity, LeavingAFieldWithoutTypingNeverChangesTheCoding) {
  for (std::string_view valueField : {kDecimalField, kBinaryField}) {
    Start();
    Paste("3D0F0340078002");
    ClickByte(8);  // beyond the end: the value fields show no byte and take no value
    EXPECT_FALSE(Click(valueField));
    SCOPED_TRACE(valueField);
    Click(kCodingField);
    EXPECT_EQ(Coding(), "3D0F0340078002");
  }
  // Typing into the empty field beyond the end is the user's own lengthening.
  TypeInto(ByteField(7), "FF");
  Click(kCodingField);
  EXPECT_EQ(Coding(), "3D0F0340078002FF");

  // Stepping through a lower-case coding keeps every byte as it stands.
  Start();
  Paste("3d3d0340078002");
  ClickByte(1);
  for (int i = 0; i < 7; ++i) Key(Key::PageUp);
  Tab();
  EXPECT_EQ(LowerAscii(Coding()), "3d3d0340078002");
  // An empty decimal field that nobody typed into is no error either.
  Start();
  Click(kDecimalField);
  Click(kCodingField);
  EXPECT_TRUE(platform.errors.empty());
}

TEST_F(Integrity, APasteKeepsItsFirstLineOnly) {
  Start({"3D0F0340078002", "19\r\nX", "CAN Gateway"});
  Paste("3D0F0340078003\r\n");
  EXPECT_EQ(Coding(), "3D0F0340078003");
  EXPECT_EQ(Text(kByteCount), " 7" + T(TextKey::SByteTooLong));
  Paste("3D0F0340078004\nsecond line");
  EXPECT_EQ(Coding(), "3D0F0340078004");
  PressHandOver();
  // The hand-over file holds its three lines, whatever the command line held.
  EXPECT_EQ(folder.Read("from-lch.txt"), "3D0F0340078004\r\n19\r\nCAN Gateway\r\n");
}

TEST_F(Integrity, TheCodingFieldLetsTheFocusGoAfterOneBox) {
  Start();
  Paste("3D0F0340078002");
  ClickByte(6);
  Click(kCodingField);
  Paste("3D0F03400780ZZ");
  ClickByte(0);  // the exit refresh of byte 6, now "ZZ", fails; the focus still moves on
  EXPECT_EQ(platform.errors, std::vector<std::string>{NotAnIntegerMessage("$zz")});
  EXPECT_EQ(Focused(), ByteField(0));
  EXPECT_EQ(SelectedByte(), 1);
  EXPECT_EQ(Text(kDecimalField), "61");
}

TEST_F(Integrity, ARefusedByteFieldStaysYellow) {
  Start();
  Paste("3D0F0340078002");
  ClickByte(1);
  form->UserTypes(ByteField(1), "ZZ");
  ClickByte(3);
  EXPECT_EQ(Focused(), ByteField(1));
  EXPECT_EQ(YellowFields(), std::vector<int>{1});
}

}  // namespace
}  // namespace tarvo::testing
