// The check before a hand-over names what is wrong with a coding in the edition's words.
#include "handover/handover_check.h"

#include <gtest/gtest.h>

#include "texts/texts.h"

namespace tarvo {
namespace {

std::string T(TextKey key) {
  return std::string(Text(key));
}

TEST(HandOverCheck, NamesWhatIsWrong) {
  struct Case {
    std::string original, coding;
    std::optional<std::string> problem;
  } cases[] = {
      {"3D0F0340078002", "3D2F0340078003", std::nullopt},
      {"3D0F0340078002", "3D0F03400780021", T(TextKey::SCheckOddLength)},
      // A long coding that lost a digit falls under the long-coding rule's length, and is still one.
      {"3D0F0340078002", "3D0F034007800", T(TextKey::SCheckOddLength)},
      {"3D0F0340078002", "3D0F03400780", T(TextKey::SCheckByteCount) + " 7 -> 6"},
      {"3D0F0340078002", "3D0F03400780Z", T(TextKey::SCheckNotHex) + " 'Z'"},
      {"3D0F0340078002", "", T(TextKey::SCheckByteCount) + " 7 -> 0"},
      {"3D0F034007800", "3D0F034007800", T(TextKey::SCheckOddLength)},
      {"3D0F0340078002", "19", T(TextKey::SCheckByteCount) + " 7 -> 0"},
      {"19", "25", std::nullopt},
      {"19", "2x", T(TextKey::SCheckNotDecimal)},
      {"19", "3D", T(TextKey::SCheckNotDecimal)},
      {"", "", T(TextKey::SCheckNotDecimal)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.original + " -> " + c.coding);
    EXPECT_EQ(HandOverProblem(c.coding, c.original), c.problem);
  }
}

}  // namespace
}  // namespace tarvo
