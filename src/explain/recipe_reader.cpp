/*
 * Turns the text of a recipe into steps and faults, line by line. Line ends are made uniform
 * first; a line that is neither blank nor a comment then goes to ReadStep, which chooses ReadBit
 * or ReadParameter by how the line begins and gets back either a step or a message. The Take
 * functions cut what they read off the front of a string view and leave the rest for the next one.
 * A faulty line is noted and reading goes on, so one pass gathers the faults of the whole text.
 */
#include <map>
#include <optional>
#include <variant>

#include "coding/text_rules.h"
#include "explain/label_tables.h"
#include "explain/line_reader.h"
#include "explain/recipe.h"
#include "explain/text_search.h"
#include "texts/text_fill.h"
#include "texts/texts.h"

namespace tarvo {

namespace {

bool IsBlank(char c) {
  return c == ' ' || c == '\t';
}

std::string_view TrimmedBlanks(std::string_view text) {
  while (!text.empty() && IsBlank(text.front())) text.remove_prefix(1);
  while (!text.empty() && IsBlank(text.back())) text.remove_suffix(1);
  return text;
}

// Takes the keyword (any case) and the blanks after it off the front of text; at least one blank must
// follow it.
bool TakeKeyword(std::string_view& text, std::string_view keyword) {
  // The keyword must be passed in lower case, as only the text is lowered. On failure the text is
  // left as it was, so the caller can try another keyword on it.
  if (text.size() <= keyword.size() || LowerAscii(text.substr(0, keyword.size())) != keyword ||
      !IsBlank(text[keyword.size()]))
    return false;
  text = TrimmedBlanks(text.substr(keyword.size()));
  return true;
}

// Takes the decimal digits off the front of text, and the blanks after them.
std::string_view TakeDigits(std::string_view& text) {
  // Takes no sign, so "-1" gives no digits. An empty result is how callers learn that no number
  // stands here.
  std::size_t end = 0;
  while (end < text.size() && text[end] >= '0' && text[end] <= '9') ++end;
  const std::string_view digits = text.substr(0, end);
  text = TrimmedBlanks(text.substr(end));
  return digits;
}

// The number the digits write; nothing above kRecipeMaxByte.
std::optional<int> SmallNumber(std::string_view digits) {
  int number = 0;
  for (const char digit : digits) {
    number = number * 10 + (digit - '0');
    // Tested after each digit, so the number never grows past four digits and cannot overflow
    // however long the input is. Leading zeros do no harm: "01" gives 1. No digits would give 0,
    // so callers test for that first.
    if (number > kRecipeMaxByte) return std::nullopt;
  }
  return number;
}

using StepOrFault = std::variant<RecipeStep, std::string>;

// "K = V TEXT" after the keyword "Bit".
StepOrFault ReadBit(std::string_view rest, RecipeStep step, int bits) {
  // The step comes with its kind, line and byte filled in. The parameter bits is the count, so 8
  // allows bits 0 to 7, and the message names the highest one.
  const std::string_view digits = TakeDigits(rest);
  if (digits.empty() || rest.empty() || rest.front() != '=')
    return std::string(Text(TextKey::SRecipeNotAStep));
  const auto bit = SmallNumber(digits);
  if (!bit || *bit >= bits)
    return FillText(Text(TextKey::SRecipeBitRange), {digits, std::to_string(bits - 1)});
  rest = TrimmedBlanks(rest.substr(1));
  // The value must be a single digit standing alone: "10" and "1x" are faults. A bare "1" passes
  // here and fails below for want of a text.
  if (rest.empty() || (rest.front() != '0' && rest.front() != '1') || (rest.size() > 1 && !IsBlank(rest[1])))
    return std::string(Text(TextKey::SRecipeBitValue));
  step.bit = *bit;
  step.value = rest.front() == '1';
  step.text = TrimmedBlanks(rest.substr(1));
  if (step.text.empty()) return std::string(Text(TextKey::SRecipeNoText));
  return step;
}

// "NAME = VALUE" after the byte.
StepOrFault ReadParameter(std::string_view rest, RecipeStep step) {
  // The first "=" divides the line, so a value's name may contain one but a parameter's name may
  // not: "A = B = C" reads as parameter "A" with value "B = C".
  const std::size_t equals = rest.find('=');
  if (equals == std::string_view::npos || TrimmedBlanks(rest.substr(0, equals)).empty())
    return std::string(Text(TextKey::SRecipeNotAStep));
  step.kind = RecipeStep::Kind::Parameter;
  step.text = TrimmedBlanks(rest.substr(0, equals));
  step.valueName = TrimmedBlanks(rest.substr(equals + 1));
  if (step.valueName.empty()) return std::string(Text(TextKey::SRecipeNoValueName));
  return step;
}

StepOrFault ReadStep(std::string_view line, std::size_t lineNumber) {
  RecipeStep step;
  step.line = lineNumber;
  if (TakeKeyword(line, "bit")) {
    step.kind = RecipeStep::Kind::ShortBit;
    return ReadBit(line, step, kRecipeShortBits);
  }
  if (!TakeKeyword(line, "byte")) return std::string(Text(TextKey::SRecipeNotAStep));
  const std::string_view digits = TakeDigits(line);
  if (digits.empty() || line.empty()) return std::string(Text(TextKey::SRecipeNotAStep));
  const auto byte = SmallNumber(digits);
  if (!byte) return FillText(Text(TextKey::SRecipeByteRange), {digits});
  step.byte = *byte;
  // "Bit K =" makes a bit step; any other text before "=" names a parameter ("Bit rate = high").
  std::string_view afterBit = line;
  // Works on copies, so that line is still whole for ReadParameter when this turns out to be no
  // bit step. "Byte 01 Bit 5 mode = on" has digits but no "=" right after them, so it names the
  // parameter "Bit 5 mode".
  if (TakeKeyword(afterBit, "bit")) {
    std::string_view afterDigits = afterBit;
    if (!TakeDigits(afterDigits).empty() && afterDigits.starts_with('=')) {
      step.kind = RecipeStep::Kind::LongBit;
      // Passes afterBit and not afterDigits, because ReadBit takes the bit number itself.
      return ReadBit(afterBit, step, kBitsPerByte);
    }
  }
  return ReadParameter(line, step);
}

// What a step changes: two steps on one place would undo or repeat each other.
std::string PlaceKey(const RecipeStep& step) {
  // The kind is part of the key, so a bit and a parameter in one byte do not clash here; the check
  // against the labels deals with that. Bit 5 of byte 1 gives "0:1:5". A parameter's name is
  // folded, so two spellings that compare as equal make one place.
  const std::string place =
      std::to_string(static_cast<int>(step.kind)) + ":" + std::to_string(step.byte) + ":";
  return place +
         (step.kind == RecipeStep::Kind::Parameter ? FoldForComparison(step.text) : std::to_string(step.bit));
}

// Line ends as editors write them, each one line end: LF, CR LF, a lone CR (older editors) and CR CR LF
// (a CR LF file saved once more as text).
std::string WithPlainLineEnds(std::string_view text) {
  std::string plain;
  plain.reserve(text.size());
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] != '\r') {
      plain += text[i];
      continue;
    }
    while (i + 1 < text.size() && text[i + 1] == '\r') ++i;
    // A run of CRs with the LF after it has now been passed over and becomes one line end: "a",
    // CR, CR, LF, "b" gives two lines.
    if (i + 1 < text.size() && text[i + 1] == '\n') ++i;
    plain += '\n';
  }
  return plain;
}

// Shared by TakeSavedCodings and SavedCodingsLine, so that what is written can be read again;
// change them here and nowhere else.
constexpr std::string_view kSavedCodings = ";=", kSavedArrow = " -> ";

// ";=FROM -> TO" with two codings of blank-free characters; any other comment names no codings.
void TakeSavedCodings(std::string_view line, Recipe& recipe) {
  if (!line.starts_with(kSavedCodings)) return;
  line.remove_prefix(kSavedCodings.size());
  const std::size_t arrow = line.find(kSavedArrow);
  if (arrow == std::string_view::npos) return;
  const std::string_view from = TrimmedBlanks(line.substr(0, arrow));
  const std::string_view to = TrimmedBlanks(line.substr(arrow + kSavedArrow.size()));
  const auto blankFree = [](std::string_view coding) {
    return !coding.empty() && coding.find_first_of(" \t") == std::string_view::npos;
  };
  // Both codings are taken or neither, so a half-readable line leaves the recipe as it was.
  if (!blankFree(from) || !blankFree(to)) return;
  recipe.savedFrom = from;
  recipe.savedTo = to;
}

}  // namespace

std::string SavedCodingsLine(std::string_view from, std::string_view to) {
  return std::string(kSavedCodings) + std::string(from) + std::string(kSavedArrow) + std::string(to);
}

RecipeReading ReadRecipeText(std::string_view codePageText) {
  RecipeReading reading;
  // From a step's place to the line that first named it.
  std::map<std::string, std::size_t> linesOfPlaces;
  const std::string text = WithPlainLineEnds(codePageText);
  LineReader lines(text);
  for (; !lines.AtEnd(); lines.Advance()) {
    const std::string_view line = TrimmedBlanks(lines.Current());
    const std::size_t number = lines.LineNumber();
    if (line.empty()) continue;
    // Measured without the blanks around the line, and before any comparing or folding is done on
    // it.
    if (line.size() > kRecipeMaxLine) {
      reading.faults.push_back({number, FillText(Text(TextKey::SRecipeLineTooLong), {std::to_string(kRecipeMaxLine)})});
      continue;
    }
    if (line.front() == ';') {
      if (number == 1) {
        const std::string_view title = line.substr(1);
        const std::size_t split = title.find(';');
        // Without a second ";" split is npos, and substr then gives the whole title as the name.
        // Later ones stay in the note.
        reading.recipe.name = TrimmedBlanks(title.substr(0, split));
        if (split != std::string_view::npos) reading.recipe.note = TrimmedBlanks(title.substr(split + 1));
      } else {
        TakeSavedCodings(line, reading.recipe);
      }
      continue;
    }
    StepOrFault read = ReadStep(line, number);
    if (auto* fault = std::get_if<std::string>(&read)) {
      reading.faults.push_back({number, std::move(*fault)});
      continue;
    }
    RecipeStep& step = std::get<RecipeStep>(read);
    const auto [earlier, isNew] = linesOfPlaces.emplace(PlaceKey(step), number);
    if (!isNew) {
      reading.faults.push_back(
          {number, FillText(Text(TextKey::SRecipeSamePlace), {std::to_string(earlier->second)})});
      continue;
    }
    reading.recipe.steps.push_back(std::move(step));
  }
  return reading;
}

// Decoding to the edition's code page comes first, because ReadRecipeText and the texts it
// compares work in that code page.
RecipeReading ReadRecipe(std::string_view fileBytes) {
  return ReadRecipeText(DecodeLabelFile(fileBytes, CurrentEdition().codePage));
}

}  // namespace tarvo
