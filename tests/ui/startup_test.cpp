// Start-up, the coding field's change handling and the two layouts.
#include "ui/form_fixture.h"

namespace tarvo::testing {
namespace {

using StartUp = FormTest;

TEST_F(StartUp, WithoutArguments) {
  Start();
  EXPECT_EQ(form->Caption, T(TextKey::SCaptionLong) + " ");
  EXPECT_EQ(Status(), T(TextKey::SStartHint));
  EXPECT_EQ(form->Button1.Text(), T(TextKey::SCopyButton));
  EXPECT_EQ(form->Button2.Text(), T(TextKey::SReadInfoButton));
  EXPECT_EQ(form->Label22.Text(), T(TextKey::SBinaryCaption));
  for (Control* label : form->BitExplanation) EXPECT_EQ(label->Text(), std::string(FunctionCaption(0)));
  EXPECT_EQ(ByteFields(), std::vector<std::string>(25));
  EXPECT_FALSE(form->HandOverMode);
  EXPECT_FALSE(form->ShortCodingMode);
  EXPECT_EQ(form->SelectedByte, 1);
  EXPECT_EQ(form->Focused(), &form->Edit2);
  EXPECT_EQ(form->Left, 200);
  EXPECT_EQ(form->Top, 320);
  // Fixed captions of the layout stay as laid out.
  EXPECT_EQ(form->BitCaption[3]->Text(), "Bit 3");
  EXPECT_EQ(form->Label26.Text(), "Byte dec:");
  EXPECT_EQ(form->Label36.Text(), "5)");
  EXPECT_TRUE(platform.errors.empty());
}

TEST_F(StartUp, WithALongCodingFromTheDiagnosticProgram) {
  Start({"3D0F0340078002", "19", "CAN Gateway", "ignored"});
  EXPECT_TRUE(form->HandOverMode);
  EXPECT_EQ(form->HandOverModuleText, "CAN Gateway");
  EXPECT_EQ(form->Caption, T(TextKey::SCaptionLong) + " CAN Gateway");
  EXPECT_EQ(form->Button1.Text(), T(TextKey::STransferButton));
  const std::vector<std::string> fields = ByteFields();
  EXPECT_EQ(std::vector<std::string>(fields.begin(), fields.begin() + 8),
            (std::vector<std::string>{"3D", "0F", "03", "40", "07", "80", "02", ""}));
  EXPECT_EQ(form->Label2.Text(), " 7" + T(TextKey::SByteTooLong));
  EXPECT_EQ(form->Label35.Text(), " Byte 0");
  EXPECT_EQ(form->Edit1.Text(), "61");
  // The label file of a 7-byte coding was looked for, and its absence reported.
  ASSERT_EQ(platform.errors.size(), 1u);
  EXPECT_NE(platform.errors[0].find("19-CAN Gateway-7Byte.xpl"), std::string::npos);
  EXPECT_EQ(Status(), T(TextKey::SFromDiagTool));
}

TEST_F(StartUp, WithAShortCoding) {
  form = std::make_unique<MainForm>(platform, folder.path());
  form->Start({"19"});  // the state before the window first gets the focus
  // The short layout applied by the change handler stays in force: the mode is on, the long controls
  // stay hidden, and the example link and rows wait for the first focus.
  EXPECT_TRUE(form->ShortCodingMode);
  EXPECT_EQ(form->Caption, T(TextKey::SCaptionLong) + " ");
  EXPECT_FALSE(form->Edit1.visible);
  EXPECT_FALSE(form->CB[0]->visible);
  EXPECT_FALSE(form->Label20.visible);
  EXPECT_FALSE(form->CiaURL2.visible);
  for (Control* row : form->L_SCode) EXPECT_FALSE(row->visible);
}

TEST_F(StartUp, DeletesAStaleStopFileAndReadsThePosition) {
  folder.Write("stop-lch.txt", "");
  folder.Write("Tarvo.ini", "[software]\r\nscreen-X = -8\r\nScreen-y=abc\r\n");  // y unreadable: its own default only
  Start();
  EXPECT_FALSE(std::filesystem::exists(folder.path() / "stop-lch.txt"));
  EXPECT_EQ(form->Left, -8);
  EXPECT_EQ(form->Top, 320);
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
    focusedInside = form->Focused() != nullptr;
  };
  form->Start({"19", "46", "Komfort"});
  EXPECT_FALSE(focusedInside);
  EXPECT_EQ(form->Focused(), &form->Edit2);
  EXPECT_EQ(form->Caption, T(TextKey::SCaptionShort));  // the coding field's enter handler has run
  EXPECT_EQ(form->Label22.Text(), T(TextKey::SBinaryCaption));  // after the last step of start-up
}

TEST_F(StartUp, AnEmptyFirstArgumentIsNoCoding) {
  Start({"", "19", "CAN"});
  EXPECT_FALSE(form->HandOverMode);
  EXPECT_EQ(Status(), T(TextKey::SStartHint));
  EXPECT_TRUE(platform.errors.empty());
}

using Layouts = FormTest;

TEST_F(Layouts, PastingALongCodingKeepsTheLongLayoutAndShowsBitsOnlyAfterARefresh) {
  Start();
  Paste("3D0F0340078002");
  EXPECT_FALSE(form->ShortCodingMode);
  EXPECT_EQ(form->CodingText, "3D0F0340078002");
  EXPECT_EQ(form->ByteCount, 7);
  EXPECT_EQ(form->Label2.Text(), " 7" + T(TextKey::SByteTooLong));
  EXPECT_EQ(form->Label35.Text(), " Byte 0");
  EXPECT_EQ(Boxes(), "00000000");  // no refresh yet
  EXPECT_TRUE(form->Edit1.visible);
}

TEST_F(Layouts, PastingAShortCodingSwitchesToTheShortLayout) {
  Start();
  Paste("12345");
  EXPECT_TRUE(form->ShortCodingMode);
  EXPECT_EQ(form->Caption, T(TextKey::SCaptionShort));
  EXPECT_EQ(form->Label36.place.left, 390);
  EXPECT_EQ(form->Label36.place.top, 32);
  EXPECT_EQ(form->Button1.place.left, 407);
  EXPECT_EQ(form->Button1.place.top, 29);
  for (const Control* hidden : {static_cast<Control*>(&form->Edit1), static_cast<Control*>(&form->Edit3),
                                &form->Label35, &form->Label19, &form->Label22, &form->Label26})
    EXPECT_FALSE(hidden->visible) << hidden->Name();
  EXPECT_TRUE(form->Label20.visible);
  EXPECT_EQ(form->Label20.Text(), T(TextKey::SExampleHint));
  EXPECT_TRUE(form->CiaURL2.visible);
  EXPECT_EQ(form->Label2.Text(), " ");
  EXPECT_EQ(ByteFields(), std::vector<std::string>(25));
}

TEST_F(Layouts, TypingALongCodingKeyByKey) {
  Start();
  const std::string coding = "3D0F0340078002F";
  for (std::size_t n = 1; n <= coding.size(); ++n) {
    Paste(coding.substr(0, n));
    SCOPED_TRACE(n);
    if (n < 14) {
      EXPECT_TRUE(form->ShortCodingMode);
    }
    if (n == 14) {  // long at once: the layout follows the mode, so no bit field stands for a byte
      EXPECT_FALSE(form->ShortCodingMode);
      EXPECT_TRUE(form->Edit1.visible);
      EXPECT_FALSE(form->Label20.visible);
      EXPECT_EQ(form->E_Byte[6]->Text(), "02");
    }
    if (n == 15) {
      EXPECT_TRUE(form->Edit1.visible);
      EXPECT_FALSE(form->Label20.visible);
      EXPECT_EQ(form->E_Byte[7]->Text(), "F");  // the lone last digit
    }
  }
  EXPECT_EQ(form->Caption, T(TextKey::SCaptionShort));  // stays until a label file is loaded
}

TEST_F(Layouts, PastingALongCodingOverAShortOneAndEmptyingTheField) {
  Start();
  Paste("19");
  Paste("3D0F0340078002");
  EXPECT_FALSE(form->ShortCodingMode);
  EXPECT_FALSE(form->Label20.visible);
  EXPECT_TRUE(form->CB[0]->visible);
  EXPECT_EQ(form->E_Byte[0]->Text(), "3D");
  Paste("");
  EXPECT_TRUE(form->ShortCodingMode);
  EXPECT_EQ(form->ByteCount, 0);
}

TEST_F(Layouts, VeryLongCodings) {
  Start();
  std::string coding;
  for (int i = 0; i < 26; ++i) coding += UpperHex(static_cast<std::uint32_t>(i), 2);
  Paste(coding);  // 52 characters
  EXPECT_EQ(form->E_Byte[24]->Text(), "18");
  EXPECT_EQ(form->Label2.Text(), " 26" + T(TextKey::SByteTooLong));

  Paste(std::string(512, 'A'));
  EXPECT_EQ(form->ByteCount, 0);
  EXPECT_EQ(form->E_Byte[0]->Text(), "AA");
  EXPECT_EQ(form->E_Byte[1]->Text(), "");
  EXPECT_EQ(form->Label2.Text(), " 256" + T(TextKey::SByteTooLong));
}

}  // namespace
}  // namespace tarvo::testing
