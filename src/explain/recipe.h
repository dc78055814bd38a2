#pragma once
// A recipe: a list of known changes to a coding, each step named by the label text its author saw, so
// that a step is done only where the loaded label file has that text (recipe_check.h). A file *.tvr:
//
//   ;Parking aid and LED lights;For the 7-byte gateway  the first line, optional: ";NAME;NOTE"
//   ;=3d0f0340078002 -> 3d6f0340078002                  optional: the codings it was saved between
//   ; any other line beginning with ";" is a comment     empty lines are skipped
//   Byte 01 Bit 5 = 1 Parking aid                       long coding: byte, bit 0-7, 0 or 1, the bit's text
//   Byte 01 Typ svetlometu = LED                        long coding: a parameter's name, a value's name
//   Bit 4 = 1 Convenience closing of the windows        short coding: bit 0-31, 0 or 1, the bit's text
//
// Keywords are read in any case, the byte in decimal digits as a label file writes it ("01"). Texts are
// compared as the search compares them (SameLabelText): case, accents and runs of blanks do not count.

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace tarvo {

inline constexpr int kRecipeShortBits = 32;  // a short coding's bits 0 … 31
inline constexpr int kRecipeMaxByte = 999;   // the highest byte a step may name
// The longest line of a recipe read, its name and comments too; a longer one is a fault (no label is
// that long, checking it against every label would stall the window, and a name that long would fill
// the window's title).
inline constexpr std::size_t kRecipeMaxLine = 65536;

struct RecipeStep {
  enum class Kind { LongBit, Parameter, ShortBit };
  Kind kind = Kind::LongBit;
  std::size_t line = 0;   // in the file, counted from 1
  int byte = 0;           // LongBit, Parameter: 0 … kRecipeMaxByte
  int bit = 0;            // LongBit: 0 … 7; ShortBit: 0 … 31
  bool value = false;     // LongBit, ShortBit: the bit's new state
  std::string text;       // LongBit, ShortBit: the label text; Parameter: the parameter's name (code page)
  std::string valueName;  // Parameter: the name of the new value (code page)
  friend bool operator==(const RecipeStep&, const RecipeStep&) = default;
};

struct Recipe {
  std::string name, note;         // code page; empty without a first line ";NAME;NOTE"
  // A line ";=FROM -> TO" (a comment to a reader that knows it not): applied to FROM as it is written,
  // the steps that give TO's value give TO as it is written, its case and its number of digits.
  std::string savedFrom, savedTo;  // empty without such a line
  std::vector<RecipeStep> steps;  // in the order of the file
  friend bool operator==(const Recipe&, const Recipe&) = default;
};

// A line that is no step, no comment and no empty line, or a step that cannot stand as written.
struct RecipeFault {
  std::size_t line;     // counted from 1
  std::string message;  // in the edition's texts (code page)
  friend bool operator==(const RecipeFault&, const RecipeFault&) = default;
};

struct RecipeReading {
  Recipe recipe;                    // the steps read; a recipe with a fault is never applied
  std::vector<RecipeFault> faults;  // in the order of the lines
  bool Ok() const { return faults.empty(); }
};

// Reads a recipe from the bytes of its file, in UTF-8 or in the edition's code page as a label file
// (DecodeLabelFile). Never throws.
RecipeReading ReadRecipe(std::string_view fileBytes);

// The line that names the codings a recipe was saved between (no line break).
std::string SavedCodingsLine(std::string_view from, std::string_view to);

// Reads the lines of a recipe already in the edition's code page. Never throws.
RecipeReading ReadRecipeText(std::string_view codePageText);

}  // namespace tarvo
