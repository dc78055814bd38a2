#include "explain/text_search.h"

#include "texts/code_page.h"
#include "texts/texts.h"

namespace tarvo {

namespace {

// The base letters of U+00C0 … U+017F ("_" for what is no accented Latin letter).
constexpr std::string_view kLatinBases =
    "aaaaaa_ceeeeiiii_nooooo_ouuuuy_saaaaaa_ceeeeiiii_nooooo_ouuuuy_y"
    "aaaaaaccccccccddddeeeeeeeeeegggggggghh__iiiiiiiii___jjkk_llllll_"
    "_llnnnnnn___oooooo__rrrrrrsssssssstttt__uuuuuuuuuuuuwwyyyzzzzzz_";

// Letters with no base letter to fold to have a lower case of their own: Æ, Ð and Þ in Latin-1, and Œ.
unsigned LowerOfLetterWithoutBase(unsigned codePoint) {
  switch (codePoint) {
    case 0xC6:
    case 0xD0:
    case 0xDE:
      return codePoint + 0x20;
    case 0x152:
      return 0x153;
    default:
      return codePoint;
  }
}

}  // namespace

std::string FoldForSearch(std::string_view codePageText) {
  const std::string utf8 = CodePageToUtf8(codePageText, CurrentEdition().codePage);
  std::string folded;
  for (std::size_t i = 0; i < utf8.size();) {
    const auto lead = static_cast<unsigned char>(utf8[i]);
    if (lead < 0x80) {
      folded += lead >= 'A' && lead <= 'Z' ? static_cast<char>(lead - 'A' + 'a') : static_cast<char>(lead);
      ++i;
      continue;
    }
    const std::size_t length = lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : 2;
    if (length == 2 && i + 1 < utf8.size()) {
      const unsigned codePoint = ((lead & 0x1Fu) << 6) | (static_cast<unsigned char>(utf8[i + 1]) & 0x3Fu);
      if (codePoint >= 0xC0 && codePoint < 0xC0 + kLatinBases.size() &&
          kLatinBases[codePoint - 0xC0] != '_') {
        folded += kLatinBases[codePoint - 0xC0];
      } else {
        const unsigned lower = LowerOfLetterWithoutBase(codePoint);
        folded += static_cast<char>(0xC0 | (lower >> 6));
        folded += static_cast<char>(0x80 | (lower & 0x3F));
      }
      i += 2;
      continue;
    }
    folded.append(utf8, i, length);
    i += length;
  }
  return folded;
}

std::string FoldForComparison(std::string_view codePageText) {
  std::string folded;
  for (const char c : FoldForSearch(codePageText)) {
    if (c != ' ' && c != '\t') {
      folded += c;
    } else if (!folded.empty() && folded.back() != ' ') {
      folded += ' ';
    }
  }
  if (!folded.empty() && folded.back() == ' ') folded.pop_back();
  return folded;
}

bool SameLabelText(std::string_view a, std::string_view b) { return FoldForComparison(a) == FoldForComparison(b); }

bool TextMatches(std::string_view codePageText, std::string_view query) {
  return FoldForSearch(codePageText).find(FoldForSearch(query)) != std::string::npos;
}

}  // namespace tarvo
