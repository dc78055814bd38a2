/*
 * Checks the conversion of text to a 32-bit signed integer, in its throwing form StrToInt and its
 * optional form TryStrToInt. Both must refuse the same texts, and the exception must carry exactly
 * what NotAnIntegerMessage builds.
 */
#include "coding/integer_conversion.h"

#include <gtest/gtest.h>

#include "coding/errors.h"
#include "texts/texts.h"

namespace tarvo {
namespace {

TEST(IntegerConversion, AcceptsThePlatformForms) {
  // Leading blanks, a sign and a "$" for hex may come in that order: "-$10" is -16, while "$-1" is
  // refused below. Hex may fill all 32 bits, so "$FFFFFFFF" is -1.
  struct Case {
    std::string_view text;
    std::int32_t expected;
  } cases[] = {
      {"0", 0},
      {"255", 255},
      {"  42", 42},
      {"+7", 7},
      {"-1", -1},
      {"00012", 12},
      {"$3d", 61},
      {"$3D", 61},
      {"$1f", 31},
      {"-$10", -16},
      {"2147483647", 2147483647},
      {"-2147483648", INT32_MIN},
      {"$FFFFFFFF", -1},
      {"$000000001", 1},
      {"$0a", 10},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(StrToInt(c.text), c.expected);
  }
}

TEST(IntegerConversion, RefusesEverythingElseWithThePlatformMessage) {
  for (std::string_view bad : {"", " ", "+", "$", "$$3d", "$x", "x", "12x", "3 ", "5 ", "0A", "$zz", "1.0",
                               "2147483648", "-2147483649", "$100000000", "\t1", "$-1", "0x10"}) {
    SCOPED_TRACE(bad);
    try {
      StrToInt(bad);
      ADD_FAILURE() << "accepted";
    } catch (const ConversionError& e) {
      EXPECT_EQ(std::string(e.what()), NotAnIntegerMessage(bad));
    }
    // The optional form reports the same refusal as an empty result.
    EXPECT_FALSE(TryStrToInt(bad).has_value());
  }
}

// The message is the platform's, worded in the edition in force; a "%s" in the text it quotes stays as typed.
TEST(IntegerConversion, TheMessageSpeaksTheEditionsLanguage) {
  // Copied before the switch, so the last line can restore it.
  const std::string defaultEdition(CurrentEdition().name);
  SelectEdition("en");
  EXPECT_EQ(NotAnIntegerMessage("12x"), "'12x' is not a valid integer value");
  EXPECT_EQ(NotAnIntegerMessage("%s"), "'%s' is not a valid integer value");
  SelectEdition("cs");
  EXPECT_EQ(NotAnIntegerMessage("12x"), "'12x' neni platne cele cislo");
  SelectEdition(defaultEdition);
}

}  // namespace
}  // namespace tarvo
