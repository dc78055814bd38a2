/*
 * Converts between the edition's code page and UTF-16 by way of UTF-8. Both directions ask
 * CurrentEdition for the code page at each call and keep nothing between calls.
 */
#include "win/wide_text.h"

#include <windows.h>

#include "texts/code_page.h"
#include "texts/texts.h"

namespace tarvo::win {

std::wstring ToWide(std::string_view codePageText) {
  const std::string utf8 = CodePageToUtf8(codePageText, CurrentEdition().codePage);
  if (utf8.empty()) return {};
  // The first call measures and the second fills. The length excludes a terminating zero, which
  // std::wstring keeps by itself.
  const int length = MultiByteToWideChar(CP_UTF8, 0, utf8.data(), static_cast<int>(utf8.size()), nullptr, 0);
  std::wstring wide(static_cast<std::size_t>(length), L'\0');
  MultiByteToWideChar(CP_UTF8, 0, utf8.data(), static_cast<int>(utf8.size()), wide.data(), length);
  return wide;
}

std::string FromWide(std::wstring_view text) {
  if (text.empty()) return {};
  const int length =
      WideCharToMultiByte(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), nullptr, 0, nullptr, nullptr);
  std::string utf8(static_cast<std::size_t>(length), '\0');
  WideCharToMultiByte(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), utf8.data(), length, nullptr, nullptr);
  return Utf8ToCodePage(utf8, CurrentEdition().codePage);
}

}  // namespace tarvo::win
