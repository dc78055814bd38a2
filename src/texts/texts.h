#pragma once
// The text table: every text the program shows comes from here. Both editions (language and code
// page) are in the program; the one built as the default is in force unless start-up selects the
// other, before anything is shown.

#include <initializer_list>
#include <string>
#include <string_view>

#include "texts/code_page.h"
#include "texts/text_key.h"
#include "texts/text_table.h"

namespace tarvo {

struct Edition {
  std::string_view name;  // "cs", "en"
  CodePage codePage;      // code page of the texts, the label files and the hand-over file
  char listSeparator;     // between the fields of the coding log, as the edition's spreadsheets expect
  TextTable texts;
};

const Edition& CzechEdition();
const Edition& EnglishEdition();

// The edition in force.
const Edition& CurrentEdition();
// Puts the edition of that name ("cs", "en", either case) in force; false for an unknown name.
bool SelectEdition(std::string_view name);

// The text under key, in the edition's code page.
inline std::string_view Text(TextKey key) { return CurrentEdition().texts[static_cast<std::size_t>(key)]; }

// A text of the edition's code page in UTF-8, and back: a character the code page has not becomes "?".
inline std::string EditionToUtf8(std::string_view codePageText) {
  return CodePageToUtf8(codePageText, CurrentEdition().codePage);
}
inline std::string Utf8ToEdition(std::string_view utf8) {
  return Utf8ToCodePage(utf8, CurrentEdition().codePage);
}

// The text with each "%d" in turn replaced by the next number.
inline std::string WithNumbers(std::string_view text, std::initializer_list<long long> numbers) {
  std::string filled(text);
  std::size_t at = 0;
  for (const long long number : numbers) {
    at = filled.find("%d", at);
    if (at == std::string::npos) break;
    const std::string digits = std::to_string(number);
    filled.replace(at, 2, digits);
    at += digits.size();
  }
  return filled;
}

// Which of a counted word's three forms goes with n: Czech has one for 1, one for 2 to 4 and one for
// the rest (1 zmena, 3 zmeny, 5 zmen); each edition writes all three.
inline TextKey PluralForm(long long n, TextKey one, TextKey few, TextKey many) {
  return n == 1 ? one : n >= 2 && n <= 4 ? few : many;
}

// The Function caption of bit k (0 … 7): SFunction1 … SFunction8.
inline std::string_view FunctionCaption(int bit) {
  return Text(static_cast<TextKey>(static_cast<std::size_t>(TextKey::SFunction1) + static_cast<std::size_t>(bit)));
}

}  // namespace tarvo
