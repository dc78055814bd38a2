// Finding texts by words without regard to case and accents, and the overview's place queries.
#include "explain/text_search.h"

#include <gtest/gtest.h>

#include "explain/place_query.h"
#include "texts/texts.h"

namespace tarvo {
namespace {

TEST(TextSearch, LettersMatchAcrossCaseInTheEnglishCodePage) {
  const std::string previous(CurrentEdition().name);
  SelectEdition("en");  // windows-1252
  struct Case {
    const char* text;
    const char* query;
    bool found;
  } cases[] = {
      {"\x8C"
       "uvre",
       "\x9C"
       "uvre",
       true},  // Œ / œ
      {"\x9C"
       "uvre",
       "\x8C", true},
      {"\x8A"
       "koda",
       "\x9A"
       "koda",
       true},  // Š / š
      {"\x8E"
       "ilina",
       "\x9E", true},          // Ž / ž
      {"\x9F", "\xFF", true},  // Ÿ / ÿ
      {"\xC6"
       "ther",
       "\xE6", true},  // Æ / æ
      {"\xD0"
       "ata",
       "\xF0", true},  // Ð / ð
      {"\xDE"
       "orn",
       "\xFE"
       "orn",
       true},  // Þ / þ
      {"\xC9"
       "clairage",
       "eclairage", true},  // accents fold as before
      {"\xC6"
       "ther",
       "aether", false},  // Æ is a letter of its own
      {"\xD0"
       "ata",
       "data", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.text) + " / " + c.query);
    EXPECT_EQ(TextMatches(c.text, c.query), c.found);
  }
  SelectEdition(previous);
}

TEST(PlaceQuery, ByteAndBitWithAnyBlanks) {
  struct Case {
    const char* query;
    std::optional<int> byte, bit;
  } cases[] = {
      {"byte 3", 3, std::nullopt},
      {"byte  3", 3, std::nullopt},
      {"  Bajt   12 ", 12, std::nullopt},
      {"3.5", 3, 5},
      {" 3.5 ", 3, 5},
      {"byte3", std::nullopt, std::nullopt},  // a word search: "byte" must stand alone
      {"byte 3x", std::nullopt, std::nullopt},
      {"byte ", std::nullopt, std::nullopt},
      {"3.", std::nullopt, std::nullopt},
      {"byte 1000", std::nullopt, std::nullopt},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.query);
    const auto place = ParsePlaceQuery(c.query);
    ASSERT_EQ(place.has_value(), c.byte.has_value());
    if (!place) continue;
    EXPECT_EQ(place->byte, *c.byte);
    EXPECT_EQ(place->bit, c.bit);
  }
}

}  // namespace
}  // namespace tarvo
