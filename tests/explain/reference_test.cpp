// Comparing the coding with a reference: the lines in words, checking a typed reference, taking lines
// over from it, and the fast change count.
#include <gtest/gtest.h>

#include <algorithm>

#include "explain/change_count.h"
#include "explain/change_reverts.h"
#include "explain/reference_check.h"
#include "explain/reference_words.h"
#include "texts/edition_scope.h"
#include "texts/texts.h"

namespace tarvo {
namespace {

using testing::EditionScope;

// Bytes and bits count from 0, so the first entry covers bits 0 to 2 of byte 1 and the second bits
// 4 and 5 of byte 2. Bit 3 of byte 1 belongs to neither and still shows as a bit of its own. In
// 03091200000000 byte 1 is 09, whose low three bits give 1, Xenon; byte 2 is 12, whose bits 4 and
// 5 give 1, USA.
LabelParameters HeadlightAndCountry() {
  LabelParameters parameters;
  parameters.parameters.push_back({1, 0, 2, "Typ svetlometu", {{0, "Halogen"}, {1, "Xenon"}, {2, "LED"}}, 2});
  parameters.parameters.push_back({2, 4, 5, "Zeme", {{0, "Evropa"}, {1, "USA"}}, 7});
  return parameters;
}

// The reference goes first; swapping the two would turn "only in the reference" into "only in the
// coding". The parameters matter to the callers that pick lines by number: several changed bits
// inside one parameter make a single line, which moves the numbers of the lines after it.
CodingDiff Compare(const std::string& reference, const std::string& coding) {
  return DiffCodings(reference, coding, {}, {}, HeadlightAndCountry());
}

TEST(DescribeAgainstReference, TheCodingsValueFirstThenTheReferences) {
  EditionScope english("en");
  BitTextTable texts;
  texts[1][5] = "Parking aid";
  ShortTextSlots slots;
  // The slot's text carries its own weight, +16 for bit 4. Reference 18 is binary 10010 and the
  // coding is 0, so bits 1 and 4 differ: bit 1 has no text and gets its weight worked out as (+2),
  // while bit 4 must not show +16 twice.
  slots[4] = "+16 Tilt sensor";
  struct Row {
    std::string name, reference, coding;
    std::vector<std::string> lines;
  } rows[] = {
      {"a bit with its text, one without", "03091200000000", "03291201000000",
       {"Byte 1 Bit 5 Parking aid: 1, reference 0", "Byte 3 Bit 0: 1, reference 0"}},
      {"a parameter, a value without a name", "03011200000000", "03073200000000",
       {"Byte 1 Typ svetlometu: unknown value 7, reference Xenon", "Byte 2 Zeme: unknown value 3, reference USA"}},
      {"bytes only in the reference", "0309120000000011AB", "03091200000000",
       {"Byte 7: 11 only in the reference", "Byte 8: AB only in the reference"}},
      {"a byte and a lone digit only in the coding", "03091200000000", "0309120000000022A",
       {"Byte 7: 22 only in the coding", "Byte 8: A only in the coding"}},
      {"a short coding: its row's weight said once", "18", "0",
       {"Bit 1 (+2): 0, reference 1", "Bit 4 (+16) Tilt sensor: 0, reference 1"}},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    EXPECT_EQ(DescribeAgainstReference(DiffCodings(row.reference, row.coding, texts, slots, HeadlightAndCountry())),
              row.lines);
  }
  // The wording follows the edition in force when the lines are made, so the edition is switched
  // before the call. Byte 1 goes from 02 to 01, LED to Xenon, and the reference's nine bytes
  // against seven leave bytes 7 and 8 over.
  EditionScope czech("cs");
  EXPECT_EQ(DescribeAgainstReference(Compare("030212000000001122", "03011200000000")),
            (std::vector<std::string>{"Byte 1 Typ svetlometu: Xenon, reference LED", "Byte 7: 11 jen v referenci",
                                      "Byte 8: 22 jen v referenci"}));
}

// Blanks around a candidate are dropped for both kinds, but blanks inside it only for a long
// coding: "12 34" is no short coding. Letter case, leading zeros and extra whole bytes are kept.
// The order of the checks shows where two faults meet: 13 digits are both odd and too few, and the
// odd number is what gets reported.
TEST(CheckReference, TakesACodingOfTheSameKindAndNamesTheFault) {
  EditionScope english("en");
  const std::string longCoding = "3D0F0340078002", shortCoding = "1234";
  struct Row {
    std::string coding, candidate;
    std::optional<std::string> accepted;
    std::string problem;
  } rows[] = {
      {longCoding, "  3d0F0340078002FF\t", "3d0F0340078002FF", ""},
      {longCoding, "3D 0F 03 40 07 80 02", "3D0F0340078002", ""},
      {longCoding, "3D0F03400780", std::nullopt, "The reference has fewer than the 14 digits of a long coding: 12"},
      {longCoding, "3D0F034007800", std::nullopt, "The reference has an odd number of digits: 13"},
      {longCoding, "12345", std::nullopt, "The reference is a short coding, this coding is a long one"},
      {longCoding, "3D0F0340078002F", std::nullopt, "The reference has an odd number of digits: 15"},
      {longCoding, "3D0F034007800G", std::nullopt,
       "The reference holds a character that is not a hexadecimal digit: 'G'"},
      {longCoding, "   ", std::nullopt, "The reference is empty"},
      {shortCoding, " 00042 ", "00042", ""},
      {shortCoding, "12a4", std::nullopt, "The reference has letters in a short coding"},
      {shortCoding, "3D0F0340078002", std::nullopt, "The reference is a long coding, this coding is a short one"},
      {shortCoding, "-5", std::nullopt, "The reference is not a number a short coding holds"},
      {shortCoding, "12 34", std::nullopt, "The reference is not a number a short coding holds"},
      {shortCoding, "99999999999", std::nullopt, "The reference is not a number a short coding holds"},
      {shortCoding, "", std::nullopt, "The reference is empty"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.coding + " / '" + row.candidate + "'");
    const CheckedReference checked = CheckReference(row.coding, row.candidate);
    // Both fields are compared in each row, since an accepted reference must come with an empty
    // problem and a refused one with no coding at all.
    EXPECT_EQ(checked.coding, row.accepted);
    EXPECT_EQ(checked.problem, row.problem);
  }
}

// The result keeps the order of the lines, so index i here is also the line number that
// CodingWithLinesTakenOver takes. Places can be compared between two diffs, which the subset test
// needs after it has diffed a changed coding anew.
std::vector<DiffLinePlace> Places(const CodingDiff& diff) {
  std::vector<DiffLinePlace> places;
  for (const DiffLine& line : DiffLines(diff)) places.push_back(PlaceOf(diff, line));
  return places;
}

// In the parameter row only the low three bits of F9 change, from 1 to the reference's 2, giving
// FA. Bytes have to stay contiguous: taking BB at byte 8 first fills the lone digit A up to A0,
// and removing byte 8 removes byte 9 too. A short coding keeps its width, 0001 becoming 0003,
// until it equals the reference and takes that text, 19 rather than 0019.
TEST(CodingWithLinesTakenOver, SetsTheChosenLinesToTheReferenceAndKeepsEveryOtherDigit) {
  struct Row {
    std::string name, reference, coding;
    std::vector<std::size_t> lines;
    std::string taken;
  } rows[] = {
      {"a bit: the whole byte the reference's again, in its case", "3d0f0340078002", "3D2F0341078002", {0},
       "3D0f0341078002"},
      {"a bit, its byte still differing", "3D0F0340078002", "3D2E0340078002", {0}, "3D2F0340078002"},
      {"a parameter takes the reference's value, its other bits stay", "030A1200000000", "03F91200000000", {0},
       "03FA1200000000"},
      {"several lines in any order", "03091200000000", "020A1301000000", {3, 0}, "030A1300000000"},
      {"a byte only in the reference comes with the bytes before it", "03091200000000AABB", "03091200000000",
       {1}, "03091200000000AABB"},
      {"the lone digit before a reference's byte", "03091200000000A5BB", "03091200000000A", {2},
       "03091200000000A0BB"},
      {"a byte only in the coding goes with those after it", "03091200000000", "03091200000000AABBCC", {1},
       "03091200000000AA"},
      {"a short coding's bit", "19", "0001", {0}, "0003"},
      {"a short coding's bits, back to the reference's own text", "19", "0001", {1, 0}, "19"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    EXPECT_EQ(CodingWithLinesTakenOver(Compare(row.reference, row.coding), row.lines), row.taken);
  }
  EXPECT_EQ(CodingWithLinesTakenOver(Compare("03091200000000", "02091200000000"), std::vector<std::size_t>{1}),
            std::nullopt);
}

// Whatever lines are taken over, the lines left are exactly the ones not chosen, and all of them give
// the reference itself, digit for digit.
TEST(CodingWithLinesTakenOver, LeavesExactlyTheLinesNotChosen) {
  const std::pair<std::string, std::string> pairs[] = {
      {"3d0F0340078002", "3D2e0341078002"},     {"030A1200000000", "03F93201000000"},
      {"03091200000000A5BB", "03091200000000A"}, {"03091200000000A", "03091200000000A5BB"},
      {"0309120000000011", "020A1300000000"},    {"020A1300000000", "0309120000000011"},
      {"19", "00006"},                           {"0a0B0C0D0E0F10", "0A0b0c0d0e0f11"},
  };
  for (const auto& [reference, coding] : pairs) {
    const CodingDiff diff = Compare(reference, coding);
    const std::vector<DiffLinePlace> places = Places(diff);
    // The loop below runs once per subset, so eight lines already mean 256 rounds; the limit also
    // keeps the shift within an unsigned.
    ASSERT_LE(places.size(), 8u);
    // Bit i of subset chooses line i. Subset 0 chooses nothing and must leave the full list; the
    // last one chooses all lines.
    for (unsigned subset = 0; subset < (1u << places.size()); ++subset) {
      std::vector<std::size_t> chosen;
      std::vector<DiffLinePlace> left;
      for (std::size_t i = 0; i < places.size(); ++i)
        ((subset >> i) & 1 ? chosen.push_back(i) : left.push_back(places[i]));
      SCOPED_TRACE(reference + " <- " + coding + ", lines " + std::to_string(subset));
      const auto taken = CodingWithLinesTakenOver(diff, chosen);
      ASSERT_TRUE(taken);
      // Comparing places can't see letter case, since 3d against 3D makes no line. With no line
      // left the text itself is compared, which also covers bytes that differed in case alone.
      if (left.empty()) {
        EXPECT_EQ(*taken, reference);
      }
      EXPECT_EQ(Places(Compare(reference, *taken)), left);
    }
  }
}

TEST(CountChanges, CountsAsTheListedLinesDo) {
  const LabelParameters parameters = HeadlightAndCountry();
  const std::pair<std::string, std::string> pairs[] = {
      {"3D0F0340078002", "3D2F0340078002"},     {"03091200000000", "020A3301000000"},
      {"03091200000000A5BB", "03091200000000A"}, {"03091200000000", "03091200000000F"},
      {"3d0f0340078002", "3D0F0340078002"},     {"19", "6"},
      {"030912000000001", "03091200000000"},
  };
  for (const auto& [original, coding] : pairs) {
    SCOPED_TRACE(original + " -> " + coding);
    const CodingDiff diff = DiffCodings(original, coding, {}, {}, parameters);
    const std::vector<DiffLine> lines = DiffLines(diff);
    const auto parameterLines =
        std::count_if(lines.begin(), lines.end(), [](const DiffLine& l) { return l.kind == DiffLine::Kind::Parameter; });
    // diff.changes lists a parameter's bits as well, so they are subtracted to avoid counting them
    // twice. From 03091200000000 to 020A3301000000 six bits change; two lie in the first parameter
    // and one in the second, which leaves 3 bits and 2 parameters.
    int parameterBits = 0;
    for (const ParameterChange& change : diff.parameters)
      for (const BitChange& bit : diff.changes)
        parameterBits += bit.byte == change.parameter.byte && bit.bit >= change.parameter.lowBit &&
                         bit.bit <= change.parameter.highBit;
    EXPECT_EQ(CountChanges(original, coding, parameters),
              (ChangeCount{ChangedBitCount(diff) - parameterBits, static_cast<int>(parameterLines)}));
  }
  // Codings of different kinds, or with a character their kind can't hold, give no count instead
  // of zero, which would read as no change.
  for (const auto& [original, coding] : {std::pair{"3D0F0340078002", "12"}, std::pair{"3D0F034007800G", "3D0F0340078002"},
                                         std::pair{"1a", "12"}})
    EXPECT_EQ(CountChanges(original, coding, parameters), std::nullopt) << original << " -> " << coding;
}

// Czech needs three forms, for 1, for 2 to 4 and for 5 or more; English needs two. A part that is
// zero is left out, and only when both are zero do the words for no change appear.
TEST(ChangeCountInWords, CountsInTheEditionsPlurals) {
  struct Row {
    std::string_view edition;
    ChangeCount count;
    std::string words;
  } rows[] = {
      {"cs", {3, 1}, "3 bity, 1 parametr"}, {"cs", {1, 0}, "1 bit"},       {"cs", {5, 2}, "5 bitu, 2 parametry"},
      {"cs", {0, 7}, "7 parametru"},        {"cs", {0, 0}, "zadna zmena"}, {"cs", {12, 0}, "12 bitu"},
      {"en", {3, 1}, "3 bits, 1 parameter"}, {"en", {1, 2}, "1 bit, 2 parameters"}, {"en", {0, 0}, "no change"},
  };
  for (const Row& row : rows) {
    EditionScope edition(row.edition);
    EXPECT_EQ(ChangeCountInWords(row.count), row.words);
  }
}

}  // namespace
}  // namespace tarvo
