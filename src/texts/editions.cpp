// The two editions in one program: the one built as the default, or the one the settings ask for.
#include <string>

#include "texts/texts.h"

#ifndef TARVO_DEFAULT_EDITION
#define TARVO_DEFAULT_EDITION "cs"
#endif

namespace tarvo {

namespace {

const Edition* FindEdition(std::string_view name) {
  std::string lower(name);
  for (char& c : lower)
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  for (const Edition* edition : {&CzechEdition(), &EnglishEdition()})
    if (edition->name == lower) return edition;
  return nullptr;
}

const Edition*& Current() {
  static const Edition* current = FindEdition(TARVO_DEFAULT_EDITION);
  return current;
}

}  // namespace

const Edition& CurrentEdition() { return *Current(); }

bool SelectEdition(std::string_view name) {
  const Edition* edition = FindEdition(name);
  if (edition) Current() = edition;
  return edition != nullptr;
}

}  // namespace tarvo
