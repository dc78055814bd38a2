// The changes in words, as the changes view and the coding log show them.
#include "explain/change_words.h"

#include <gtest/gtest.h>

#include "texts/edition_scope.h"
#include "texts/texts.h"

namespace tarvo {
namespace {

// Checks the sentences made from a coding diff, with DiffCodings supplying the changes and
// DescribeChanges the lines. A changed parameter gets one line where its first changed bit would
// stand, and its bits get none of their own. The first test expects Czech words without selecting
// an edition, so it relies on Czech being in force.
TEST(DescribeChanges, OneLinePerChangedParameterInPlaceOfItsBits) {
  BitTextTable texts;
  texts[0][0] = "Mlhovka vzadu";
  texts[1][0] = "Typ svetlometu, bit 0";
  texts[1][3] = "Ostrikovace";
  LabelParameters parameters;
  // Covers bits 0-2 of byte 1, so 09 -> 0A reads as value 1 -> 2, Xenon -> LED. Bit 3 lies outside
  // and keeps its own line.
  parameters.parameters.push_back({1, 0, 2, "Typ svetlometu", {{0, "Halogen"}, {1, "Xenon"}, {2, "LED"}}, 2});
  // Bits 4-5 of byte 2: 12 holds value 1, USA, and 32 holds 3, which has no name here and is shown
  // as a number.
  parameters.parameters.push_back({2, 4, 5, "Zeme", {{0, "Evropa"}, {1, "USA"}}, 7});
  const std::string unknown(Text(TextKey::SUnknownValue));
  struct Row {
    std::string name, from, to;
    std::vector<std::string> lines;
  } rows[] = {
      {"a parameter", "03091200000000", "030A1200000000", {"Byte 1 Typ svetlometu: Xenon -> LED"}},
      {"bits before, beside and after it",
       "03011200000000",
       "020A1200000000",
       {"byte 0 bit 0: 1 -> 0 Mlhovka vzadu", "Byte 1 Typ svetlometu: Xenon -> LED",
        "byte 1 bit 3: 0 -> 1 Ostrikovace"}},
      {"values without a name",
       "03071200000000",
       "03013200000000",
       {"Byte 1 Typ svetlometu: " + unknown + " 7 -> Xenon", "Byte 2 Zeme: USA -> " + unknown + " 3"}},
      {"no parameter changed",
       "03091200000000",
       "03091300000000FF",
       {"byte 2 bit 0: 0 -> 1", "byte 7: pridano FF"}},
      {"a byte removed", "03091200000000FF", "03091200000000", {"byte 7: odebrano FF"}},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    EXPECT_EQ(DescribeChanges(DiffCodings(row.from, row.to, texts, {}, parameters)), row.lines);
  }
}

// A byte only one coding has is named in the edition's words; the English edition's stay as they were.
TEST(DescribeChanges, AnAddedOrRemovedByteInTheEnglishEdition) {
  testing::EditionScope english("en");
  EXPECT_EQ(DescribeChanges(DiffCodings("03091200000000", "03091200000000FF", {}, {}, {})),
            std::vector<std::string>{"byte 7: added FF"});
  EXPECT_EQ(DescribeChanges(DiffCodings("03091200000000FF", "03091200000000", {}, {}, {})),
            std::vector<std::string>{"byte 7: removed FF"});
}

}  // namespace
}  // namespace tarvo
