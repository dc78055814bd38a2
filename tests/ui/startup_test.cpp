// Start-up, the coding field's change handling and the two layouts.
#include "ui/form_fixture.h"

namespace tarvo::testing {
namespace {

using StartUp = FormTest;

TEST_F(StartUp, WithoutArguments) {
  Start();
  EXPECT_EQ(Caption(), T(TextKey::SCaptionLong) + " ");
  EXPECT_EQ(Status(), T(TextKey::SStartHint));
  EXPECT_EQ(Text(kHandOverButton), T(TextKey::SCopyButton));
  EXPECT_EQ(Text(kReadLabelsButton), T(TextKey::SReadInfoButton));
  EXPECT_EQ(Text(kBinaryCaption), T(TextKey::SBinaryCaption));
  for (int k = 0; k < 8; ++k) EXPECT_EQ(Text(BitText(k)), std::string(FunctionCaption(0)));
  EXPECT_EQ(ByteFields(), std::vector<std::string>(25));
  EXPECT_FALSE(ShortLayout());
  EXPECT_EQ(SelectedByte(), 1);
  EXPECT_EQ(Focused(), kCodingField);
  EXPECT_EQ(View().frame.left, 200);
  EXPECT_EQ(View().frame.top, 320);
  // Fixed captions of the layout stay as laid out.
  EXPECT_EQ(Text(BitCaption(3)), "Bit 3");
  EXPECT_EQ(Text(kDecimalCaption), "Byte dec:");
  EXPECT_EQ(Text(StepNumber(5)), "5)");
  EXPECT_TRUE(platform.errors.empty());
  // No coding from the diagnostic program: leaving the empty coding field fills in the example.
  Tab();
  EXPECT_EQ(Coding(), MainForm::kExampleCoding);
}

TEST_F(StartUp, WithALongCodingFromTheDiagnosticProgram) {
  Start({"3D0F0340078002", "19", "CAN Gateway", "ignored"});
  EXPECT_EQ(Caption(), T(TextKey::SCaptionLong) + " CAN Gateway");
  EXPECT_EQ(Text(kHandOverButton), T(TextKey::STransferButton));
  const std::vector<std::string> fields = ByteFields();
  EXPECT_EQ(std::vector<std::string>(fields.begin(), fields.begin() + 8),
            (std::vector<std::string>{"3D", "0F", "03", "40", "07", "80", "02", ""}));
  EXPECT_EQ(Text(kByteCount), " 7" + T(TextKey::SByteTooLong));
  EXPECT_EQ(Text(kByteCaption), " Byte 0");
  EXPECT_EQ(Text(kDecimalField), "61");
  // The label file of a 7-byte coding was looked for, and its absence reported.
  ASSERT_EQ(platform.errors.size(), 1u);
  EXPECT_NE(platform.errors[0].find("19-CAN Gateway-7Byte.xpl"), std::string::npos);
  EXPECT_EQ(Status(), T(TextKey::SFromDiagTool));
  // The module text goes back out as received.
  PressHandOver();
  EXPECT_EQ(folder.Read("from-lch.txt"), "3D0F0340078002\r\n19\r\nCAN Gateway\r\n");
  // The diagnostic program's coding stays the original: a coding typed over it is a change.
  Paste("3D0F0340078003");
  EXPECT_EQ(Text(kChangesButton), T(TextKey::SChangesButton) + " 1");
}

TEST_F(StartUp, WithAShortCoding) {
  form = std::make_unique<MainForm>(platform, folder.path());
  form->Start({"19"});  // the state before the window first gets the focus
  // The short layout applied by the change handler stays in force: the mode is on, the long controls
  // stay hidden, and the example link and rows wait for the first focus.
  EXPECT_TRUE(ShortLayout());
  EXPECT_EQ(Caption(), T(TextKey::SCaptionLong) + " ");
  EXPECT_FALSE(Visible(kDecimalField));
  EXPECT_FALSE(Visible(BitBox(0)));
  EXPECT_FALSE(Visible(kExampleHint));
  EXPECT_FALSE(Visible(kExampleLink));
  for (int r = 0; r < kShortBits; ++r) EXPECT_FALSE(Visible(ShortRow(r)));
}

TEST_F(StartUp, DeletesAStaleStopFileAndReadsThePosition) {
  folder.Write("stop-lch.txt", "");
  folder.Write("Tarvo.ini", "[software]\r\nscreen-X = -8\r\nScreen-y=abc\r\n");  // y unreadable: its own default only
  Start();
  EXPECT_FALSE(std::filesystem::exists(folder.path() / "stop-lch.txt"));
  EXPECT_EQ(View().frame.left, -8);
  EXPECT_EQ(View().frame.top, 320);
  form->TimerTick();
  EXPECT_FALSE(form->CloseRequested());
}

// A start-up message box shows the window, which the window system activates while start-up still
// runs: the focus arrives in the coding field once start-up has ended, not in the middle of it.
TEST_F(StartUp, AnActivationDuringStartUpWaitsForItsEnd) {
  form = std::make_unique<MainForm>(platform, folder.path());
  bool focusedInside = false;
  platform.whileModal = [&] {
    form->WindowActivated();
    focusedInside = !Focused().empty();
  };
  form->Start({"19", "46", "Komfort"});
  EXPECT_FALSE(focusedInside);
  EXPECT_EQ(Focused(), kCodingField);
  EXPECT_EQ(Caption(), T(TextKey::SCaptionShort));              // the coding field's enter handler has run
  EXPECT_EQ(Text(kBinaryCaption), T(TextKey::SBinaryCaption));  // after the last step of start-up
}

TEST_F(StartUp, AnEmptyFirstArgumentIsNoCoding) {
  Start({"", "19", "CAN"});
  EXPECT_EQ(Status(), T(TextKey::SStartHint));
  EXPECT_TRUE(platform.errors.empty());
  // Not from the diagnostic program: leaving the empty coding field fills in the example.
  Tab();
  EXPECT_EQ(Coding(), MainForm::kExampleCoding);
}

using Layouts = FormTest;

TEST_F(Layouts, PastingALongCodingKeepsTheLongLayoutAndShowsTheSelectedBytesBits) {
  Start();
  Paste("3D0F0340078002");
  EXPECT_FALSE(ShortLayout());
  EXPECT_EQ(Coding(), "3D0F0340078002");
  // Its 7 bytes in their fields, and the pass after them for a lone last digit (there is none).
  const std::vector<std::string> fields = ByteFields();
  EXPECT_EQ(std::vector<std::string>(fields.begin(), fields.begin() + 9),
            (std::vector<std::string>{"3D", "0F", "03", "40", "07", "80", "02", "", ""}));
  EXPECT_EQ(Text(kByteCount), " 7" + T(TextKey::SByteTooLong));
  EXPECT_EQ(Text(kByteCaption), " Byte 0");
  EXPECT_EQ(Boxes(), "00111101");
  EXPECT_EQ(Text(kDecimalField), "61");
  EXPECT_TRUE(Visible(kDecimalField));
}

TEST_F(Layouts, PastingAShortCodingSwitchesToTheShortLayout) {
  Start();
  Paste("12345");
  EXPECT_TRUE(ShortLayout());
  EXPECT_EQ(Caption(), T(TextKey::SCaptionShort));
  EXPECT_EQ(PlaceOf(StepNumber(5)).left, 390);
  EXPECT_EQ(PlaceOf(StepNumber(5)).top, 32);
  EXPECT_EQ(PlaceOf(kHandOverButton).left, 407);
  EXPECT_EQ(PlaceOf(kHandOverButton).top, 29);
  for (const std::string& hidden :
       {std::string(kDecimalField), std::string(kBinaryField), std::string(kByteCaption), StepNumber(4),
        std::string(kBinaryCaption), std::string(kDecimalCaption)})
    EXPECT_FALSE(Visible(hidden)) << hidden;
  EXPECT_TRUE(Visible(kExampleHint));
  EXPECT_EQ(Text(kExampleHint), T(TextKey::SExampleHint));
  EXPECT_TRUE(Visible(kExampleLink));
  EXPECT_EQ(Text(kByteCount), " ");
  EXPECT_EQ(ByteFields(), std::vector<std::string>(25));
}

TEST_F(Layouts, TypingALongCodingKeyByKey) {
  Start();
  const std::string coding = "3D0F0340078002F";
  for (std::size_t n = 1; n <= coding.size(); ++n) {
    Paste(coding.substr(0, n));
    SCOPED_TRACE(n);
    if (n < 14) {
      EXPECT_TRUE(ShortLayout());
    }
    if (n == 14) {  // long at once: the layout follows the mode, so no bit field stands for a byte
      EXPECT_FALSE(ShortLayout());
      EXPECT_TRUE(Visible(kDecimalField));
      EXPECT_FALSE(Visible(kExampleHint));
      EXPECT_EQ(Text(ByteField(6)), "02");
    }
    if (n == 15) {
      EXPECT_TRUE(Visible(kDecimalField));
      EXPECT_FALSE(Visible(kExampleHint));
      EXPECT_EQ(Text(ByteField(7)), "F");  // the lone last digit
    }
  }
}

// Typed key by key over the field, a long coding is a short one for its first keys: the long layout then
// puts its own caption back, with the module's text, or the name of the label file loaded in it.
TEST_F(Layouts, TheLongLayoutPutsItsCaptionBack) {
  folder.Write("Labels/lights.xpl", "Lights\nByte 00 Bit 0 Coming home\n");
  Start({"3D0F0340078002", "19", "CAN Gateway"});
  const std::string coding = "3D0F0340078003";
  for (std::size_t n = 1; n <= coding.size(); ++n) Paste(coding.substr(0, n));
  EXPECT_EQ(Caption(), T(TextKey::SCaptionLong) + " CAN Gateway");
  EXPECT_FALSE(ShortLayout());

  LoadLabels("lights.xpl");
  Paste("19");
  EXPECT_EQ(Caption(), T(TextKey::SCaptionShort));
  Paste(coding);
  EXPECT_EQ(Caption(), "lights.xpl");
}

// The long caption names a label file only while its texts are shown: reading (or only trying to read) a
// short coding's file in the short layout empties the long one's texts, and the long layout must not name
// that file as loaded when it comes back.
TEST_F(Layouts, TheLongCaptionNamesNoLabelFileWhoseTextsAreGone) {
  std::string lights = "Lights;Byte 0\r\n";
  for (int k = 0; k < 8; ++k)
    lights += "Byte 00 Bit " + std::to_string(k) + (k ? " Other" : " Coming home") + "\r\n";
  folder.Write("Labels/lights.xpl", lights);
  folder.Write("Labels/comfort.sxp", "Comfort;Short\r\n+1 Central locking\r\n");
  for (const bool cancelled : {false, true}) {
    SCOPED_TRACE(cancelled ? "short file dialog cancelled" : "short file read");
    Start({"3D0F0340078002", "19", "CAN Gateway"});
    LoadLabels("lights.xpl");
    ASSERT_EQ(Caption(), "lights.xpl");
    ASSERT_EQ(LabelText(0, 0), "Coming home");
    Paste("19");
    if (cancelled)
      CancelLabelDialog();
    else
      LoadLabels("comfort.sxp");
    Paste("3D0F0340078002");
    if (Caption() == "lights.xpl") {
      EXPECT_EQ(LabelText(0, 0), "Coming home") << "the caption names a label file whose texts are gone";
    } else {
      EXPECT_EQ(Caption(), T(TextKey::SCaptionLong) + " CAN Gateway");
    }
  }
}

TEST_F(Layouts, PastingALongCodingOverAShortOneAndEmptyingTheField) {
  Start();
  Paste("19");
  Paste("3D0F0340078002");
  EXPECT_FALSE(ShortLayout());
  EXPECT_FALSE(Visible(kExampleHint));
  EXPECT_TRUE(Visible(BitBox(0)));
  EXPECT_EQ(Text(ByteField(0)), "3D");
  Paste("");
  EXPECT_TRUE(ShortLayout());
  EXPECT_EQ(ByteFields(), std::vector<std::string>(25));  // no byte left
}

TEST_F(Layouts, VeryLongCodings) {
  Start();
  Paste(CountingBytes(26));  // 52 characters
  EXPECT_EQ(Text(ByteField(24)), "18");
  EXPECT_EQ(Text(kByteCount), " 26" + T(TextKey::SByteTooLong));

  // 256 bytes count as none (the count is one byte wide): only the pass for a lone digit fills a field,
  // and a click on byte 0 shows no byte.
  Paste(std::string(512, 'A'));
  EXPECT_EQ(Text(ByteField(0)), "AA");
  EXPECT_EQ(Text(ByteField(1)), "");
  EXPECT_EQ(Text(kByteCount), " 256" + T(TextKey::SByteTooLong));
  ClickByte(0);
  EXPECT_EQ(Text(kByteCaption), "");
  EXPECT_FALSE(Enabled(BitBox(0)));
}

}  // namespace
}  // namespace tarvo::testing
