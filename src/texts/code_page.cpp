/*
 * Converts text between the 8-bit code pages and UTF-8 with one table of 128 code points for each
 * code page; bytes below 0x80 mean the same everywhere and are copied in runs. Decoding indexes
 * the table by byte, encoding searches it for the code point. UTF-8 is read through NextUtf8,
 * which moves the index only on success, so each caller decides what a malformed byte becomes and
 * must step past it itself. Nothing here keeps state between calls.
 */
#include "texts/code_page.h"

#include <array>
#include <cstdint>
#include <cstring>
#include <optional>

namespace tarvo {

namespace {

using HighHalf = std::array<char16_t, 128>;  // code points of the bytes 0x80 … 0xFF

// The index is the byte less 0x80. No code point stands twice, so the search in CodePageByte leads
// back to the byte it came from.
constexpr HighHalf kWindows1250 = {
    0x20AC, 0x0081, 0x201A, 0x0083, 0x201E, 0x2026, 0x2020, 0x2021,
    0x0088, 0x2030, 0x0160, 0x2039, 0x015A, 0x0164, 0x017D, 0x0179,
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0x0098, 0x2122, 0x0161, 0x203A, 0x015B, 0x0165, 0x017E, 0x017A,
    0x00A0, 0x02C7, 0x02D8, 0x0141, 0x00A4, 0x0104, 0x00A6, 0x00A7,
    0x00A8, 0x00A9, 0x015E, 0x00AB, 0x00AC, 0x00AD, 0x00AE, 0x017B,
    0x00B0, 0x00B1, 0x02DB, 0x0142, 0x00B4, 0x00B5, 0x00B6, 0x00B7,
    0x00B8, 0x0105, 0x015F, 0x00BB, 0x013D, 0x02DD, 0x013E, 0x017C,
    0x0154, 0x00C1, 0x00C2, 0x0102, 0x00C4, 0x0139, 0x0106, 0x00C7,
    0x010C, 0x00C9, 0x0118, 0x00CB, 0x011A, 0x00CD, 0x00CE, 0x010E,
    0x0110, 0x0143, 0x0147, 0x00D3, 0x00D4, 0x0150, 0x00D6, 0x00D7,
    0x0158, 0x016E, 0x00DA, 0x0170, 0x00DC, 0x00DD, 0x0162, 0x00DF,
    0x0155, 0x00E1, 0x00E2, 0x0103, 0x00E4, 0x013A, 0x0107, 0x00E7,
    0x010D, 0x00E9, 0x0119, 0x00EB, 0x011B, 0x00ED, 0x00EE, 0x010F,
    0x0111, 0x0144, 0x0148, 0x00F3, 0x00F4, 0x0151, 0x00F6, 0x00F7,
    0x0159, 0x016F, 0x00FA, 0x0171, 0x00FC, 0x00FD, 0x0163, 0x02D9,
};

constexpr HighHalf kWindows1252 = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
    0x00A0, 0x00A1, 0x00A2, 0x00A3, 0x00A4, 0x00A5, 0x00A6, 0x00A7,
    0x00A8, 0x00A9, 0x00AA, 0x00AB, 0x00AC, 0x00AD, 0x00AE, 0x00AF,
    0x00B0, 0x00B1, 0x00B2, 0x00B3, 0x00B4, 0x00B5, 0x00B6, 0x00B7,
    0x00B8, 0x00B9, 0x00BA, 0x00BB, 0x00BC, 0x00BD, 0x00BE, 0x00BF,
    0x00C0, 0x00C1, 0x00C2, 0x00C3, 0x00C4, 0x00C5, 0x00C6, 0x00C7,
    0x00C8, 0x00C9, 0x00CA, 0x00CB, 0x00CC, 0x00CD, 0x00CE, 0x00CF,
    0x00D0, 0x00D1, 0x00D2, 0x00D3, 0x00D4, 0x00D5, 0x00D6, 0x00D7,
    0x00D8, 0x00D9, 0x00DA, 0x00DB, 0x00DC, 0x00DD, 0x00DE, 0x00DF,
    0x00E0, 0x00E1, 0x00E2, 0x00E3, 0x00E4, 0x00E5, 0x00E6, 0x00E7,
    0x00E8, 0x00E9, 0x00EA, 0x00EB, 0x00EC, 0x00ED, 0x00EE, 0x00EF,
    0x00F0, 0x00F1, 0x00F2, 0x00F3, 0x00F4, 0x00F5, 0x00F6, 0x00F7,
    0x00F8, 0x00F9, 0x00FA, 0x00FB, 0x00FC, 0x00FD, 0x00FE, 0x00FF,
};

// Anything but Windows1250 gets the 1252 table, so both converters return early for Utf8 before
// they ask.
const HighHalf& HighHalfOf(CodePage codePage) {
  return codePage == CodePage::Windows1250 ? kWindows1250 : kWindows1252;
}

// Decodes one well-formed UTF-8 sequence at text[i]; advances i. Rejects overlong forms and surrogates.
std::optional<char32_t> NextUtf8(std::string_view text, std::size_t& i) {
  // Needs i < text.size(). On every failure i stays where it was.
  const auto lead = static_cast<unsigned char>(text[i]);
  int extra = 0;
  char32_t cp = 0;
  if (lead < 0x80) {
    ++i;
    return lead;
  } else if ((lead & 0xE0) == 0xC0) {
    extra = 1;
    cp = lead & 0x1F;
  } else if ((lead & 0xF0) == 0xE0) {
    extra = 2;
    cp = lead & 0x0F;
  } else if ((lead & 0xF8) == 0xF0) {
    extra = 3;
    cp = lead & 0x07;
  } else {
    return std::nullopt;
  }
  // Since i is inside the text, the subtraction cannot wrap. With E2 82 at the very end, two bytes
  // are left and extra is 2, so the cut-off sequence is refused before the loop reads beyond it.
  if (text.size() - i <= static_cast<std::size_t>(extra)) return std::nullopt;
  for (int k = 1; k <= extra; ++k) {
    const auto c = static_cast<unsigned char>(text[i + static_cast<std::size_t>(k)]);
    if ((c & 0xC0) != 0x80) return std::nullopt;
    cp = (cp << 6) | (c & 0x3F);
  }
  // The least code point that needs that many extra bytes: C0 80 decodes to 0, below 0x80, and is
  // refused as overlong.
  static constexpr char32_t kMinimum[] = {0, 0x80, 0x800, 0x10000};
  if (cp < kMinimum[extra] || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return std::nullopt;
  i += static_cast<std::size_t>(extra) + 1;
  return cp;
}

// A code point above 0xFFFF matches no 16-bit entry and so ends as "?".
char CodePageByte(char32_t cp, const HighHalf& high) {
  if (cp < 0x80) return static_cast<char>(cp);
  for (std::size_t b = 0; b < high.size(); ++b)
    if (high[b] == cp) return static_cast<char>(0x80 + b);
  return '?';
}

// Where the run of ASCII characters from `from` ends: they are the same in every code page and are
// copied whole (a log of many megabytes is mostly such runs).
std::size_t AsciiRunEnd(std::string_view text, std::size_t from) {
  constexpr std::uint64_t kHighBits = 0x8080808080808080u;
  // The word is copied out because the text may start at any alignment; the mask is the same for
  // every byte, so byte order does not matter.
  for (std::uint64_t word; from + sizeof word <= text.size(); from += sizeof word) {  // eight at a time
    std::memcpy(&word, text.data() + from, sizeof word);
    // The word holds a non-ASCII byte somewhere; the byte loop below finds which, and also takes
    // the last bytes that fill no word.
    if (word & kHighBits) break;
  }
  while (from < text.size() && static_cast<unsigned char>(text[from]) < 0x80) ++from;
  return from;
}

}  // namespace

// 0x20AC takes the three-byte branch: 0xE0 | 2, 0x80 | 0x02, 0x80 | 0x2C, giving E2 82 AC.
void AppendUtf8(std::string& out, char32_t cp) {
  if (cp < 0x80) {
    out += static_cast<char>(cp);
  } else if (cp < 0x800) {
    out += static_cast<char>(0xC0 | (cp >> 6));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  } else if (cp < 0x10000) {
    out += static_cast<char>(0xE0 | (cp >> 12));
    out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (cp >> 18));
    out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  }
}

std::string CodePageToUtf8(std::string_view text, CodePage codePage) {
  if (codePage == CodePage::Utf8) return std::string(text);
  const HighHalf& high = HighHalfOf(codePage);
  std::string out;
  out.reserve(text.size());
  for (std::size_t i = 0; i < text.size(); ++i) {
    const std::size_t end = AsciiRunEnd(text, i);
    out.append(text, i, end - i);
    // The run may reach the end of the text, where there is no byte left to look up. Otherwise
    // text[i] is at least 0x80, which keeps the table index from 0 to 127, and the loop's ++i
    // steps past it.
    if ((i = end) == text.size()) break;
    AppendUtf8(out, high[static_cast<unsigned char>(text[i]) - 0x80]);
  }
  return out;
}

std::string Utf8ToCodePage(std::string_view text, CodePage codePage) {
  if (codePage == CodePage::Utf8) return std::string(text);
  const HighHalf& high = HighHalfOf(codePage);
  std::string out;
  out.reserve(text.size());
  // No step in the loop header: the run, NextUtf8 or the fallback's i++ moves i.
  for (std::size_t i = 0; i < text.size();) {
    const std::size_t end = AsciiRunEnd(text, i);
    out.append(text, i, end - i);
    if ((i = end) == text.size()) break;
    // After a failure one byte is copied as it is and decoding resumes at the next: E2 41 gives
    // E2, then "A".
    if (auto cp = NextUtf8(text, i))
      out += CodePageByte(*cp, high);
    else
      out += text[i++];
  }
  return out;
}

// The cut never splits a well-formed character: for 61 C3 A9 62 and a count of 2, end is 3. A
// count beyond the text gives all of it.
std::string_view Utf8Prefix(std::string_view text, std::size_t count) {
  std::size_t end = 0;
  for (std::size_t taken = 0; taken < count && end < text.size(); ++taken)
    if (!NextUtf8(text, end)) ++end;
  return text.substr(0, end);
}

bool IsAscii(std::string_view text) { return AsciiRunEnd(text, 0) == text.size(); }

// Stops at the first malformed byte; empty text gives false.
bool IsUtf8WithNonAscii(std::string_view text) {
  bool nonAscii = false;
  for (std::size_t i = 0; i < text.size();) {
    auto cp = NextUtf8(text, i);
    if (!cp) return false;
    nonAscii = nonAscii || *cp >= 0x80;
  }
  return nonAscii;
}

std::string DecodeLabelFile(std::string_view bytes, CodePage codePage) {
  constexpr std::string_view kBom = "\xEF\xBB\xBF";
  // Must come before the next test: the mark is itself well-formed non-ASCII UTF-8 and would be
  // converted along with the text, to a leading "?" in an 8-bit code page.
  if (bytes.substr(0, 3) == kBom) return Utf8ToCodePage(bytes.substr(3), codePage);
  if (IsUtf8WithNonAscii(bytes)) return Utf8ToCodePage(bytes, codePage);
  return std::string(bytes);
}

}  // namespace tarvo
