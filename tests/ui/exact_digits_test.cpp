// A coding changes only in the digits the user aims at, digit for digit and case for case: every editor
// of a byte, a take-over of lines from a reference, and a recipe saved and then applied again.
#include <functional>

#include "ui/form_fixture.h"

namespace tarvo::testing {
namespace {

// Bytes 0 to 2 with a text for every bit; in byte 0, bits 4-6 are also the parameter "Mode".
std::string Labels() {
  std::string file;
  for (int byte = 0; byte < 3; ++byte)
    for (int k = 0; k < 8; ++k)
      file += "Byte 0" + std::to_string(byte) + " Bit " + std::to_string(k) + " Function " +
              std::to_string(byte) + "." + std::to_string(k) + "\n";
  return file + "\nByte 00 Bits 4-6 Mode\n=1 One\n=3 Three\n=5 Five\n";
}
constexpr const char* kLowerCase = "3d0f0340078002";

class ExactDigits : public FormTest {
 protected:
  void SetUp() override {
    folder.Write("Labels/09-Osvetleni-7Byte.xpl", Labels());
    folder.Write("Labels/Komfort.sxp", "+1 Central locking\n+4194304 Remote start\n");
    std::filesystem::create_directories(folder.path() / "Recepty");
  }
  void StartWith(const std::string& coding) { Start({coding, "09", "Osvetleni"}); }
  void OpenChanges() { Key(Key::D, {.ctrl = true}); }
  std::size_t OverviewRow(int byte, int bit, std::optional<int> value = std::nullopt) {
    Key(Key::F, {.ctrl = true});
    const std::vector<OverviewLine> lines = View().overview.targets;
    for (std::size_t row = 0; row < lines.size(); ++row)
      if (lines[row].byte == byte && lines[row].bit == bit && lines[row].value == value) return row;
    ADD_FAILURE() << "no overview line " << byte << "." << bit;
    return lines.size();
  }
  std::size_t ChangeLine(std::string_view start) const {
    const std::vector<ListLineView> lines = View().changes.lines;
    for (std::size_t i = 0; i < lines.size(); ++i)
      if (lines[i].text.starts_with(start)) return i;
    ADD_FAILURE() << "no line " << start;
    return lines.size();
  }
  void SaveRecipe(const std::string& name) {
    platform.dialogAnswers.push_back(folder.path() / "Recepty" / name);
    form->UserSavesChangesAsRecipe();
  }
  void ApplyRecipe(const std::string& name) {
    platform.dialogAnswers.push_back(folder.path() / "Recepty" / name);
    Key(Key::R, {.ctrl = true});
    form->UserKeyInToolWindow(FormWindow::Recipe, Key::Enter, {});
  }
};

// Byte 0 from 3d to 1d, by every way the window has of changing a byte: the "d" stays lower case.
TEST_F(ExactDigits, EveryEditorOfAByteChangesOnlyTheDigitThatChanges) {
  folder.Write("Recepty/clear.tvr", "Byte 00 Bit 5 = 0 Function 0.5\n");
  const struct {
    const char* editor;
    std::function<void()> edit;
  } cases[] = {
      {"box", [&] { ClickByte(0), Toggle(5); }},
      {"decimal field", [&] { ClickByte(0), TypeInto(kDecimalField, "29"), Tab(); }},
      {"byte field", [&] { TypeInto(ByteField(0), "1D"), Tab(); }},
      {"overview bit line", [&] { form->UserTogglesOverviewLine(OverviewRow(0, 5)); }},
      {"parameter list", [&] { ClickByte(0), form->UserChoosesListItem(ParameterList(4), 0); }},
      {"overview value line", [&] { form->UserTogglesOverviewLine(OverviewRow(0, 4, 1)); }},
      {"take-over of a parameter line",
       [&] {
         OpenChanges();
         form->UserTypesReference("9D0F0340078002");  // bit 7 differs as well: it stays
         form->UserTakesOverChange(ChangeLine("Byte 0 Mode"));
       }},
      {"recipe", [&] { ApplyRecipe("clear.tvr"); }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.editor);
    StartWith(kLowerCase);
    c.edit();
    EXPECT_EQ(Coding(), "1d0f0340078002");
  }
}

// A short coding's digits follow from the value the chosen lines give, not from the values on the way.
TEST_F(ExactDigits, ATakeOverOfAShortCodingKeepsItsNumberOfDigits) {
  Start({"524288"});
  OpenChanges();
  form->UserTypesReference("491521");  // bits 0 and 15-18 set, bit 19 clear
  std::vector<std::size_t> allButBit0;
  for (std::size_t line = 0; line < View().changes.lines.size(); ++line)
    if (!View().changes.lines[line].text.starts_with("Bit 0 ")) allButBit0.push_back(line);
  ASSERT_EQ(allButBit0.size(), 5u);
  form->UserChoosesChanges(allButBit0, std::nullopt);
  form->UserKeyInChangesList(Key::Enter, {});
  EXPECT_EQ(Coding(), "491520");
  form->UserKeyInChangesList(Key::A, {.ctrl = true});
  form->UserKeyInChangesList(Key::Enter, {});
  EXPECT_EQ(Coding(), "491521");
}

// The original ends in a lone digit, which a value typed after its last byte filled out: taking every
// line back gives the original digit for digit, as "Vratit vse" does.
TEST_F(ExactDigits, TakingOverEveryLineGivesAReferenceThatEndsInALoneDigit) {
  StartWith("3D0F03400780026");
  TypeInto(ByteField(7), "00");
  Tab();
  ASSERT_EQ(Coding(), "3D0F034007800200");
  OpenChanges();
  ASSERT_EQ(ChangeLines().size(), 2u);  // byte 7 bits 5 and 6: the lone 6 stands for 60
  form->UserKeyInChangesList(Key::A, {.ctrl = true});
  form->UserKeyInChangesList(Key::Enter, {});
  EXPECT_EQ(Coding(), "3D0F03400780026");
}

// Saved, undone and applied again, a recipe gives the coding it was saved from as it was written: in
// lower case, and a short coding with a digit fewer than its original (both typed in the coding field).
TEST_F(ExactDigits, ARecipeSavedAndAppliedAgainGivesTheLowerCaseCodingItWasSavedFrom) {
  StartWith(kLowerCase);
  Click(kCodingField);
  Paste("5d0f0b40078002");
  Tab();
  SaveRecipe("lower.tvr");
  form->UserTakesOverAllChanges();
  ASSERT_EQ(Coding(), kLowerCase);
  ApplyRecipe("lower.tvr");
  EXPECT_EQ(Coding(), "5d0f0b40078002");
}

TEST_F(ExactDigits, ARecipeSavedAndAppliedAgainGivesTheShortCodingsDigits) {
  Start({"00000012", "1A", "Komfort"});
  LoadLabels("Komfort.sxp");
  Click(kCodingField);
  Paste("4194316");
  Tab();
  SaveRecipe("short.tvr");
  form->UserTakesOverAllChanges();
  ASSERT_EQ(Coding(), "00000012");
  ApplyRecipe("short.tvr");
  EXPECT_EQ(Coding(), "4194316");
}

}  // namespace
}  // namespace tarvo::testing
