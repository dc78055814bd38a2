// Texts between the core and the Windows API: the command line in UTF-8 exactly, and the core's code
// pages as Windows' own conversion has them.
#include "win/text_conversion.h"

#include <gtest/gtest.h>
#include <windows.h>

#include <string>

namespace tarvo::win {
namespace {

TEST(WideText, Utf8AndUtf16KeepEveryCharacter) {
  for (const std::wstring& text :
       {std::wstring(L"P\u0159evodovka"), std::wstring(L"Tarvo D\u00EDlna \U0001F697"), std::wstring(L"")}) {
    const std::string utf8 = Utf8FromWide(text);
    EXPECT_EQ(WideFromUtf8(utf8), text);
  }
  EXPECT_EQ(Utf8FromWide(L"P\u0159evodovka"), "P\xC5\x99\x65vodovka");
}

TEST(WideText, TheCoreCodePageOfAWindowsCodePage) {
  EXPECT_EQ(CoreCodePage(1250), CodePage::Windows1250);
  EXPECT_EQ(CoreCodePage(1252), CodePage::Windows1252);
  EXPECT_EQ(CoreCodePage(CP_UTF8), CodePage::Utf8);
  EXPECT_EQ(CoreCodePage(1251), std::nullopt);
  EXPECT_EQ(CoreCodePage(932), std::nullopt);
}

// Windows' conversion without best fit: "?" for what the code page has not.
std::string WindowsConversion(UINT codePage, std::wstring_view text) {
  if (codePage == CP_UTF8) return Utf8FromWide(text);  // UTF-8 takes neither the flag nor a default
  const int size = static_cast<int>(text.size());
  const int length =
      WideCharToMultiByte(codePage, WC_NO_BEST_FIT_CHARS, text.data(), size, nullptr, 0, "?", nullptr);
  std::string out(static_cast<std::size_t>(length), '\0');
  WideCharToMultiByte(codePage, WC_NO_BEST_FIT_CHARS, text.data(), size, out.data(), length, "?", nullptr);
  return out;
}

// Every character of the basic plane goes into from-lch.txt as Windows itself would write it.
TEST(WideText, TheCoreCodePagesWriteWhatWindowsWrites) {
  for (const UINT windowsCodePage : {1250u, 1252u}) {
    const CodePage codePage = *CoreCodePage(windowsCodePage);
    int differences = 0;
    for (unsigned c = 1; c <= 0xFFFF && differences < 5; ++c) {
      if (c >= 0xD800 && c <= 0xDFFF) continue;  // a surrogate alone is no character
      const std::wstring text(1, static_cast<wchar_t>(c));
      const std::string expected = WindowsConversion(windowsCodePage, text);
      const std::string core = Utf8ToCodePage(Utf8FromWide(text), codePage);
      if (core != expected) {
        ++differences;
        ADD_FAILURE() << "code page " << windowsCodePage << ", U+" << std::hex << static_cast<unsigned>(c)
                      << ": Windows " << expected << ", the core " << core;
      }
    }
  }
}

// The system's ANSI code page, where the core has it: the hand-over file holds what Windows would write.
// (Wine takes it from LC_ALL or LANG: cs_CZ gives 1250.)
TEST(WideText, TheSystemsAnsiCodePage) {
  const UINT ansi = GetACP();
  const auto codePage = CoreCodePage(ansi);
  if (!codePage) GTEST_SKIP() << "no table for the system's code page " << ansi;
  const std::wstring text = L"P\u0159evodovka S\u00F8ren \u20AC";
  EXPECT_EQ(Utf8ToCodePage(Utf8FromWide(text), *codePage), WindowsConversion(CP_ACP, text)) << ansi;
}

}  // namespace
}  // namespace tarvo::win
