#pragma once
// Texts cross between the core (the edition's code page) and the Windows API (UTF-16) only here,
// through the core's code-page tables.

#include <string>
#include <string_view>

namespace tarvo::win {

std::wstring ToWide(std::string_view codePageText);
std::string FromWide(std::wstring_view text);

}  // namespace tarvo::win
