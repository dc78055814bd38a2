#include "coding/byte_writing.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace tarvo {
namespace {

TEST(ByteWriting, OnlyTheDigitsThatChangeAreRewrittenInTheCaseAroundThem) {
  struct Case {
    std::string_view coding;
    std::size_t byte;
    std::uint8_t value;
    std::string_view written;
  } cases[] = {
      {"3d0f0340078002", 0, 0x1D, "1d0f0340078002"},  // the other digit stays as written
      {"3D0F0340078002", 0, 0x1D, "1D0F0340078002"},
      {"3d0f0340078002", 0, 0x3E, "3e0f0340078002"},  // a letter replacing a letter keeps its case
      {"3D0f0340078002", 1, 0x0A, "3D0a0340078002"},  // the case of the pair's other digit …
      {"3d0F0340078002", 2, 0xAB, "3d0FAB40078002"},  // … else of the coding's other letters (not all lower)
      {"3d0f0340078002", 2, 0xAB, "3d0fab40078002"},  // (all lower)
      {"00000000000000", 3, 0xCA, "000000CA000000"},  // no letter anywhere: upper case
      {"aB000000000000", 0, 0xCD, "cD000000000000"},  // both change: each keeps its own case
      {"3d0f0340078002", 1, 0xAF, "3daf0340078002"},  // the other digit a letter that stays
      {"Ad0f0340078002", 0, 0xBd, "bd0f0340078002"},
      {"3d0f0340078002", 6, 0x02, "3d0f0340078002"},  // the same value: nothing
      {"3d0f03400780021", 7, 0x1f, "3d0f0340078002" "1f"},  // a lone last digit is the high digit
      {"3d0f03400780021", 7, 0xA0, "3d0f0340078002" "a0"},
      {"3d0f0340078002", 7, 0x0c, "3d0f0340078002" "0c"},   // appended after the whole pairs
      {"3dZZ0340078002", 1, 0x0F, "3d0f0340078002"},        // no hexadecimal digit: rewritten
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.coding) + " byte " + std::to_string(c.byte));
    EXPECT_EQ(WithByteValue(c.coding, c.byte, c.value), c.written);
  }
}

TEST(ByteWriting, ABytePastTheNextIsNoPlaceOfTheCoding) {
  EXPECT_THROW(WithByteValue("3D0F0340078002", 8, 0), std::out_of_range);
  EXPECT_THROW(WithByteValue("3D0F03400780021", 8, 0), std::out_of_range);
}

}  // namespace
}  // namespace tarvo
