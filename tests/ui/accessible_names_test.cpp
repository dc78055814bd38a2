// What a screen reader reads: every control's name and description as the view carries them, names
// that follow the shown byte, a change told in words, the tool windows' lines and the status messages.
#include <map>

#include "ui/form_fixture.h"

namespace tarvo::testing {
namespace {

class AccessibleNames : public FormTest {
 protected:
  void StartWithLabels(const std::string& coding = "3D0F0340078002") {
    // Bytes 0 and 1 with a text only for bit 5.
    std::string file = "CAN Gateway;Gateway\n";
    const char* const texts[] = {"Parking brake", "Parking aid"};
    for (int byte = 0; byte < 2; ++byte)
      for (int k = 0; k < 8; ++k)
        file += "Byte 0" + std::to_string(byte) + " Bit " + std::to_string(k) + " " +
                (k == 5 ? texts[byte] : "") + "\n";
    folder.Write("Labels/19-CAN Gateway-7Byte.xpl", file);
    Start({coding, "19", "CAN Gateway"});
  }
  std::string Name(std::string_view id) const { return Shown(id).accessibleName; }
  std::string Description(std::string_view id) const { return Shown(id).accessibleDescription; }
};

TEST_F(AccessibleNames, EveryControlOfTheWindowIsNamedInBothEditions) {
  struct Case {
    const char* edition;
    std::map<std::string, std::string> names;
  };
  const std::vector<Case> cases{
      {"cs",
       {{std::string(kCodingField), "Kodovani"},
        {std::string(kReadLabelsButton), "Cti info ze souboru"},
        {std::string(kChangesButton), "Zmeny: 0"},
        {std::string(kHandOverButton), "Prenos kodu"},
        {std::string(kBinaryField), "Binarni"}}},
      {"en",
       {{std::string(kCodingField), "Coding"},
        {std::string(kReadLabelsButton), "Read labels from file"},
        {std::string(kChangesButton), "Changes: 0"},
        {std::string(kHandOverButton), "Transfer coding"},
        {std::string(kBinaryField), "Binary"}}},
  };
  for (const Case& c : cases) {
    EditionScope edition(c.edition);
    StartWithLabels();
    std::map<std::string, std::string> names = c.names;
    names[std::string(kAboutButton)] = "About";
    names[std::string(kDecimalField)] = "Byte dec";
    names[std::string(kStatusBar)] = "Gateway";  // the label file's description
    names[std::string(kExampleLink)] = std::string(MainForm::kExampleLinkAddress);
    names[StepNumber(2)] = "2)";
    names[BitCaption(5)] = "Bit 5";
    names[BitBox(5)] = "Bit 5: Parking brake";
    names[BitBox(4)] = "Bit 4";  // the label file leaves it without a text
    for (int i = 0; i < MainForm::kByteFields; ++i) names[ByteField(i)] = "Byte " + std::to_string(i);
    for (const auto& [id, name] : names) EXPECT_EQ(Name(id), name) << c.edition << " " << id;

    // Whatever the user can reach has a name.
    for (const ControlView& control : View().controls)
      if (control.canFocus && control.visible) {
        EXPECT_NE(control.accessibleName, "") << control.id;
      }
  }
}

TEST_F(AccessibleNames, ByteFieldsCarryTheirValuesAndValueFieldsTheirByte) {
  StartWithLabels();
  EXPECT_EQ(Description(ByteField(0)), "3D");
  EXPECT_EQ(Description(ByteField(3)), "40");
  EXPECT_EQ(Description(ByteField(7)), "");  // beyond the coding
  ClickByte(3);
  EXPECT_EQ(Description(kBinaryField), "Byte 3");
  EXPECT_EQ(Description(kDecimalField), "Byte 3");
  EXPECT_EQ(Shown(kExampleLink).accessibleDescription, MainForm::kExampleLinkAddress);
}

TEST_F(AccessibleNames, TheBoxesFollowTheShownByte) {
  StartWithLabels();
  EXPECT_EQ(Name(BitBox(5)), "Bit 5: Parking brake");
  ClickByte(1);
  EXPECT_EQ(Name(BitBox(5)), "Bit 5: Parking aid");
  ClickByte(2);
  EXPECT_EQ(Name(BitBox(5)), "Bit 5");
}

TEST_F(AccessibleNames, AParametersRowsNameTheirBoxesAndItsList) {
  std::string file = "Svetla;Vysvetlivky\n";
  for (int byte = 0; byte < 2; ++byte)
    for (int k = 0; k < 8; ++k)
      file += "Byte 0" + std::to_string(byte) + " Bit " + std::to_string(k) + " Mlhovky\n";
  folder.Write("Labels/09-Osvetleni-7Byte.xpl",
               file + "\nByte 01 Bits 0-2 Typ svetlometu\n=0 Halogen\n=1 Xenon\n");
  Start({"03091200000000", "09", "Osvetleni"});
  ClickByte(1);
  EXPECT_EQ(Name(BitBox(0)), "Bit 0: Typ svetlometu: Xenon");
  EXPECT_EQ(Name(BitBox(1)), "Bit 1: Typ svetlometu (" + T(TextKey::SParameterBits) + " 0-2)");
  EXPECT_EQ(Name(BitBox(3)), "Bit 3: Mlhovky");
  EXPECT_EQ(Name(ParameterList(0)), "Typ svetlometu");
}

TEST_F(AccessibleNames, AShortCodingsBitFieldsAreNamedByBitAndWeight) {
  folder.Write("Labels/comfort.sxp", "Komfort;Comfort\n+1 Central locking\n+2 Alarm\n");
  Start();
  Paste("3");
  Tab();
  EXPECT_EQ(Name(ByteField(21)), "Bit 0: +1");
  EXPECT_EQ(Name(ByteField(0)), "Bit 21: +2097152");
  EXPECT_EQ(Description(ByteField(21)), "1");
  EXPECT_EQ(Description(ByteField(20)), "1");
  EXPECT_EQ(Description(ByteField(19)), "0");
  LoadLabels("comfort.sxp");
  EXPECT_EQ(Name(ByteField(21)), "Bit 0: +1 Central locking");
  EXPECT_EQ(Name(ByteField(20)), "Bit 1: +2 Alarm");
  EXPECT_EQ(Name(ByteField(22)), "Byte 22");
}

// A change is told by more than its red bar: the changed byte and bit say so, in the edition's words.
TEST_F(AccessibleNames, AChangeIsToldInWords) {
  for (const char* edition : {"cs", "en"}) {
    EditionScope scope(edition);
    StartWithLabels();
    const std::string changed = T(TextKey::SChangedMark);
    ClickByte(1);
    Toggle(5);  // 0F becomes 2F
    EXPECT_EQ(Description(ByteField(1)), "2F, " + changed) << edition;
    EXPECT_EQ(Description(BitBox(5)), changed) << edition;
    EXPECT_EQ(Description(BitBox(4)), "") << edition;
    EXPECT_EQ(Description(ByteField(0)), "3D") << edition;
    ClickByte(0);  // the bit's mark goes with the byte it was shown for
    EXPECT_EQ(Description(BitBox(5)), "") << edition;
    EXPECT_EQ(Description(ByteField(1)), "2F, " + changed) << edition;
  }
  EXPECT_EQ(CzechEdition().texts[static_cast<std::size_t>(TextKey::SChangedMark)], "zmeneno");
}

TEST_F(AccessibleNames, ToolWindowLinesReadAsTheirTextAChangedOneWithItsMark) {
  StartWithLabels();
  ClickByte(1);
  Toggle(5);
  const OverviewView overview = View().overview;
  ASSERT_EQ(overview.lines.size(), 2u);
  EXPECT_EQ(overview.lines[0].accessibleText, "Byte 0  Bit 5   Parking brake");
  EXPECT_EQ(overview.lines[1].text, "* Byte 1  Bit 5   Parking aid");
  EXPECT_EQ(overview.lines[1].accessibleText, "Byte 1  Bit 5   Parking aid, " + T(TextKey::SChangedMark));
  const ChangesView changes = View().changes;
  ASSERT_EQ(changes.lines.size(), 1u);
  EXPECT_EQ(changes.lines[0].accessibleText, changes.lines[0].text);
}

// Each message counts, one that reads as the one before too; a hint under the mouse does not.
TEST_F(AccessibleNames, EachStatusMessageIsAnnounced) {
  StartWithLabels();
  const int atStart = View().statusMessages;
  EXPECT_GT(atStart, 0);
  Click(kCodingField);
  form->UserMovesMouse(kHandOverButton);
  EXPECT_EQ(Status(), T(TextKey::SCopyHint));
  EXPECT_EQ(View().statusMessages, atStart);

  LoadLabels("19-CAN Gateway-7Byte.xpl");  // its description stands in the status bar
  const int once = View().statusMessages;
  const std::string message = Status();
  EXPECT_GT(once, atStart);
  EXPECT_EQ(Name(kStatusBar), message.substr(message.find_first_not_of(' ')));
  LoadLabels("19-CAN Gateway-7Byte.xpl");
  EXPECT_EQ(Status(), message);
  EXPECT_GT(View().statusMessages, once);
}

// Page Up from the 25th byte selects the 26th, which has no field: the keyboard stays in field 24 and
// the window shows byte 25 in its caption, values and boxes. A screen reader hears only what changes on
// the focused control or a new status message: it must learn that the byte shown is now byte 25.
TEST_F(AccessibleNames, PageUpBeyondTheFieldsTellsWhichByteIsShown) {
  Start();
  Paste(CountingBytes(30));
  ClickByte(24);
  const FormView before = View();
  Key(Key::PageUp);
  ASSERT_EQ(Text(kByteCaption), " Byte 25");
  ASSERT_EQ(Focused(), ByteField(24));
  const ControlView& was = Of(before, ByteField(24));
  const ControlView is = Shown(ByteField(24));
  const bool focusedReadsAnew =
      is.accessibleName != was.accessibleName || is.accessibleDescription != was.accessibleDescription;
  EXPECT_TRUE(focusedReadsAnew || View().statusMessages != before.statusMessages)
      << "the focused field still reads \"" << is.accessibleName << ", " << is.accessibleDescription
      << "\" and no message is told";
}

TEST_F(AccessibleNames, TheAboutBoxControlsAreNamed) {
  Start();
  Key(Key::F1);
  ASSERT_TRUE(platform.aboutBox);
  AboutBox& box = *platform.aboutBox;
  EXPECT_EQ(ViewOf(box.logoStart).accessibleName, "Tarvo");
  EXPECT_EQ(ViewOf(box.okButton).accessibleName, "Ok");
  EXPECT_EQ(ViewOf(box.makerLink).accessibleName, box.makerLink.Text());
  EXPECT_EQ(ViewOf(box.makerLink).accessibleDescription, box.makerLink.url);
  for (Control* control : box.FrameControls())
    EXPECT_NE(ViewOf(*control).accessibleName, "") << control->Id();
}

}  // namespace
}  // namespace tarvo::testing
