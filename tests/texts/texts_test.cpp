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
