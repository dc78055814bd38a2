/*
 * Converts between UTF-16 bytes in either byte order and UTF-8, one code point at a time. Reading
 * joins a high and a low surrogate into one code point and passes any other unit on by its value;
 * writing splits code points from 0x10000 up into such a pair again. Neither direction reports an
 * error or handles a byte order mark, so the caller strips the mark, remembers the order and
 * passes the same one when converting back.
 */
#include "texts/utf16_text.h"

#include <cstdint>

#include "texts/code_page.h"

namespace tarvo {

namespace {

// The unit must fit in 16 bits, since anything above would be lost in the two casts. For 0x20AC,
// little endian appends AC 20 and big endian 20 AC.
void AppendUnit(std::string& out, std::uint32_t unit, ByteOrder order) {
  const char high = static_cast<char>(unit >> 8), low = static_cast<char>(unit & 0xFF);
  out += order == ByteOrder::LittleEndian ? low : high;
  out += order == ByteOrder::LittleEndian ? high : low;
}

bool IsHighSurrogate(std::uint32_t unit) {
  return unit >= 0xD800 && unit < 0xDC00;
}
bool IsLowSurrogate(std::uint32_t unit) {
  return unit >= 0xDC00 && unit < 0xE000;
}

}  // namespace

std::string Utf16ToUtf8(std::string_view bytes, ByteOrder order) {
  // Reads bytes i and i + 1 without a bounds check, so each caller has to test i + 1 against the
  // size first. The casts to unsigned char keep bytes from 0x80 up from being sign-extended into
  // the upper bits.
  const auto unitAt = [&](std::size_t i) -> std::uint32_t {
    const auto first = static_cast<unsigned char>(bytes[i]),
               second = static_cast<unsigned char>(bytes[i + 1]);
    return order == ByteOrder::LittleEndian ? first | (second << 8) : (first << 8) | second;
  };
  std::string out;
  // Testing i + 1 < size(), rather than i < size() - 1, keeps empty input from wrapping the
  // unsigned size around.
  for (std::size_t i = 0; i + 1 < bytes.size(); i += 2) {
    const std::uint32_t unit = unitAt(i);
    // The i + 3 test makes sure that a whole second unit is there before unitAt reads it; a high
    // surrogate at the very end goes to the else branch.
    if (IsHighSurrogate(unit) && i + 3 < bytes.size() && IsLowSurrogate(unitAt(i + 2))) {
      // Each surrogate carries ten bits: D83D DE00 gives 0x10000 + (0x3D << 10) + 0x200 = 0x1F600.
      // The extra step of 2 below skips the low surrogate, which would otherwise be written a
      // second time on its own.
      AppendUtf8(out, 0x10000 + ((unit - 0xD800) << 10) + (unitAt(i + 2) - 0xDC00));
      i += 2;
    } else {
      AppendUtf8(out, unit);
    }
  }
  return out;
}

std::string Utf8ToUtf16(std::string_view text, ByteOrder order) {
  std::string out;
  for (std::size_t i = 0; i < text.size();) {
    const auto lead = static_cast<unsigned char>(text[i]);
    // The lead byte alone gives the sequence length, and the bytes after it are not checked, which
    // is why the input has to be well formed apart from lone surrogates.
    const std::size_t length = lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
    // The shift leaves just the payload bits of the lead byte: mask 0x1F for two bytes, 0x0F for
    // three, 0x07 for four. E2 82 AC thus starts with 2 and grows by six bits a byte to 0x20AC.
    std::uint32_t c = length == 1 ? lead : lead & (0x7F >> length);
    // The size test stops a sequence cut off at the end of the text from being read past it;
    // adding the full length to i then simply ends the loop.
    for (std::size_t k = 1; k < length && i + k < text.size(); ++k)
      c = (c << 6) | (static_cast<unsigned char>(text[i + k]) & 0x3F);
    i += length;
    if (c >= 0x10000) {
      AppendUnit(out, 0xD800 + ((c - 0x10000) >> 10), order);
      AppendUnit(out, 0xDC00 + ((c - 0x10000) & 0x3FF), order);
    } else {
      // A lone surrogate, held in UTF-8 as three bytes, is below 0x10000 and comes out here as the
      // one unit it was: ED A0 80 becomes D800 again.
      AppendUnit(out, c, order);
    }
  }
  return out;
}

}  // namespace tarvo
