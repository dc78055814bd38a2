#pragma once
// Finding a label text by a word of it: case and accents do not matter, so "svetla" finds "Světla"
// whether the label file was written in UTF-8 or in the edition's code page.

#include <string>
#include <string_view>

namespace tarvo {

// The text (in the edition's code page) lower-cased, with the accents of Latin letters taken off.
std::string FoldForSearch(std::string_view codePageText);

// The text folded for comparing one label text with another: FoldForSearch, and every run of blanks
// (spaces, tabs) one space, none before or after.
std::string FoldForComparison(std::string_view codePageText);

// True when two label texts differ only in case, accents and blanks: a recipe's text and a label's.
bool SameLabelText(std::string_view a, std::string_view b);

// True when the folded text holds the folded query.
bool TextMatches(std::string_view codePageText, std::string_view query);

}  // namespace tarvo
