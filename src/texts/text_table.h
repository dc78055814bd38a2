#pragma once
// An edition's texts are written each beside its key; the table that Text() indexes is built from them
// by the compiler, so the order they are written in cannot put a text under another key.

#include <array>
#include <cstddef>
#include <string_view>

#include "texts/text_key.h"

namespace tarvo {

using TextTable = std::array<std::string_view, kTextCount>;

struct KeyedText {
  TextKey key;
  std::string_view text;
};

// The table in key order. As many texts as keys, none given twice: so every key has its text, and a
// key left out or given twice stops the build.
template <std::size_t N>
consteval TextTable MakeTextTable(const KeyedText (&texts)[N]) {
  static_assert(N == kTextCount, "an edition gives one text for every key");
  TextTable table{};
  std::array<bool, kTextCount> given{};
  for (const KeyedText& entry : texts) {
    const auto index = static_cast<std::size_t>(entry.key);
    if (index >= kTextCount || given[index]) throw "this key is given twice";  // no constant: the build stops
    given[index] = true;
    table[index] = entry.text;
  }
  return table;
}

}  // namespace tarvo
