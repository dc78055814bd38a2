// The hand-over to the diagnostic program and the stop request.
#include <functional>

#include "texts/text_fill.h"
#include "handover/program_files.h"
#include "ui/form_fixture.h"

namespace tarvo::testing {
namespace {

using HandOver = FormTest;

TEST_F(HandOver, WritesTheCodingAndTheModuleTexts) {
  Start({"3D0F0340078002", "19", "CAN Gateway", "fourth"});
  ClickByte(1);
  Toggle(5);
  Click(kHandOverButton);
  PressHandOver();
  EXPECT_EQ(platform.clipboard, "3D2F0340078002");
  EXPECT_EQ(folder.Read("from-lch.txt"), "3D2F0340078002\r\n19\r\nCAN Gateway\r\n");
  EXPECT_TRUE(Shown(kCodingField).selectAllNow);

  Paste("3D0F0340078003");
  PressHandOver();  // a second hand-over replaces the first
  EXPECT_EQ(folder.Read("from-lch.txt"), "3D0F0340078003\r\n19\r\nCAN Gateway\r\n");
}

// The module text comes in as UTF-8 whatever the edition: the caption shows it and its label file is
// found as it stands, and it goes out in the code page the diagnostic program reads from-lch.txt in;
// the coding log keeps its own code page.
TEST_F(HandOver, TheModuleTextComesBackAsReceivedWhateverTheEdition) {
  const std::string prevodovka = "P\xC5\x99\x65vodovka";  // Převodovka: ř is not in windows-1252
  EditionScope english("en");
  folder.Write("Labels/19-" + prevodovka + "-7Byte.xpl", "Gearbox;Shift points\r\nByte 00 Bit 0 Sport\r\n");
  platform.handOverCodePage = CodePage::Windows1250;  // a Czech system
  Start({"3D0F0340078002", "19", prevodovka});
  EXPECT_EQ(Caption(), "Long coding " + prevodovka);
  EXPECT_TRUE(platform.errors.empty());
  EXPECT_EQ(LabelText(0, 0), "Sport");

  PressHandOver();
  EXPECT_EQ(folder.Read("from-lch.txt"), "3D0F0340078002\r\n19\r\nP\xF8\x65vodovka\r\n");
  const std::string log = folder.Read("Tarvo-log.csv");  // created by the English edition: windows-1252
  EXPECT_NE(log.find(",19,P?evodovka,3D0F0340078002,"), std::string::npos) << log;

  platform.handOverCodePage = CodePage::Utf8;  // a system that reads UTF-8 gets the bytes received
  PressHandOver();
  EXPECT_EQ(folder.Read("from-lch.txt"), "3D0F0340078002\r\n19\r\n" + prevodovka + "\r\n");
}

// Each hand-over says so in the status bar, and is told anew to a screen reader; the message stands over
// the hints of the mouse and of keys the window leaves alone (Alt on its own), until the user does
// something else.
TEST_F(HandOver, TheStatusBarConfirmsEachHandOverUntilTheNextAction) {
  Start({"3D0F0340078002", "19", "CAN Gateway"});
  ClickByte(1);
  Toggle(5);
  const std::string handedOver = FillText(T(TextKey::SHandedOver), {"3D2F0340078002"});
  Click(kHandOverButton);
  PressHandOver();
  EXPECT_EQ(Status(), handedOver);
  const int told = View().statusMessages;
  EXPECT_TRUE(form->UserPressesAccelerator('p'));  // Alt+P: "&Prenos kodu"
  EXPECT_EQ(View().statusMessages, told + 1);
  form->UserMovesMouse(kHandOverButton);
  Key(Key::Other, {.alt = true});
  form->UserMovesMouse(ByteField(2));
  EXPECT_EQ(Status(), handedOver);
  Tab();  // the next action: the hint of the control the focus arrives at
  EXPECT_EQ(Focused(), kAboutButton);
  EXPECT_EQ(Status(), T(TextKey::SAboutCaption));
}

// "Predano: <coding>" says which coding was handed over. Once the user changes the coding again by a box,
// a list, a typed value or a paste, the window no longer holds that coding: the status bar must not go on
// saying it was handed over (with the mouse resting over the control just used, no hint replaces it).
TEST_F(HandOver, TheConfirmationEndsWithTheNextChangeOfTheCoding) {
  const std::string handedOver = FillText(T(TextKey::SHandedOver), {"3D0F0340078002"});
  const std::vector<std::pair<std::string, std::function<void()>>> changes = {
      {"a box", [this] { Toggle(3); }},
      {"the decimal field",
       [this] {
         TypeInto(kDecimalField, "7");
         Click(kCodingField);
       }},
      {"a paste",
       [this] {
         Click(kCodingField);
         Paste("3D0F0340078003");
       }},
  };
  for (const auto& [what, change] : changes) {
    SCOPED_TRACE(what);
    Start({"3D0F0340078002", "19", "CAN Gateway"});
    ClickByte(1);
    PressHandOver();
    ASSERT_EQ(Status(), handedOver);
    change();
    ASSERT_NE(Coding(), "3D0F0340078002");
    EXPECT_NE(Status(), handedOver);
  }
}

TEST_F(HandOver, AClipboardHeldByAnotherProgramIsReportedAndTheFileIsWrittenAllTheSame) {
  Start({"3D0F0340078002", "19", "CAN Gateway"});
  platform.clipboardHeldElsewhere = true;
  PressHandOver();
  EXPECT_EQ(folder.Read("from-lch.txt"), "3D0F0340078002\r\n19\r\nCAN Gateway\r\n");
  EXPECT_EQ(Status(), T(TextKey::SClipboardBusy));
  EXPECT_FALSE(platform.clipboard.has_value());
}

TEST_F(HandOver, OnlyTheFirstArgumentOrNoneOrAnEmptyField) {
  Start({"3D0F0340078002"});
  PressHandOver();
  EXPECT_EQ(folder.Read("from-lch.txt"), "3D0F0340078002\r\n\r\n\r\n");

  Start();
  platform.answers = {true};  // an empty coding is no decimal number: the user is asked, and says yes
  PressHandOver();
  EXPECT_EQ(folder.Read("from-lch.txt"), "\r\n\r\n\r\n");
  EXPECT_EQ(platform.clipboard, "");
}

// A valid coding goes out in one click; anything else only when the user says yes to the question,
// whose default is no.
TEST_F(HandOver, ACodingThatIsNoValidCodingOfTheModuleIsQuestioned) {
  struct Case {
    std::string original, coding;
    std::optional<std::string> question;  // the reason the user is asked with
  } cases[] = {
      {"3D0F0340078002", "3D2F0340078003", std::nullopt},
      {"3d0f0340078002", "3d0f0340078002", std::nullopt},
      {"3D0F0340078002", "3D0F03400780ZZ", T(TextKey::SCheckNotHex) + " 'Z'"},
      {"3D0F0340078002", "3D0F03400780021", T(TextKey::SCheckOddLength)},
      {"3D0F0340078002", "3D0F034007800200", T(TextKey::SCheckByteCount) + " 7 -> 8"},
      {"3D0F0340078002", "19", T(TextKey::SCheckByteCount) + " 7 -> 0"},
      {"3D0F0340078002", "3D0F034007800", T(TextKey::SCheckOddLength)},
      {"19", "25", std::nullopt},
      {"19", "2x", T(TextKey::SCheckNotDecimal)},
      {"19", "-5", T(TextKey::SCheckNotDecimal)},
  };
  for (const Case& c : cases) {
    for (const bool yes : {false, true}) {
      SCOPED_TRACE(c.original + " -> " + c.coding + (yes ? " yes" : " no"));
      Start({c.original, "19", "X"});
      Paste(c.coding);
      platform.questions.clear();
      platform.answers = {yes};
      std::filesystem::remove(folder.path() / "from-lch.txt");
      PressHandOver();
      if (c.question) {
        ASSERT_EQ(platform.questions.size(), 1u);
        EXPECT_EQ(platform.questions[0], *c.question + "\r\n\r\n" + T(TextKey::SCheckQuestion));
      } else {
        EXPECT_TRUE(platform.questions.empty());
      }
      const bool handedOver = !c.question || yes;
      EXPECT_EQ(folder.Read("from-lch.txt"), handedOver ? c.coding + "\r\n19\r\nX\r\n" : "");
    }
  }
}

TEST_F(HandOver, AFailedWriteKeepsTheEarlierFileWhole) {
  Start({"3D0F0340078002", "19", "CAN Gateway"});
  PressHandOver();
  std::filesystem::create_directory(folder.path() / "from-lch.txt.new");  // nothing can be written beside it
  Paste("3D0F0340078003");
  platform.errors.clear();
  PressHandOver();
  ASSERT_EQ(platform.errors.size(), 1u);
  // The file the diagnostic program reads is named, with its path, not the one written beside it.
  EXPECT_NE(platform.errors[0].find("\"" + Utf8Of(folder.path() / "from-lch.txt") + "\""), std::string::npos);
  EXPECT_EQ(platform.errors[0].find(".new"), std::string::npos);
  EXPECT_EQ(folder.Read("from-lch.txt"), "3D0F0340078002\r\n19\r\nCAN Gateway\r\n");
  EXPECT_EQ(platform.clipboard, "3D0F0340078003");  // the clipboard already has it
}

TEST_F(HandOver, AFailedWriteIsReportedAndTheWindowStaysUsable) {
  std::filesystem::create_directory(folder.path() / "from-lch.txt");
  Start();
  Paste("3D0F0340078002");
  PressHandOver();
  ASSERT_EQ(platform.errors.size(), 1u);
  EXPECT_NE(platform.errors[0].find("from-lch.txt"), std::string::npos);
  EXPECT_EQ(platform.clipboard, "3D0F0340078002");
  ClickByte(0);
  Toggle(1);
  EXPECT_EQ(Coding(), "3F0F0340078002");
}

TEST_F(HandOver, TheStopFileClosesTheWindowButNeverInsideAHandler) {
  Start();
  form->TimerTick();
  EXPECT_FALSE(form->CloseRequested());
  folder.Write("stop-lch.txt", "");

  // A modal message box is open when the timer sees the file: the close waits until it is closed.
  struct TickingPlatform : FakePlatform {
    MainForm* form = nullptr;
    bool busyDuringTick = false;
    void ShowMessage(std::string_view text) override {
      FakePlatform::ShowMessage(text);
      form->TimerTick();
      busyDuringTick = form->Busy() && !form->CloseRequested();
    }
  } ticking;
  MainForm inner(ticking, folder.path());
  ticking.form = &inner;
  inner.WindowActivated();
  folder.Write("stop-lch.txt", "");
  inner.UserPresses(ByteField(0));  // leaving the empty coding field shows the example message
  EXPECT_TRUE(ticking.busyDuringTick);
  EXPECT_TRUE(inner.CloseRequested());

  form->TimerTick();
  EXPECT_TRUE(form->CloseRequested());
}

// The stop file comes while a box is open: the box, which its front end closes, answers nothing,
// whatever it reports (a question No, a dialog no file), and no box opens after it. The window closes,
// from its close box's question as well, with nothing handed over and Tarvo.ini stored.
TEST_F(HandOver, ABoxTheStopFileClosesAnswersNothing) {
  std::string labels = "Gateway;Gateway\n";
  for (int k = 0; k < 8; ++k) labels += "Byte 01 Bit " + std::to_string(k) + " Engine\n";
  folder.Write("Labels/chosen.xpl", labels);
  platform.whileDialogOpen = [this] {
    folder.Write("stop-lch.txt", "");
    form->TimerTick();
  };
  struct Case {
    const char* box;
    std::function<void()> open;  // the user's action that opens it
  };
  const std::vector<Case> cases = {
      {"the hand-over question", [this] { Paste("3D0F03400780"); PressHandOver(); }},
      {"the close question", [this] { Toggle(5); Key(Key::Escape); }},
      {"the close box's question",
       [this] {
         Toggle(5);
         platform.answers = {false};  // as the front end reports the box it closed
         EXPECT_EQ(form->WindowAsksToClose(std::nullopt), MainForm::CloseAnswer::Close);
       }},
      {"the label dialog", [this] { form->UserActivates(kReadLabelsButton); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.box);
    for (const char* written : {"Tarvo.ini", "from-lch.txt"}) std::filesystem::remove(folder.path() / written);
    Start({"3D0F0340078002"});
    ClickByte(1);
    platform.answers = {true};  // the front end's Yes
    platform.dialogAnswers = {folder.path() / "Labels" / "chosen.xpl"};
    platform.questions.clear();
    platform.dialogs.clear();
    c.open();
    EXPECT_EQ(platform.questions.size() + platform.dialogs.size(), 1u);
    EXPECT_EQ(Shown(BitText(0)).text, "");  // the label file chosen as the stop came is not read
    EXPECT_EQ(folder.Read("from-lch.txt"), "");
    EXPECT_TRUE(form->CloseRequested());
    Key(Key::F1);
    EXPECT_TRUE(platform.aboutShowings.empty());
    EXPECT_EQ(form->WindowAsksToClose(std::nullopt), MainForm::CloseAnswer::Close);
    EXPECT_NE(folder.Read("Tarvo.ini"), "");
  }
}

}  // namespace
}  // namespace tarvo::testing
