#pragma once
// Finding a label text by a word of it: case and accents do not matter, so "svetla" finds "Světla"
// whether the label file was written in UTF-8 or in the edition's code page.

#include <string>
#include <string_view>

namespace tarvo {

// The text (in the edition's code page) lower-cased, with the accents of Latin letters taken off.
std::string FoldForSearch(std::string_view codePageText);

// True when the folded text holds the folded query.
bool TextMatches(std::string_view codePageText, std::string_view query);

}  // namespace tarvo
