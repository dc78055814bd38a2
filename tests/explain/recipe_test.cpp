// Recipes: reading a .tvr file, checking its steps against a coding and its labels, applying them, and
// saving a diff as a recipe that does it again.
#include "explain/recipe.h"

#include <gtest/gtest.h>

#include "explain/coding_report.h"
#include "explain/recipe_check.h"
#include "explain/recipe_writer.h"
#include "texts/code_page.h"
#include "texts/text_fill.h"
#include "texts/texts.h"

namespace tarvo {
namespace {

using Outcome = StepStatus::Outcome;
using Refusal = StepRefusal::Kind;

// The Czech edition for the words; the edition in force before comes back afterwards.
class RecipeTest : public ::testing::Test {
 protected:
  RecipeTest() : previous_(CurrentEdition().name) {
    SelectEdition("cs");
    bitTexts[0][5] = "Day";
    bitTexts[1][0] = "Typ svetlometu (bit 0)";
    bitTexts[1][5] = "Parking aid";
    bitTexts[2][0] = "Radio";
    bitTexts[2][3] = "Sv\xECtla  vpredu";  // "Světla" in windows-1250, two blanks
    parameters.parameters.push_back(
        {1, 0, 2, "Typ svetlometu", {{0, "Halogen"}, {1, "Xenon"}, {2, "LED"}}, 30});
    slots[0] = "+1 Central locking";
    slots[1] = "+2 Alarm";
    slots[4] = "+16 Convenience closing";
    slots[22] = "+4194304 Remote start";
  }
  ~RecipeTest() override { SelectEdition(previous_); }

  RecipeLabels Labels() const { return {bitTexts, slots, parameters}; }
  // The recipe of one step line (after a title line, so the step is line 2).
  static Recipe OneStep(const std::string& line) {
    const RecipeReading reading = ReadRecipe(";t\n" + line);
    EXPECT_TRUE(reading.Ok()) << line << ": " << (reading.Ok() ? "" : reading.faults[0].message);
    return reading.recipe;
  }

  BitTextTable bitTexts{};
  ShortTextSlots slots{};
  LabelParameters parameters;

 private:
  std::string previous_;
};

TEST_F(RecipeTest, EveryLineThatIsNoStepIsAFaultWithItsLine) {
  struct Case {
    std::string line;
    std::string fault;  // empty: the line is a step
    std::size_t lineNumber = 2;  // 1: the recipe's first line, its name
  } cases[] = {
      {"byte 01 BIT 5 = 1 Parking aid", ""},
      {"Byte 1 Bit 5 =1 Parking aid", ""},
      {"Byte 999 Bit 7 = 0 x", ""},
      {"Byte 0001 Bit 07 = 0 x", ""},
      {"Byte 01 Bit rate = High", ""},  // a parameter whose name begins with "Bit"
      {"Bit 31 = 1 x", ""},
      {"Byte 01 Bit 8 = 1 x", FillText(Text(TextKey::SRecipeBitRange), {"8", "7"})},
      {"Bit 32 = 1 x", FillText(Text(TextKey::SRecipeBitRange), {"32", "31"})},
      {"Byte 1000 Bit 1 = 1 x", FillText(Text(TextKey::SRecipeByteRange), {"1000"})},
      {"Byte 01 Bit 5 = 2 x", std::string(Text(TextKey::SRecipeBitValue))},
      {"Byte 01 Bit 5 = 10 x", std::string(Text(TextKey::SRecipeBitValue))},
      {"Byte 01 Bit 5 = 1   ", std::string(Text(TextKey::SRecipeNoText))},
      {"Byte 01 Typ svetlometu =  ", std::string(Text(TextKey::SRecipeNoValueName))},
      {"Byte 01 Typ svetlometu LED", std::string(Text(TextKey::SRecipeNotAStep))},
      {"Byte 01 = LED", std::string(Text(TextKey::SRecipeNotAStep))},
      {"Byte xx Bit 1 = 1 x", std::string(Text(TextKey::SRecipeNotAStep))},
      {"Byte 01", std::string(Text(TextKey::SRecipeNotAStep))},
      {"Bit 5 Parking = 1", std::string(Text(TextKey::SRecipeNotAStep))},
      {"Parking aid = 1", std::string(Text(TextKey::SRecipeNotAStep))},
      {"Bytes 01 Bit 1 = 1 x", std::string(Text(TextKey::SRecipeNotAStep))},
      // No label is that long: checked against every label, it would stall the window.
      {"Byte 01 Bit 5 = 1 " + std::string(kRecipeMaxLine - 18, 'x'), ""},
      {"Byte 01 Bit 5 = 1 " + std::string(kRecipeMaxLine - 17, 'x'),
       FillText(Text(TextKey::SRecipeLineTooLong), {"65536"})},
      // Every line has the cap: the name would fill the window's title, a comment takes as long to read.
      {";" + std::string(kRecipeMaxLine, 'x'), FillText(Text(TextKey::SRecipeLineTooLong), {"65536"}), 1},
      {";= " + std::string(kRecipeMaxLine, 'x'), FillText(Text(TextKey::SRecipeLineTooLong), {"65536"})},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line.substr(0, 40));
    const RecipeReading reading = ReadRecipe((c.lineNumber == 1 ? "" : ";t\r\n") + c.line + "\r\n");
    if (c.fault.empty()) {
      EXPECT_TRUE(reading.Ok());
      EXPECT_EQ(reading.recipe.steps.size(), 1u);
    } else {
      EXPECT_EQ(reading.faults, (std::vector<RecipeFault>{{c.lineNumber, c.fault}}));
      EXPECT_TRUE(reading.recipe.steps.empty());
      EXPECT_EQ(reading.recipe.name, c.lineNumber == 1 ? "" : "t");
    }
  }
}

TEST_F(RecipeTest, ReadsTitleCommentsAndStepsWithTheirLines) {
  const RecipeReading reading = ReadRecipe(
      "  ;LED a denni svetla ; Pro 7bajtovy gateway; overeno\r\n"
      "; a comment\r\n"
      "\r\n"
      "   \t\r\n"
      "  Byte 01 Bit 5 = 1   Parking   aid  \r\n"
      "Byte 01 Typ svetlometu = LED\n"
      ";not a title: a comment\n"
      "Bit 4 = 0 Convenience closing");
  ASSERT_TRUE(reading.Ok());
  EXPECT_EQ(reading.recipe.name, "LED a denni svetla");
  EXPECT_EQ(reading.recipe.note, "Pro 7bajtovy gateway; overeno");
  using Kind = RecipeStep::Kind;
  EXPECT_EQ(reading.recipe.steps,
            (std::vector<RecipeStep>{{Kind::LongBit, 5, 1, 5, true, "Parking   aid", ""},
                                     {Kind::Parameter, 6, 1, 0, false, "Typ svetlometu", "LED"},
                                     {Kind::ShortBit, 8, 0, 4, false, "Convenience closing", ""}}));
  EXPECT_EQ(ReadRecipe(";Only a name").recipe.name, "Only a name");
  EXPECT_EQ(ReadRecipe("\n;Not a name").recipe.name, "");

  // A lone CR (an old editor) and CR CR LF end a line as LF and CR LF do: no CR stays in a text.
  const RecipeReading crs = ReadRecipe("Byte 01 Bit 5 = 1 Parking aid\rByte 01 Bit 6 = 1 Trailer\r\r\nBit 4 = 0 x\r");
  ASSERT_TRUE(crs.Ok());
  ASSERT_EQ(crs.recipe.steps.size(), 3u);
  EXPECT_EQ(crs.recipe.steps[0].text, "Parking aid");
  EXPECT_EQ(crs.recipe.steps[1].text, "Trailer");
  EXPECT_EQ(crs.recipe.steps[2].line, 3u);
}

TEST_F(RecipeTest, ASecondStepOnOnePlaceIsAFault) {
  const RecipeReading reading = ReadRecipe(
      "Byte 01 Bit 5 = 1 Parking aid\nByte 1 bit 5 = 0 Parking aid\nBit 5 = 1 x\n"
      "Byte 01 Typ svetlometu = LED\nByte 01 TYP  SVETLOMETU = Xenon\nByte 02 Typ svetlometu = LED\n");
  EXPECT_EQ(reading.faults,
            (std::vector<RecipeFault>{{2, FillText(Text(TextKey::SRecipeSamePlace), {"1"})},
                                      {5, FillText(Text(TextKey::SRecipeSamePlace), {"4"})}}));
  EXPECT_EQ(reading.recipe.steps.size(), 4u);
}

TEST_F(RecipeTest, TextsMatchWithoutCaseAccentsAndBlanks) {
  struct Case {
    std::string fileLine;  // as the file holds it: UTF-8 or windows-1250
    bool matches;
  } cases[] = {
      {"Byte 02 Bit 3 = 1 Sv\xC4\x9Btla vpredu", true},  // UTF-8 "Světla", one blank
      {"Byte 02 Bit 3 = 1 SVETLA    VPREDU", true},
      {"Byte 02 Bit 3 = 1 sv\xECtla\tvpredu", true},  // windows-1250, a tab
      {"Byte 02 Bit 3 = 1 Svetla", false},            // a part of the text is not the text
      {"Byte 02 Bit 3 = 1 Svetla vpredu vlevo", false},
  };
  const std::string coding = "00000000000000";
  for (const Case& c : cases) {
    SCOPED_TRACE(c.fileLine);
    const RecipeCheck check = CheckRecipe(OneStep(c.fileLine), coding, Labels());
    EXPECT_EQ(check.steps[0].outcome, c.matches ? Outcome::WillChange : Outcome::Refused);
    EXPECT_EQ(check.coding, c.matches ? "00000800000000" : coding);
  }
}

TEST_F(RecipeTest, EachStepGetsItsStatusAndWords) {
  struct Case {
    std::string coding, line;
    Outcome outcome;
    std::optional<Refusal> refusal;
    std::string words;
  } cases[] = {
      {"00200000000000",
       "Byte 01 Bit 5 = 1 parking  AID ",
       Outcome::AlreadySo,
       {},
       "Byte 1 Bit 5 Parking aid: uz je 1"},
      {"00200000000000",
       "Byte 01 Bit 5 = 0 Parking aid",
       Outcome::WillChange,
       {},
       "Byte 1 Bit 5 Parking aid: 1 -> 0"},
      {"00200000000000", "Byte 02 Bit 5 = 1 Parking aid", Outcome::Refused, Refusal::TextElsewhere,
       "Byte 2 Bit 5 Parking aid: odmitnuto, text 'Parking aid' je v bajtu 1 bitu 5"},
      {"00200000000000", "Byte 02 Bit 0 = 1 Mlhovka", Outcome::Refused, Refusal::TextDiffers,
       "Byte 2 Bit 0 Mlhovka: odmitnuto, popis zde ma text 'Radio', text 'Mlhovka' v nem neni"},
      {"00200000000000", "Byte 02 Bit 7 = 1 Mlhovka", Outcome::Refused, Refusal::NoText,
       "Byte 2 Bit 7 Mlhovka: odmitnuto, soubor popisu nema pro tento bit text"},
      {"00200000000000", "Byte 30 Bit 7 = 1 Radio", Outcome::Refused, Refusal::ByteBeyondCoding,
       "Byte 30 Bit 7 Radio: odmitnuto, kodovani nema bajt 30"},
      {std::string(62, '0'), "Byte 30 Bit 7 = 1 Radio", Outcome::Refused, Refusal::TextElsewhere,
       "Byte 30 Bit 7 Radio: odmitnuto, text 'Radio' je v bajtu 2 bitu 0"},  // beyond the table's rows
      {"002000000000000", "Byte 07 Bit 0 = 1 Radio", Outcome::Refused, Refusal::ByteBeyondCoding,
       "Byte 7 Bit 0 Radio: odmitnuto, kodovani nema bajt 7"},  // a lone last digit is no byte
      {"00200000000000",
       "Byte 01 typ svetlometu = led",
       Outcome::WillChange,
       {},
       "Byte 1 Typ svetlometu: Halogen -> LED"},
      {"00220000000000",
       "Byte 01 Typ svetlometu = LED",
       Outcome::AlreadySo,
       {},
       "Byte 1 Typ svetlometu: uz je LED"},
      {"00270000000000",
       "Byte 01 Typ svetlometu = LED",
       Outcome::WillChange,
       {},
       "Byte 1 Typ svetlometu: neznama hodnota 7 -> LED"},
      {"00200000000000", "Byte 02 Typ svetlometu = LED", Outcome::Refused, Refusal::ParameterElsewhere,
       "Byte 2 Typ svetlometu: odmitnuto, parametr 'Typ svetlometu' je v bajtu 1"},
      {"00200000000000", "Byte 01 Zeme = USA", Outcome::Refused, Refusal::UnknownParameter,
       "Byte 1 Zeme: odmitnuto, soubor popisu nema parametr 'Zeme'"},
      {"00200000000000", "Byte 01 Typ svetlometu = Laser", Outcome::Refused, Refusal::UnknownValue,
       "Byte 1 Typ svetlometu: odmitnuto, parametr nema hodnotu 'Laser'"},
      {"00200000000000", "Bit 4 = 1 Convenience closing", Outcome::Refused, Refusal::OtherKind,
       "Bit 4 Convenience closing: odmitnuto, krok pro kratke kodovani, ne pro dlouhe"},
      {"00017",
       "Bit 4 = 1 convenience closing",
       Outcome::AlreadySo,
       {},
       "Bit 4 Convenience closing: uz je 1"},
      {"00017", "Bit 1 = 1 Alarm", Outcome::WillChange, {}, "Bit 1 Alarm: 0 -> 1"},
      {"00017", "Bit 1 = 1 Central locking", Outcome::Refused, Refusal::TextElsewhere,
       "Bit 1 Central locking: odmitnuto, text 'Central locking' je v bitu 0"},
      {"00017", "Bit 30 = 1 Alarm", Outcome::Refused, Refusal::TextElsewhere,
       "Bit 30 Alarm: odmitnuto, text 'Alarm' je v bitu 1"},
      {"00017", "Bit 30 = 1 Tow hook", Outcome::Refused, Refusal::NoText,
       "Bit 30 Tow hook: odmitnuto, soubor popisu nema pro tento bit text"},
      {"00017", "Byte 01 Bit 5 = 1 Parking aid", Outcome::Refused, Refusal::OtherKind,
       "Byte 1 Bit 5 Parking aid: odmitnuto, krok pro dlouhe kodovani, ne pro kratke"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.coding + " " + c.line);
    const RecipeCheck check = CheckRecipe(OneStep(c.line), c.coding, Labels());
    ASSERT_EQ(check.steps.size(), 1u);
    const StepStatus& status = check.steps[0];
    EXPECT_EQ(status.outcome, c.outcome);
    EXPECT_EQ(status.refusal ? std::optional(status.refusal->kind) : std::nullopt, c.refusal);
    EXPECT_EQ(EditionToUtf8(status.words), c.words);
    EXPECT_EQ(check.AnyRefused(), c.outcome == Outcome::Refused);
    if (c.outcome != Outcome::WillChange) {
      EXPECT_EQ(check.coding, c.coding);
    }
  }
}

// A bit of a parameter that the recipe sets as well would leave the parameter on a value the recipe
// does not name, whichever step comes last: the bit step is refused, the parameter's is done.
TEST_F(RecipeTest, ABitOfAParameterTheRecipeSetsIsRefused) {
  for (const std::string steps : {"Byte 01 Typ svetlometu = LED\nByte 01 Bit 0 = 1 Typ svetlometu (bit 0)",
                                   "Byte 01 Bit 0 = 1 Typ svetlometu (bit 0)\nByte 01 Typ svetlometu = LED"}) {
    SCOPED_TRACE(steps);
    const RecipeReading reading = ReadRecipe(steps);
    ASSERT_TRUE(reading.Ok());
    const RecipeCheck check = CheckRecipe(reading.recipe, "00200000000000", Labels());
    const StepStatus& bit = check.steps[steps.starts_with("Byte 01 Bit") ? 0 : 1];
    EXPECT_EQ(bit.refusal ? std::optional(bit.refusal->kind) : std::nullopt, Refusal::BitOfRecipeParameter);
    EXPECT_EQ(EditionToUtf8(bit.words), "Byte 1 Bit 0 Typ svetlometu (bit 0): odmitnuto, bit patri parametru "
                                        "'Typ svetlometu', ktery recept take nastavuje");
    EXPECT_EQ(check.coding, "00220000000000");  // LED, the value the recipe names
    EXPECT_EQ(LabelRefusal(reading.recipe, reading.recipe.steps[0], Labels(), true).has_value(),
              steps.starts_with("Byte 01 Bit"));
  }
}

TEST_F(RecipeTest, WithoutLabelsOfTheCodingsKindEveryStepIsRefused) {
  const BitTextTable noTexts{};
  const ShortTextSlots noSlots{};
  const LabelParameters noParameters;
  const RecipeLabels none{noTexts, noSlots, noParameters};
  for (const auto& [coding, line] :
       {std::pair("00200000000000", "Byte 01 Bit 5 = 1 Parking aid"),
        std::pair("00200000000000", "Byte 01 Typ svetlometu = LED"), std::pair("00017", "Bit 1 = 1 Alarm")}) {
    SCOPED_TRACE(line);
    const RecipeCheck check = CheckRecipe(OneStep(line), coding, none);
    EXPECT_EQ(check.steps[0].refusal->kind, Refusal::NoLabels);
    EXPECT_EQ(check.coding, coding);
  }
}

TEST_F(RecipeTest, ApplyingChangesOnlyTheDigitsOfTheStepsItDoes) {
  struct Case {
    std::string coding, recipe, applied;
    std::size_t changes;
  } cases[] = {
      // Bit 5 of byte 0 is in its high digit; the low "a" stays as it was written.
      {"0a20ff00000000", "Byte 00 Bit 5 = 1 Day\nByte 02 Bit 0 = 0 Parking aid\n", "2a20ff00000000", 1},
      // A parameter changes its bits only (a digit that changes keeps its case); a bit step before it is
      // seen by it.
      {"0a2fff00000000", "Byte 01 Typ svetlometu = LED\n", "0a2aff00000000", 1},
      {"0A2FFF00000000", "Byte 01 Typ svetlometu = LED\n", "0A2AFF00000000", 1},
      {"0a20ff00000000", "Byte 01 Bit 0 = 1 Typ svetlometu (bit 0)\nByte 01 Typ svetlometu = Xenon\n",
       "0a21ff00000000", 1},
      {"00017", "Bit 1 = 1 Alarm\nBit 4 = 0 Convenience closing\n", "00003", 2},
      {"17", "Bit 1 = 1 Alarm\n", "19", 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.coding + "\n" + c.recipe);
    const RecipeReading reading = ReadRecipe(c.recipe);
    ASSERT_TRUE(reading.Ok());
    const RecipeCheck check = CheckRecipe(reading.recipe, c.coding, Labels());
    EXPECT_EQ(check.coding, c.applied);
    EXPECT_EQ(check.ChangeCount(), c.changes);
  }
}

TEST_F(RecipeTest, ABadCodingIsACodingError) {
  EXPECT_THROW(CheckRecipe(OneStep("Byte 01 Bit 5 = 1 Parking aid"), "00ZZ0000000000", Labels()),
               CodingError);
}

TEST_F(RecipeTest, ASavedRecipeAppliedToTheOriginalGivesTheCoding) {
  struct Case {
    std::string original, coding;
    std::size_t comments;  // changes no step can name
  } cases[] = {
      {"00000000000000", "00200800000000", 0},    // two bits, one text with an accent
      {"00000000000000", "20220000000000", 0},    // a bit and a parameter (two of its bits)
      {"00200000000000", "00270000000000", 1},    // to a value without a name: a comment
      {"00000000000000", "00000001000000", 1},    // byte 3 bit 0 has no text
      {"00000000000000", "0000000000000011", 1},  // a byte added
      {"00017", "00003", 0},
      {"00017", "16777233", 1},  // bit 24 has no slot
      // As it was written: the case of a changed digit, of digits retyped, a short coding's digits.
      {"3d0f0340078002", "3d0f0b40078002", 0},
      {"3d0f0340078002", "3D0F0B40078002", 0},
      {"00000012", "4194316", 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.original + " -> " + c.coding);
    const CodingDiff diff = DiffCodings(c.original, c.coding, bitTexts, slots, parameters);
    const std::string file = WriteRecipe(diff, {"Svetla", "09", "Osv\xC4\x9Btlen\xC3\xAD"});
    EXPECT_TRUE(file.starts_with(";Svetla;modul 09 Osv\xC4\x9Btlen\xC3\xAD, " + c.original + " -> " +
                                 c.coding + "\r\n"));
    std::size_t lines = 0, comments = 0;
    for (std::size_t at = 0; at < file.size(); at = file.find('\n', at) + 1) {
      ++lines;
      comments += file[at] == ';';
      EXPECT_EQ(file[file.find('\n', at) - 1], '\r');
    }
    EXPECT_NE(file.find("\r\n;=" + c.original + " -> " + c.coding + "\r\n"), std::string::npos);
    EXPECT_EQ(comments - 2, c.comments);  // after the title and the codings' line
    const RecipeReading reading = ReadRecipe(file);
    ASSERT_TRUE(reading.Ok());
    EXPECT_EQ(reading.recipe.steps.size(), lines - 2 - c.comments);
    const RecipeCheck check = CheckRecipe(reading.recipe, c.original, Labels());
    EXPECT_FALSE(check.AnyRefused());
    if (c.comments == 0) {
      EXPECT_EQ(check.coding, c.coding);
    }
  }
}

// Every line of a saved recipe stays within the reader's cap, whatever the codings' length: it reads
// back and gives the coding.
TEST_F(RecipeTest, ARecipeOfCodingsLongerThanALineIsReadBack) {
  const std::string original(80000, '0');
  const std::string coding = "0020" + original.substr(4);
  const std::string file =
      WriteRecipe(DiffCodings(original, coding, bitTexts, slots, parameters), {"Svetla", "09", "Osvetleni"});
  for (std::size_t at = 0; at < file.size(); at = file.find('\n', at) + 1)
    EXPECT_LE(file.find('\n', at) - at, kRecipeMaxLine + 1);
  const RecipeReading reading = ReadRecipe(file);
  ASSERT_TRUE(reading.Ok());
  EXPECT_EQ(reading.recipe.name, "Svetla");
  EXPECT_EQ(CheckRecipe(reading.recipe, original, Labels()).coding, coding);
}

// How the saved coding was written is kept for the coding it was saved from alone: on another car only
// the digits of the steps change.
TEST_F(RecipeTest, TheSavedCodingsWritingIsOnlyForTheCodingItWasSavedFrom) {
  const std::string file =
      WriteRecipe(DiffCodings("3d0f0340078002", "3D0F0B40078002", bitTexts, slots, parameters), {"n", "k", "t"});
  const RecipeReading reading = ReadRecipe(file);
  ASSERT_TRUE(reading.Ok());
  EXPECT_EQ(reading.recipe.savedFrom, "3d0f0340078002");
  EXPECT_EQ(reading.recipe.savedTo, "3D0F0B40078002");
  EXPECT_EQ(CheckRecipe(reading.recipe, "3d0F0340078002", Labels()).coding, "3d0F0B40078002");
  EXPECT_EQ(CheckRecipe(reading.recipe, "3d0f0341078002", Labels()).coding, "3d0f0b41078002");
  // A line that names no two codings is a comment like any other.
  for (const char* line : {";=3d0f0340078002", ";= -> 3D", ";=a b -> c"})
    EXPECT_EQ(ReadRecipe(std::string(";t\n") + line + "\n").recipe.savedTo, "") << line;
}

// A module text passed in the code page (no UTF-8) still gives a UTF-8 file, so its accented steps read.
TEST_F(RecipeTest, ATitleInTheCodePageStillGivesAUtf8RecipeThatReadsBack) {
  const CodingDiff diff = DiffCodings("00000000000000", "00000800000000", bitTexts, slots, parameters);
  const std::string file = WriteRecipe(diff, {"Sv\xECtla", "09", "Osv\xECtlen\xED"});
  EXPECT_TRUE(IsUtf8WithNonAscii(file));
  const RecipeReading reading = ReadRecipe(file);
  ASSERT_TRUE(reading.Ok());
  EXPECT_EQ(reading.recipe.name, "Sv\xECtla");
  EXPECT_EQ(reading.recipe.note, "modul 09 Osv\xECtlen\xED, 00000000000000 -> 00000800000000");
  ASSERT_EQ(reading.recipe.steps.size(), 1u);
  const RecipeCheck check = CheckRecipe(reading.recipe, "00000000000000", Labels());
  EXPECT_FALSE(check.AnyRefused());
  EXPECT_EQ(check.coding, "00000800000000");
}

TEST_F(RecipeTest, AStepThatWouldNotReadBackAsWrittenIsSavedAsAComment) {
  parameters.parameters.push_back({2, 0, 1, "A = B", {{1, "on"}}, 40});
  const CodingDiff diff = DiffCodings("00000000000000", "00000100000000", bitTexts, slots, parameters);
  const std::string file = WriteRecipe(diff, {"n", "k", "t"});
  EXPECT_NE(file.find("\r\n; " + FillText(Text(TextKey::SRecipeCommentUnreadable), {"Byte 02 A = B = on"}) +
                      "\r\n"),
            std::string::npos)
      << file;
  EXPECT_TRUE(ReadRecipe(file).recipe.steps.empty());
}

TEST_F(RecipeTest, ATitleKeepsToItsLine) {
  const CodingDiff diff = DiffCodings("00017", "00003", bitTexts, slots, parameters);
  const RecipeReading reading = ReadRecipe(WriteRecipe(diff, {"a;b\r\nc", "1", "x\ny"}));
  EXPECT_EQ(reading.recipe.name, "a,b  c");
  EXPECT_EQ(reading.recipe.note, "modul 1 x y, 00017 -> 00003");
}

}  // namespace
}  // namespace tarvo
