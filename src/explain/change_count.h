#pragma once
// How much one coding changed against another, counted fast (plain integer work, no texts): what the
// history of a module's hand-overs says of each record.

#include <optional>
#include <string>
#include <string_view>

#include "explain/label_tables.h"

namespace tarvo {

struct ChangeCount {
  int bits = 0;        // changed bits outside changed parameters, and the set bits of a byte only one has
  int parameters = 0;  // parameters whose value differs, in the bytes both codings have
  friend bool operator==(const ChangeCount&, const ChangeCount&) = default;
};

// The count DiffCodings and DiffLines would give (a changed parameter's bits count as the parameter);
// nothing when the codings are bad or not of one kind.
std::optional<ChangeCount> CountChanges(std::string_view original, std::string_view coding,
                                        const LabelParameters& parameters);

// "3 bity, 1 parametr", "1 bit", "zadna zmena" in the edition's words and plurals (code page).
std::string ChangeCountInWords(const ChangeCount& count);

}  // namespace tarvo
