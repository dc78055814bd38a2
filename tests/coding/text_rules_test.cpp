/*
 * Checks the string helpers for codings: cutting, deleting and inserting by position, counting
 * bytes, and converting numbers to binary or hex digits. Positions count from 1, and arguments
 * outside the text are clamped or ignored.
 */
#include "coding/text_rules.h"

#include <gtest/gtest.h>

namespace tarvo {
namespace {

TEST(TextRules, CopyClampsAtBothEnds) {
  struct Case {
    std::string_view text;
    // A position below 1 acts as 1 without shortening the count: -1 with count 2 still yields
    // "3D".
    long long pos, count;
    std::string_view expected;
  } cases[] = {
      {"3D0F", 1, 2, "3D"},  {"3D0F", 3, 2, "0F"}, {"3D0F", 4, 2, "F"},  {"3D0F", 5, 2, ""},
      {"3D0F", 0, 2, "3D"},  {"3D0F", -1, 2, "3D"}, {"", 1, 2, ""},      {"3D0F", 2, 0, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.text) + " @" + std::to_string(c.pos));
    EXPECT_EQ(Copy(c.text, c.pos, c.count), c.expected);
  }
}

TEST(TextRules, DeleteAndInsertFollowTheSpliceRules) {
  std::string text = "3D0F0340078002";
  DeleteText(text, 19, 2);  // beyond the end: nothing
  // Position 19 lies past the 14 characters, so the insertion appends.
  InsertText(text, "3F", 19);
  EXPECT_EQ(text, "3D0F03400780023F");

  text = "3D0F03400780021";
  DeleteText(text, 15, 2);  // the last character alone
  InsertText(text, "5A", 15);
  EXPECT_EQ(text, "3D0F03400780025A");

  text = "3D0F";
  DeleteText(text, 0, 2);  // below 1: nothing deleted, inserted at the start
  InsertText(text, "AA", 0);
  EXPECT_EQ(text, "AA3D0F");
}

TEST(TextRules, LongShortAndByteCount) {
  EXPECT_TRUE(IsLongCoding("3D0F0340078002"));
  EXPECT_FALSE(IsLongCoding("3D0F034007800"));
  EXPECT_FALSE(IsLongCoding(""));
  // Fifteen digits make seven whole bytes; the lone last digit is not counted.
  EXPECT_EQ(ByteCountOf("3D0F03400780021"), 7);
  EXPECT_EQ(ByteCountOf(std::string(60, '0')), 30);
  // 512 digits would be 256 bytes, yet the expected count is 0, as when only the low eight bits
  // are kept.
  EXPECT_EQ(ByteCountOf(std::string(512, '0')), 0);
  EXPECT_EQ(ByteCountOf(std::string(513, '0')), 0);
}

TEST(TextRules, BinaryConversions) {
  EXPECT_EQ(ByteToBinary(61), "00111101");
  EXPECT_EQ(ByteToBinary(0), "00000000");
  EXPECT_EQ(ByteToBinary(255), "11111111");
  // Only the low eight bits are written: 256 has none of them set, -1 has them all.
  EXPECT_EQ(ByteToBinary(256), "00000000");
  EXPECT_EQ(ByteToBinary(-1), "11111111");
  EXPECT_EQ(Value24ToBinary(19), "000000000000000000010011");
  // 8388608 is 2 to the power 23, the highest of the 24 places; twice that falls outside them.
  EXPECT_EQ(Value24ToBinary(8388608), "1" + std::string(23, '0'));
  EXPECT_EQ(Value24ToBinary(16777216), std::string(24, '0'));
  EXPECT_EQ(BinaryToValue("00111101"), 61);
  EXPECT_EQ(BinaryToValue("101"), 5);
  EXPECT_EQ(BinaryToValue("2"), 0);
  EXPECT_EQ(BinaryToValue("x"), 0);
  EXPECT_EQ(BinaryToValue(""), 0);
  EXPECT_EQ(BinaryToValue("1" + std::string(24, '0')), 8388608);  // cut to 24 characters
  EXPECT_EQ(BinaryToValue(std::string(24, '1')), 16777215);
}

TEST(TextRules, UpperHexPadsToTwoDigits) {
  EXPECT_EQ(UpperHex(10, 2), "0A");
  EXPECT_EQ(UpperHex(255, 2), "FF");
  // The width is a minimum, so 300 keeps all three digits of 12C.
  EXPECT_EQ(UpperHex(300, 2), "12C");
  EXPECT_EQ(UpperHex(0xFFFFFFFFu, 2), "FFFFFFFF");
  EXPECT_EQ(LowerAscii("3D0F"), "3d0f");
}

}  // namespace
}  // namespace tarvo
