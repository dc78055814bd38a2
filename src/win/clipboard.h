#pragma once
// Text onto and off the Windows clipboard, which another program may hold open for a moment.

#include <windows.h>

#include <optional>
#include <string>
#include <string_view>

namespace tarvo::win {

// Puts the text on the clipboard as UTF-16 and as 8-bit text, trying again for about half a second
// while another program holds it open, as Windows programs do. False when it stayed taken.
bool PutTextOnClipboard(HWND owner, std::wstring_view wide, std::string_view eightBit);

// The clipboard's text (Windows makes UTF-16 of any text format); nothing when it holds none or stayed
// taken.
std::optional<std::wstring> TextOnClipboard(HWND owner);

}  // namespace tarvo::win
