/*
 * Converts text between the edition's code page, UTF-8 and UTF-16. UTF-8 is the middle step:
 * ToWide and FromWide each join one conversion of the core's with one of Windows'.
 */
#include "win/text_conversion.h"

#include <windows.h>

#include "texts/texts.h"

namespace tarvo::win {

std::wstring ToWide(std::string_view codePageText) {
  return WideFromUtf8(EditionToUtf8(codePageText));
}

std::string FromWide(std::wstring_view text) {
  return Utf8ToEdition(Utf8FromWide(text));
}

std::wstring WindowText(HWND hwnd) {
  // One more than the reported length leaves room for the terminator; the second resize drops it,
  // along with any surplus when the reported length was too large.
  std::wstring text(static_cast<std::size_t>(GetWindowTextLengthW(hwnd)) + 1, L'\0');
  text.resize(static_cast<std::size_t>(GetWindowTextW(hwnd, text.data(), static_cast<int>(text.size()))));
  return text;
}

std::wstring WideFromUtf8(std::string_view utf8) {
  // The Windows call treats a length of 0 as an error, so empty text is answered here.
  if (utf8.empty()) return {};
  const int length = MultiByteToWideChar(CP_UTF8, 0, utf8.data(), static_cast<int>(utf8.size()), nullptr, 0);
  std::wstring wide(static_cast<std::size_t>(length), L'\0');
  MultiByteToWideChar(CP_UTF8, 0, utf8.data(), static_cast<int>(utf8.size()), wide.data(), length);
  return wide;
}

std::string Utf8FromWide(std::wstring_view text) {
  if (text.empty()) return {};
  // The first call only measures. With an explicit length no terminator is counted, so the string
  // holds exactly the text.
  const int length = WideCharToMultiByte(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), nullptr, 0,
                                         nullptr, nullptr);
  std::string utf8(static_cast<std::size_t>(length), '\0');
  WideCharToMultiByte(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), utf8.data(), length, nullptr,
                      nullptr);
  return utf8;
}

std::optional<CodePage> CoreCodePage(unsigned windowsCodePage) {
  switch (windowsCodePage) {
    case 1250:
      return CodePage::Windows1250;
    case 1252:
      return CodePage::Windows1252;
    case CP_UTF8:
      return CodePage::Utf8;
    default:
      // No default is chosen here; HandOverCodePage, for one, falls back to the edition's.
      return std::nullopt;
  }
}

}  // namespace tarvo::win
