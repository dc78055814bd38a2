#pragma once
// Texts cross between the core and the Windows API (UTF-16) only here: the edition's code page through
// the core's tables, UTF-8 (the texts received on the command line) as it stands.

#include <windows.h>

#include <optional>
#include <string>
#include <string_view>

#include "texts/code_page.h"

namespace tarvo::win {

std::wstring ToWide(std::string_view codePageText);
std::string FromWide(std::wstring_view text);

std::wstring WideFromUtf8(std::string_view utf8);
// The text a window shows (a field's, a button's caption).
std::wstring WindowText(HWND hwnd);
std::string Utf8FromWide(std::wstring_view text);

// The core's code page for a Windows code page number (GetACP); nothing for one it has no table of.
std::optional<CodePage> CoreCodePage(unsigned windowsCodePage);

}  // namespace tarvo::win
