#include "texts/texts.h"

#include <gtest/gtest.h>

#include "texts/code_page.h"

namespace tarvo {
namespace {

TEST(TextTable, EveryEntryIsWorded) {
  for (std::size_t i = 0; i < kTextCount; ++i) {
    SCOPED_TRACE(i);
    EXPECT_FALSE(CurrentEdition().texts[i].empty());
  }
}

TEST(TextTable, StatusTextsKeepTheirLeadingBlank) {
  for (TextKey key : {TextKey::SNotLongCoding, TextKey::SStartHint, TextKey::SFromDiagTool, TextKey::SXplError,
                      TextKey::SSxpErrorAtLine, TextKey::SUseShortDigits, TextKey::SCodingFieldHint}) {
    EXPECT_EQ(Text(key).front(), ' ');
  }
  if (CurrentEdition().name == "cs") {
    EXPECT_EQ(Text(TextKey::SNotLongCoding), " Toto kodovani neni dlouhe");
    EXPECT_EQ(Text(TextKey::SCopyButton), "&Kopiruj novy kod");
    EXPECT_EQ(FunctionCaption(7), "Funkce");
  }
}

TEST(CodePages, EveryByteSurvivesTheRoundTrip) {
  for (CodePage cp : {CodePage::Windows1250, CodePage::Windows1252}) {
    for (int b = 0; b < 256; ++b) {
      const std::string byte(1, static_cast<char>(b));
      ASSERT_EQ(Utf8ToCodePage(CodePageToUtf8(byte, cp), cp), byte) << b;
    }
  }
}

TEST(CodePages, CzechLettersMapBothWays) {
  const std::string utf8 = "P\xC5\x99\xC3\xAD\x64\xC3\xA1vn\xC3\xA9 sv\xC4\x9Btlo";  // Přídavné světlo
  const std::string cp1250 = Utf8ToCodePage(utf8, CodePage::Windows1250);
  EXPECT_EQ(cp1250, "P\xF8\xED\x64\xE1vn\xE9 sv\xEC\x74lo");
  EXPECT_EQ(CodePageToUtf8(cp1250, CodePage::Windows1250), utf8);
  EXPECT_EQ(Utf8ToCodePage("\xE2\x98\x83", CodePage::Windows1250), "?");  // a snowman has no place
}

// Texts received in UTF-8 as they go out into a code page: a character the code page has not is one "?".
TEST(CodePages, ReceivedTextsIntoACodePage) {
  const std::string prevodovka = "P\xC5\x99\x65vodovka";  // Převodovka
  struct Case {
    std::string utf8;
    CodePage codePage;
    std::string expected;
  };
  const Case cases[] = {
      {prevodovka, CodePage::Windows1250, "P\xF8\x65vodovka"},
      {prevodovka, CodePage::Windows1252, "P?evodovka"},
      {prevodovka, CodePage::Utf8, prevodovka},
      {"S\xC3\xB8ren", CodePage::Windows1252, "S\xF8ren"},
      {"S\xC3\xB8ren", CodePage::Windows1250, "S?ren"},
      {"\xE2\x82\xAC 5", CodePage::Windows1250, "\x80 5"},  // the euro sign
      {"a\xF0\x9F\x9A\x97"
       "b",
       CodePage::Windows1252, "a?b"},                   // one "?" for a character beyond UTF-16's plane
      {"\xFF\xC3", CodePage::Windows1252, "\xFF\xC3"},  // no UTF-8: the bytes as they are
      {"\xFF\xC3", CodePage::Utf8, "\xFF\xC3"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.utf8);
    EXPECT_EQ(Utf8ToCodePage(c.utf8, c.codePage), c.expected);
  }
  EXPECT_EQ(CodePageToUtf8(prevodovka, CodePage::Utf8), prevodovka);
}

// The first characters of a received text: a character is whole, whatever its bytes.
TEST(CodePages, Utf8PrefixCountsCharacters) {
  struct Case {
    std::string text;
    std::size_t count;
    std::string expected;
  };
  const Case cases[] = {
      {"ABCDEFGHIJKLMN", 11, "ABCDEFGHIJK"},
      {"P\xC5\x99\x65vodovka automat", 11, "P\xC5\x99\x65vodovka "},
      {"\xF0\x9F\x9A\x97xy", 2, "\xF0\x9F\x9A\x97x"},
      {"\xC5x\xFFyz", 3, "\xC5x\xFF"},  // a byte that is no UTF-8 is one character
      {"\xC5", 1, "\xC5"},              // cut short at the end
      {"ab", 11, "ab"},
      {"ab", 0, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(Utf8Prefix(c.text, c.count), c.expected);
  }
}

TEST(CodePages, LabelFilesAreTakenAsUtf8OnlyWhenTheyAre) {
  EXPECT_EQ(DecodeLabelFile("Sv\xC4\x9Btlo", CodePage::Windows1250), "Sv\xECtlo");
  EXPECT_EQ(DecodeLabelFile("\xEF\xBB\xBFSv\xC4\x9Btlo", CodePage::Windows1250), "Sv\xECtlo");
  EXPECT_EQ(DecodeLabelFile("Sv\xECtlo", CodePage::Windows1250), "Sv\xECtlo");  // already the code page
  EXPECT_EQ(DecodeLabelFile("plain", CodePage::Windows1250), "plain");
  EXPECT_FALSE(IsUtf8WithNonAscii("\xC0\x80"));  // overlong
  EXPECT_FALSE(IsUtf8WithNonAscii("\xED\xA0\x80"));  // surrogate
}

}  // namespace
}  // namespace tarvo
