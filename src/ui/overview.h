#pragma once
// The overview of the whole coding: every bit the label file describes (every weight of a short
// coding) with its state and text, and every named value of a parameter, found by a word of its text,
// by "byte 3" or by "3.5" (byte 3 bit 5).
// It owns its search text and its current line; choosing or toggling a line is the form's.

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "explain/label_tables.h"

namespace tarvo {

struct OverviewLine {
  int byte = -1;  // long codings: the byte, counted from 0; -1 for a short coding
  int bit = 0;
  bool set = false, changed = false;  // changed: differs from the original coding
  std::string text;
  // A value line of the parameter in bits bit … highBit: set when the parameter holds value there.
  std::optional<int> value = {};
  int highBit = 0;
  friend bool operator==(const OverviewLine&, const OverviewLine&) = default;
};

class Overview {
 public:
  // The lines of a coding against its original that match the query (all lines for an empty one).
  static std::vector<OverviewLine> Lines(const std::string& coding, const std::string& original,
                                         const BitTextTable& bitTexts, const ShortTextSlots& shortTexts,
                                         std::string_view query, const LabelParameters& parameters = {});
  // A line as the overview shows it, "* " in front when the bit differs from the original.
  static std::string Text(const OverviewLine& line);
  // The line as a screen reader reads it: its mark of a change in words, at the end.
  static std::string AccessibleText(const OverviewLine& line);

  // What the user typed into the search field (code page); the current line goes back to the first.
  void Search(std::string query);
  const std::string& Query() const { return query_; }
  // The current line of lineCount lines, kept inside them.
  std::size_t Current(std::size_t lineCount) const;
  void SetCurrent(std::size_t line) { current_ = line; }

 private:
  std::string query_;
  std::size_t current_ = 0;
};

}  // namespace tarvo
