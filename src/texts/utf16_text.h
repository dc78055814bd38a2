#pragma once
// Text files saved as UTF-16 ("Unicode" in Notepad): their bytes, after the byte order mark, turned
// into UTF-8 and back. Every sequence of 16-bit units survives the round trip: a surrogate without
// its partner is written as the three bytes of its own value, as for any other unit.

#include <string>
#include <string_view>

namespace tarvo {

enum class ByteOrder { LittleEndian, BigEndian };

// An odd last byte is no unit and is left out.
std::string Utf16ToUtf8(std::string_view bytes, ByteOrder order);
// The reverse, for text made by Utf16ToUtf8 and ASCII added to it.
std::string Utf8ToUtf16(std::string_view text, ByteOrder order);

}  // namespace tarvo
