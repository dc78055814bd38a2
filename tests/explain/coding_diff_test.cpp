// Comparing two codings bit by bit, and turning single changes back.
#include <gtest/gtest.h>

#include "explain/change_reverts.h"
#include "explain/coding_report.h"

namespace tarvo {
namespace {

CodingDiff Diff(const std::string& oldCoding, const std::string& newCoding) {
  static const BitTextTable bitTexts{};
  static const ShortTextSlots slots{};
  return DiffCodings(oldCoding, newCoding, bitTexts, slots);
}

// "byte.bit from>to" per bit change, "+byte hex" / "-byte hex" per byte present in one coding only.
std::vector<std::string> Summary(const CodingDiff& diff) {
  std::vector<std::string> lines;
  for (const BitChange& change : diff.changes)
    lines.push_back((change.byte ? std::to_string(*change.byte) + "." : "") + std::to_string(change.bit) +
                    " " + (change.from ? "1" : "0") + ">" + (change.to ? "1" : "0") +
                    (change.byte ? "" : " " + change.text));
  for (const ByteChange& byte : diff.bytes)
    lines.push_back((byte.added ? "+" : "-") + std::to_string(byte.byte) + " " + byte.hex);
  return lines;
}

TEST(CodingDiff, CountsEveryChangedBit) {
  struct Case {
    std::string oldCoding, newCoding;
    int bits;
    std::vector<std::string> summary;
  } cases[] = {
      {"3D0F0340078002", "3D2F0340078002", 1, {"1.5 0>1"}},
      // A byte in one coding only counts its set bits: 11 has two, FF eight, 00 none.
      {"3D0F0340078002", "3D0F034007800211", 2, {"+7 11"}},
      {"3D0F0340078002FF", "3D0F0340078002", 8, {"-7 FF"}},
      {"3D0F0340078002", "3D0F034007800200", 0, {"+7 00"}},
      // A lone last digit is the high digit of its place.
      {"3D0F03400780021", "3D0F03400780025", 1, {"7.6 0>1"}},
      {"3D0F03400780021", "3D0F03400780021", 0, {}},
      {"3D0F0340078002", "3D0F0340078002c", 2, {"+7 C"}},
      {"3D0F03400780021", "3D0F0340078002", 1, {"-7 1"}},
      {"3D0F0340078002AB", "3D0F0340078002A", 3, {"7.0 1>0", "7.1 1>0", "7.3 1>0"}},
      {"3D0F03400780021", "3D0F03400780025A", 3, {"7.1 0>1", "7.3 0>1", "7.6 0>1"}},
      // Short codings: every bit of the number, also beyond the 24 option bits.
      {"19", "3", 1, {"4 1>0 +16"}},
      {"1", "16777217", 1, {"24 0>1 +16777216"}},
      {"0", "-2147483648", 1, {"31 0>1 +2147483648"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.oldCoding + " -> " + c.newCoding);
    const CodingDiff diff = Diff(c.oldCoding, c.newCoding);
    EXPECT_EQ(Summary(diff), c.summary);
    EXPECT_EQ(ChangedBitCount(diff), c.bits);
  }
  EXPECT_THROW(Diff("3D0F0340078002", "3D0F0340078002z"), CodingError);
}

TEST(CodingDiff, RevertingOneChangeTouchesOnlyItsDigitsAndKeepsTheOriginalsCase) {
  struct Case {
    std::string oldCoding, newCoding;
    std::size_t line;
    std::string reverted;
  } cases[] = {
      {"3d0f0340078002", "3d2F0340078002", 0,
       "3d0f0340078002"},  // the byte is the original's again: its pair
      {"3d0f0340078002", "3d2E0340078002", 0, "3d2f0340078002"},      // 1.0 back: the original's own digit
      {"3d0f0340078002", "3d2E0340078002", 1, "3d0E0340078002"},      // 1.5 back: only the high digit changes
      {"3D0F0340078002ab", "3D0F0340078002", 0, "3D0F0340078002ab"},  // a removed byte comes back as it was
      {"3D0F0340078002abcd", "3D0F0340078002", 1, "3D0F0340078002abcd"},  // with the missing byte before it
      {"3D0F0340078002", "3D0F03400780021122", 1, "3D0F034007800211"},    // an added byte goes
      {"3D0F0340078002", "3D0F03400780021122", 0, "3D0F0340078002"},      // with the added ones after it
      {"3D0F03400780021", "3D0F0340078002", 0, "3D0F03400780021"},        // a removed lone digit comes back
      {"3D0F0340078002A", "3D0F0340078002AB", 0, "3D0F0340078002AA"},     // the added low digit loses bit 0
      {"3D0F0340078002A", "3D0F0340078002A1", 0, "3D0F0340078002A"},      // and goes when it is 0 again
      {"3D0F0340078002ab", "3D0F0340078002a", 0, "3D0F0340078002a1"},     // a missing low digit is appended
      {"0019", "3", 0, "0019"},                                           // back to the original's own text
      {"19", "1", 0, "3"},
      {"19", "19", 0, ""},  // no such change
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.oldCoding + " -> " + c.newCoding + " line " + std::to_string(c.line));
    EXPECT_EQ(CodingWithChangeReverted(Diff(c.oldCoding, c.newCoding), c.line).value_or(""), c.reverted);
  }
}

TEST(CodingDiff, RevertingEveryChangeOneByOneGivesTheOriginalByteForByte) {
  const std::pair<std::string, std::string> pairs[] = {
      {"3d0f0340078002", "C2F0FF40078003"},
      {"3D0F0340078002ab", "3D0F0340078002"},
      {"3D0F0340078002", "3D0F03400780021122334"},
      {"3d0f03400780021", "3d0f0340078002Ab"},
      {"3D0F0340078002ab", "3D0F0340078002E"},
      {"0019", "8388611"},
      {"123", "-1"},
  };
  for (const auto& [original, changed] : pairs) {
    SCOPED_TRACE(original + " -> " + changed);
    std::string coding = changed;
    for (int step = 0; coding != original && step < 64; ++step) {
      const CodingDiff diff = Diff(original, coding);
      ASSERT_GT(ChangedBitCount(diff) + diff.bytes.size(), 0u) << coding;
      // From the last change, so that byte places before it stay where they are.
      coding = *CodingWithChangeReverted(diff, diff.changes.size() + diff.bytes.size() - 1);
    }
    EXPECT_EQ(coding, original);
  }
}

}  // namespace
}  // namespace tarvo
