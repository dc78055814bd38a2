#pragma once
// 8-bit Windows code pages and UTF-8. The core keeps its texts in the edition's code page so that
// positions and lengths count characters; these conversions run only at the edges (display, typing,
// command line, label files). The texts received on the command line stay UTF-8, so that none of
// their characters is lost, and meet a code page only where they are written or shown.

#include <string>
#include <string_view>

namespace tarvo {

// Utf8 is UTF-8 taken as a code page, as Windows counts it (65001): a system may read its text files
// so. No edition keeps its texts in it.
enum class CodePage { Windows1250, Windows1252, Utf8 };

// Every byte maps to one character; bytes the code page leaves undefined map to the code point of
// the same number, so that any byte string survives a round trip.
std::string CodePageToUtf8(std::string_view text, CodePage codePage);

// Characters the code page cannot hold become "?". Invalid UTF-8 bytes are taken as code page bytes.
std::string Utf8ToCodePage(std::string_view text, CodePage codePage);

// The first count characters of a UTF-8 text; a byte that is no UTF-8 counts as one character.
std::string_view Utf8Prefix(std::string_view text, std::size_t count);

// Appends a code point in UTF-8; a surrogate is written as the three bytes of its own value.
void AppendUtf8(std::string& out, char32_t cp);

// True when every character is ASCII: the same text in every code page and in UTF-8.
bool IsAscii(std::string_view text);

// True when text is well-formed UTF-8 and holds at least one character outside ASCII.
bool IsUtf8WithNonAscii(std::string_view text);

// Text of a label file as read from disk: UTF-8 (with or without a byte order mark) is converted to
// the code page, anything else is taken as code page text already.
std::string DecodeLabelFile(std::string_view bytes, CodePage codePage);

}  // namespace tarvo
