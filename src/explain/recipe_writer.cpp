#include "explain/recipe_writer.h"

#include "coding/text_rules.h"
#include "texts/code_page.h"
#include "explain/recipe.h"
#include "explain/short_rows.h"
#include "explain/text_search.h"
#include "texts/text_fill.h"
#include "texts/texts.h"

namespace tarvo {

namespace {

// One line of the file: no line break or (in the title) ";" may split it.
std::string OneLine(std::string_view text, std::string_view breaks) {
  std::string line(text);
  for (char& c : line)
    if (c == '\r' || c == '\n')
      c = ' ';
    else if (breaks.find(c) != std::string_view::npos)
      c = ',';
  return line;
}

// A text received as UTF-8 that is none (a command line in the code page) is the edition's code page:
// the file stays UTF-8, and is read back as such.
std::string AsUtf8(std::string_view text) {
  return IsAscii(text) || IsUtf8WithNonAscii(text) ? std::string(text) : EditionToUtf8(text);
}

std::string ByteNumber(int byte) {
  return (byte < 10 ? "0" : "") + std::to_string(byte);
}

std::string BitStepLine(const BitChange& change, std::string_view text) {
  std::string line = change.byte ? "Byte " + ByteNumber(*change.byte) + " " : "";
  line += "Bit " + std::to_string(change.bit) + " = " + (change.to ? "1" : "0");
  return text.empty() ? line : line + " " + std::string(text);
}

// The step line as the file holds it, or a comment with the reason when it would not read back as this
// change.
std::string StepOrComment(const std::string& step, const RecipeStep& meant) {
  const std::string line = OneLine(step, "");
  const RecipeReading reading = ReadRecipeText(line);
  if (reading.Ok() && reading.recipe.steps.size() == 1) {
    const RecipeStep& read = reading.recipe.steps.front();
    if (read.kind == meant.kind && read.byte == meant.byte && read.bit == meant.bit &&
        read.value == meant.value && SameLabelText(read.text, meant.text) &&
        SameLabelText(read.valueName, meant.valueName))
      return line;
  }
  return "; " + FillText(Text(TextKey::SRecipeCommentUnreadable), {line});
}

std::string BitLine(const CodingDiff& diff, const BitChange& change) {
  const std::string text(Trimmed(diff.isLong ? std::string_view(change.text) : ShortRowText(change.text)));
  if (FoldForComparison(text).empty())
    return "; " + FillText(Text(TextKey::SRecipeCommentNoText), {BitStepLine(change, "")});
  RecipeStep meant{change.byte ? RecipeStep::Kind::LongBit : RecipeStep::Kind::ShortBit,
                   1,
                   change.byte.value_or(0),
                   change.bit,
                   change.to,
                   text,
                   {}};
  return StepOrComment(BitStepLine(change, text), meant);
}

std::string ParameterLine(const ParameterChange& change) {
  const LabelParameter& parameter = change.parameter;
  const std::string start =
      "Byte " + ByteNumber(parameter.byte) + " " + std::string(Trimmed(parameter.name)) + " = ";
  if (!change.toName || FoldForComparison(*change.toName).empty())
    return "; " + FillText(Text(TextKey::SRecipeCommentNoValueName), {std::to_string(change.to), start});
  const std::string valueName(Trimmed(*change.toName));
  RecipeStep meant{RecipeStep::Kind::Parameter,          1,        parameter.byte, 0, false,
                   std::string(Trimmed(parameter.name)), valueName};
  return StepOrComment(start + valueName, meant);
}

std::string ByteLine(const ByteChange& change) {
  return "; " +
         FillText(Text(change.added ? TextKey::SRecipeCommentByteAdded : TextKey::SRecipeCommentByteRemoved),
                  {std::to_string(change.byte), change.hex});
}

// A line no longer than the reader takes (cut where a character begins): a recipe saved is read back.
std::string WithinLineCap(std::string line) {
  if (line.size() <= kRecipeMaxLine) return line;
  std::size_t end = kRecipeMaxLine;
  while (end > 0 && (static_cast<unsigned char>(line[end]) & 0xC0) == 0x80) --end;
  line.resize(end);
  return line;
}

}  // namespace

std::string WriteRecipe(const CodingDiff& diff, const RecipeTitle& title) {
  const std::string note = FillText(
      EditionToUtf8(Text(TextKey::SRecipeNote)),
      {AsUtf8(title.moduleKey), AsUtf8(title.moduleText), EditionToUtf8(diff.oldCoding),
       EditionToUtf8(diff.newCoding)});
  std::string file = WithinLineCap(";" + OneLine(AsUtf8(title.name), ";") + ";" + OneLine(note, "")) + "\r\n";
  // Codings too long for a line are not saved as written: the steps alone give the coding.
  if (const std::string saved = EditionToUtf8(OneLine(SavedCodingsLine(diff.oldCoding, diff.newCoding), ""));
      saved.size() <= kRecipeMaxLine)
    file += saved + "\r\n";
  for (const DiffLine& line : DiffLines(diff)) {
    std::string text;
    switch (line.kind) {
      case DiffLine::Kind::Bit:
        text = BitLine(diff, diff.changes[line.index]);
        break;
      case DiffLine::Kind::Parameter:
        text = ParameterLine(diff.parameters[line.index]);
        break;
      case DiffLine::Kind::Byte:
        text = ByteLine(diff.bytes[line.index]);
        break;
    }
    file += WithinLineCap(EditionToUtf8(OneLine(text, ""))) + "\r\n";
  }
  if (diff.oldRest != diff.newRest)
    file += WithinLineCap(EditionToUtf8("; " + FillText(Text(TextKey::SRecipeCommentRest),
                                                        {diff.oldRest.value_or(""), diff.newRest.value_or("")}))) +
            "\r\n";
  return file;
}

}  // namespace tarvo
