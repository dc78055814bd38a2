// Loading label files at start-up and through the dialog, and the short-coding rows.
#include "ui/form_fixture.h"

namespace tarvo::testing {
namespace {

// The text after the semicolon in the first line becomes the status text once the file is loaded.
// All eight bits of byte 0 have a text and no other byte does, so a test can tell a described byte
// from an undescribed one.
const char* const kLights =
    "Lights;Explanations of byte 0\r\n"
    "Byte 00 Bit 0 Rear fog light\r\nByte 00 Bit 1 Daytime running lights\r\nByte 00 Bit 2 Cornering "
    "lights\r\n"
    "Byte 00 Bit 3 Rain sensor\r\nByte 00 Bit 4 Light sensor\r\nByte 00 Bit 5 Trailer module\r\n"
    "Byte 00 Bit 6 Leaving home\r\nByte 00 Bit 7 Coming home\r\n";

// Each entry is keyed by the weight of a single bit. 3 is 1 + 2 and no such weight, so its line
// must not show up in a row, even for coding 19, which has both of those bits set.
const char* const kComfort =
    "Comfort;Short coding explanations\r\n+1 Central locking\r\n+2 Alarm\r\n+16 Convenience closing\r\n"
    "+3 Ignored line\r\n";

class LabelLoading : public FormTest {
 protected:
  std::vector<std::string> BitTexts() const {
    std::vector<std::string> texts;
    for (int k = 0; k < 8; ++k) texts.push_back(Text(BitText(k)));
    return texts;
  }
  std::vector<std::string> Rows() const {
    std::vector<std::string> rows;
    // Hidden rows are skipped, so the result holds what the user sees from top to bottom and an
    // index in it need not be the row's number.
    for (int r = 0; r < kShortBits; ++r)
      if (Visible(ShortRow(r))) rows.push_back(Text(ShortRow(r)));
    return rows;
  }
  // A click on the read-labels button, and the file chosen in the dialog.
  void LoadThroughDialog(const std::string& file) {
    // The click moves the focus to the button, so the coding field is left before the file is
    // read. It opens no dialog itself: one call of this helper adds one entry to platform.dialogs.
    Click(kReadLabelsButton);
    LoadLabels(file);
  }
};

TEST_F(LabelLoading, AtStartUpByTheNameFromTheCommandLine) {
  // The name is made of the second and third arguments and the coding's length: 14 hex digits are
  // 7 bytes.
  folder.Write("Labels/19-CAN Gateway-7Byte.xpl", kLights);
  Start({"3D0F0340078002", "19", "CAN Gateway"});
  EXPECT_TRUE(platform.errors.empty());
  EXPECT_EQ(BitTexts()[0], "Rear fog light");
  EXPECT_EQ(Color(BitText(0)), colors::kBlue);  // 3D: bit 0 set
  // 3D is 0011 1101, so bit 1 is clear and its text stays black.
  EXPECT_EQ(Color(BitText(1)), colors::kBlack);
  EXPECT_EQ(Status(), "Explanations of byte 0");
  EXPECT_EQ(Caption(), T(TextKey::SCaptionLong) + " CAN Gateway");  // not changed by a load by name
  ClickByte(1);
  EXPECT_EQ(BitTexts(), std::vector<std::string>(8));
}

TEST_F(LabelLoading, FileNamesBuiltFromTheCommandLine) {
  // 24 digits give 12 bytes, and the 14-letter third argument is cut to its first 11 letters, A to
  // K.
  folder.Write("Labels/19-ABCDEFGHIJK-12Byte.xpl", kLights);
  Start({std::string(24, '0'), "19", "ABCDEFGHIJKLMN"});
  EXPECT_TRUE(platform.errors.empty());
  EXPECT_EQ(LabelText(0, 5), "Trailer module");

  // Without the second and third arguments their parts of the name are empty, and the two hyphens
  // stay.
  folder.Write("Labels/--7Byte.xpl", kLights);
  Start({"3D0F0340078002"});
  EXPECT_EQ(LabelText(0, 5), "Trailer module");
}

TEST_F(LabelLoading, AMissingFileIsReported) {
  Start({"3D0F0340078002", "19", "CAN Gateway"});
  ASSERT_EQ(platform.errors.size(), 1u);
  const char separator = static_cast<char>(std::filesystem::path::preferred_separator);
  EXPECT_EQ(platform.errors[0], T(TextKey::SHelpFile) + "\r\nLabels" + separator +
                                    "19-CAN Gateway-7Byte.xpl" + T(TextKey::SNotFound));
}

TEST_F(LabelLoading, NamesThatWouldLeaveTheLabelsFolderAreNotOpened) {
  // "../x" with "A" would lead from Labels to exactly this file. If it were opened, "Rear fog
  // light" would appear and the check for an empty text would fail.
  folder.Write("x-A-7Byte.xpl", kLights);  // one folder up from Labels
  for (auto [key, text] :
       {std::pair{"../x", "A"}, {"..\\x", "A"}, {"C:", "A"}, {"19", "../../etc"}, {"/tmp/x", "A"}}) {
    SCOPED_TRACE(std::string(key) + " " + text);
    // Errors add up over the starts of this loop, so the count of one holds only after clearing.
    platform.errors.clear();
    Start({"3D0F0340078002", key, text});
    ASSERT_EQ(platform.errors.size(), 1u);
    EXPECT_NE(platform.errors[0].find(T(TextKey::SNotFound)), std::string::npos);
    EXPECT_EQ(LabelText(0, 0), "");
  }
}

// The window stands behind a box of start-up: it already shows the edition's captions, never the
// layout's own, and its real state: the byte's values, its label texts (none: the file failed) and the
// count of changes.
TEST_F(LabelLoading, AConversionErrorEndsStartUpBehindTheEditionsCaptions) {
  folder.Write("Labels/19-CAN-7Byte.xpl", "Byte 3 Bit 0 x\n");
  std::vector<std::string> captionsBehindTheBox;
  platform.whileModal = [&] {
    captionsBehindTheBox = {Text(kBinaryCaption), Text(kReadLabelsButton), Text(BitText(0)),
                            Text(kDecimalField),  Text(kBinaryField),      Text(kChangesButton)};
  };
  Start({"3D0F0340078002", "19", "CAN"});
  ASSERT_EQ(platform.errors.size(), 1u);
  EXPECT_EQ(platform.errors[0], NotAnIntegerMessage("3 "));
  EXPECT_EQ(captionsBehindTheBox,
            (std::vector<std::string>{T(TextKey::SBinaryCaption), T(TextKey::SReadInfoButton), "", "61",
                                      "00111101", T(TextKey::SChangesButton) + " 0"}));
}

TEST_F(LabelLoading, ThroughTheDialogInLongMode) {
  folder.Write("Labels/lights.xpl", kLights);
  Start();
  Paste("3D0F0340078002");
  LoadThroughDialog("lights.xpl");
  ASSERT_EQ(platform.dialogs.size(), 1u);
  EXPECT_EQ(platform.dialogs[0].title, T(TextKey::SOpenXplTitle));
  EXPECT_EQ(platform.dialogs[0].filter, T(TextKey::SXplFilter));
  EXPECT_EQ(platform.dialogs[0].initialFolder, folder.path() / "Labels");
  EXPECT_EQ(Caption(), "lights.xpl");
  EXPECT_EQ(BitTexts()[7], "Coming home");
  EXPECT_EQ(Status(), "Explanations of byte 0");

  CancelLabelDialog();  // every text empty, the last name offered again
  EXPECT_EQ(platform.dialogs[1].lastChosen, folder.path() / "Labels" / "lights.xpl");
  EXPECT_EQ(BitTexts(), std::vector<std::string>(8));
  EXPECT_EQ(Caption(), T(TextKey::SCaptionLong) + " ");  // no longer the file whose texts are gone
}

TEST_F(LabelLoading, ThroughTheDialogErrors) {
  folder.Write("Labels/broken.xpl", "Byte 00 Bit 0 a\nByte 25 Bit 1 b\n");
  Start();
  Paste("3D0F0340078002");
  LoadThroughDialog("missing.xpl");
  ASSERT_EQ(platform.errors.size(), 1u);
  EXPECT_EQ(platform.errors[0], "File I/O error.");
  EXPECT_EQ(Caption(), T(TextKey::SCaptionLong) + " ");

  // Unlike the missing file, one with a bad line still changes the caption, and the entry read
  // before that line is kept.
  LoadThroughDialog("broken.xpl");
  EXPECT_EQ(Status(), T(TextKey::SXplError) + " Byte 25 Bit 1");
  EXPECT_EQ(LabelText(0, 0), "a");
  EXPECT_EQ(Caption(), "broken.xpl");
}

TEST_F(LabelLoading, ShortCodingRowsWorkedExample) {
  // Only bit 3 of byte 3 gets a text, which serves further down to show that loading a
  // short-coding file clears it.
  std::string old;
  for (int k = 0; k < 8; ++k) old += "Byte 03 Bit " + std::to_string(k) + (k == 3 ? " old\n" : " \n");
  folder.Write("Labels/old.xpl", old);
  folder.Write("Labels/comfort.sxp", kComfort);
  Start();
  Paste("3D0F0340078002");
  LoadThroughDialog("old.xpl");
  ASSERT_EQ(LabelText(3, 3), "old");
  Click(kCodingField);
  Paste("19");
  LoadThroughDialog("comfort.sxp");
  EXPECT_EQ(platform.dialogs[1].title, T(TextKey::SOpenSxpTitle));
  // Each row after the first searches the texts from the slot of the row before: the third ends at
  // slot 4, the text of +16.
  EXPECT_EQ(Rows(), (std::vector<std::string>{"+1 Central locking", "+2 Alarm", "+16 Convenience closing"}));

  Click(kCodingField);
  // 8 is bit 3 alone, and the comfort file has no text for it, so its row shows the bare weight.
  Paste("8");
  Tab();
  EXPECT_EQ(Rows(), std::vector<std::string>{"+8"});

  Click(kCodingField);
  Paste("3D0F0340078002");
  EXPECT_EQ(LabelText(3, 3), "");  // every load empties the bit texts
  // Typed after a long coding, a short one shows only its first row's text until the coding field is
  // left: here a cancelled label dialog refreshes the rows.
  Paste("3");
  CancelLabelDialog();
  EXPECT_EQ(Rows(), (std::vector<std::string>{"+1 Central locking", "+2"}));
}

TEST_F(LabelLoading, SlotsSurviveLaterFilesAndRowsArePositional) {
  // 8388608 is 2 to the power of 23, the highest of the 24 weights.
  folder.Write("Labels/first.sxp", "+8 Eight\n+8388608 Top bit\n");
  folder.Write("Labels/second.sxp", "+1 One\n");
  Start();
  Paste("9");
  LoadThroughDialog("first.sxp");
  LoadThroughDialog("second.sxp");
  // 9 is 1 + 8: the second file brings only +1, and the text of +8 is still the first file's.
  EXPECT_EQ(Rows(), (std::vector<std::string>{"+1 One", "+8 Eight"}));
  Click(kCodingField);
  Paste("8388608");
  Tab();
  EXPECT_EQ(Rows(), std::vector<std::string>{"+8388608 Top bit"});
  // Bit 23 is the only one set, so it takes the first row: rows are filled from the top by set
  // bits, not tied to a weight.
  EXPECT_TRUE(Visible(ShortRow(0)));

  Click(kCodingField);
  Paste("16777215");  // all 24 bits: every row, the last the row of weight 8388608
  Tab();
  EXPECT_EQ(Rows().size(), 24u);
  EXPECT_EQ(Text(ShortRow(23)), "+8388608 Top bit");
}

TEST_F(LabelLoading, ShortFileFormatError) {
  folder.Write("Labels/bad.sxp", "+1 One\nx1 no plus sign\n");
  Start();
  Paste("1");
  LoadThroughDialog("bad.sxp");
  EXPECT_EQ(Status(), T(TextKey::SSxpErrorAtLine) + " 2");
  // Byte -1 stands for the short-coding texts here. The line before the faulty one is kept.
  EXPECT_EQ(LabelText(-1, 0), "+1 One");
}

TEST_F(LabelLoading, Utf8FilesAreConvertedToTheCodePage) {
  // C4 9B is one letter in UTF-8. The second escape ends at "t" only because that is no hex digit;
  // a letter from a to f there would be read into it.
  folder.Write("Labels/utf8.xpl",
               "Byte 00 Bit 0 Sv\xC4\x9Btlo\nByte 00 Bit 1 b\nByte 00 Bit 2 c\nByte 00 Bit 3 d\n"
               "Byte 00 Bit 4 e\nByte 00 Bit 5 f\nByte 00 Bit 6 g\nByte 00 Bit 7 h\n");
  Start();
  Paste("3D0F0340078002");
  LoadThroughDialog("utf8.xpl");
  EXPECT_EQ(LabelText(0, 0), Utf8ToCodePage("Sv\xC4\x9Btlo", CurrentEdition().codePage));
}

TEST_F(LabelLoading, HostileFilesNeverCrash) {
  std::string binary;
  // The unsigned product wraps and its top byte is taken, which gives scattered bytes, zeros among
  // them, that are the same on every run, so a failure can be repeated.
  for (int i = 0; i < 65536; ++i) binary += static_cast<char>((i * 2654435761u) >> 24);
  folder.Write("Labels/binary.xpl", binary);
  folder.Write("Labels/binary.sxp", binary);
  // The length is needed because a plain literal would end at the first NUL: 14 characters, two
  // NULs and the line feed make 17.
  folder.Write("Labels/nul.xpl", std::string("Byte 00 Bit 0 \0\0\n", 17));
  Start();
  Paste("3D0F0340078002");
  LoadThroughDialog("binary.xpl");
  LoadThroughDialog("nul.xpl");
  Paste("1");
  LoadThroughDialog("binary.sxp");
  // A folder with a label file's name can be chosen but not read as a file, and is reported like a
  // missing one.
  std::filesystem::create_directory(folder.path() / "Labels" / "folder.xpl");
  LoadThroughDialog("folder.xpl");
  EXPECT_EQ(platform.errors.back(), "File I/O error.");
}

}  // namespace
}  // namespace tarvo::testing
