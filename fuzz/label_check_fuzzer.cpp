// The label checker on any bytes, as both kinds of file: every problem names a line of the file, and a
// file the window reads without a stop has no error but the faults of its parameters, exactly those
// the window's reader finds. The same bytes are read as a recipe too and checked against the labels
// they gave (or, in an input with a line ";;recipe", the part after it against the labels of the part
// before it, so that steps find their texts): a refused step changes nothing, and a recipe saved from what was applied reads without a
// fault and does the same again.
#include <algorithm>
#include <string_view>

#include "cli/label_check.h"
#include "cli/recipe_command.h"
#include "coding/errors.h"
#include "explain/coding_report.h"
#include "explain/label_parameters.h"
#include "explain/label_readers.h"
#include "explain/recipe.h"
#include "explain/recipe_check.h"
#include "explain/recipe_writer.h"
#include "texts/code_page.h"

namespace {

// The lines a file can have at most: a recipe ends a line at a lone CR too.
std::size_t LineCount(std::string_view text) {
  std::size_t lines = 1;
  for (std::size_t i = 0; i < text.size(); ++i)
    lines += text[i] == '\n' || (text[i] == '\r' && (i + 1 == text.size() || text[i + 1] != '\n'));
  return lines + 1;  // the end of the file reads as one more line
}

// The errors the window would report too: none for a short-coding file it reads, the parameters'
// faults for a long-coding one; nothing known when the window stops.
using ExpectedErrors = std::optional<std::vector<tarvo::cli::Problem>>;

void Check(const std::vector<tarvo::cli::Problem>& problems, std::size_t lines,
           const ExpectedErrors& expected) {
  std::vector<tarvo::cli::Problem> errors;
  for (const auto& problem : problems) {
    if (problem.line < 1 || problem.line > lines) __builtin_trap();
    if (problem.error) errors.push_back(problem);
  }
  if (!expected) return;
  if (errors.size() != expected->size()) __builtin_trap();
  for (std::size_t i = 0; i < errors.size(); ++i)
    if (errors[i].line != (*expected)[i].line || errors[i].message != (*expected)[i].message)
      __builtin_trap();
}

ExpectedErrors WindowReadsXpl(const std::string& text, tarvo::BitTextTable& table,
                              tarvo::LabelParameters& parameters) {
  tarvo::LineReader lines(text);
  tarvo::ReadDescriptionLine(lines);
  try {
    if (tarvo::ReadXplLabels(lines, table, parameters)) return std::nullopt;
  } catch (const tarvo::ConversionError&) {
    return std::nullopt;
  }
  std::vector<tarvo::cli::Problem> faults;
  for (const auto& fault : parameters.faults) faults.push_back({fault.line, true, fault.message});
  return faults;
}

ExpectedErrors WindowReadsSxp(const std::string& text, tarvo::ShortTextSlots& slots) {
  tarvo::LineReader lines(text);
  tarvo::ReadDescriptionLine(lines);
  try {
    if (tarvo::ReadSxpFile(lines, slots)) return std::nullopt;
  } catch (const tarvo::ConversionError&) {
    return std::nullopt;
  }
  return std::vector<tarvo::cli::Problem>{};
}

// Applies the recipe to the coding: only bytes (digits of a short coding) that a changing step names
// change; the applied changes saved as a recipe read without a fault and, applied to the coding, give
// the same coding again.
void ApplyRecipe(const tarvo::Recipe& recipe, const std::string& coding, const tarvo::RecipeLabels& labels) {
  const tarvo::RecipeCheck check = tarvo::CheckRecipe(recipe, coding, labels);
  if (check.steps.size() != recipe.steps.size()) __builtin_trap();
  const bool isLong = coding.size() >= 14;
  if (isLong) {
    if (check.coding.size() != coding.size()) __builtin_trap();
    for (std::size_t i = 0; i < coding.size(); ++i) {
      if (check.coding[i] == coding[i]) continue;
      const bool named = std::any_of(check.steps.begin(), check.steps.end(), [&](const tarvo::StepStatus& s) {
        const auto& step = recipe.steps[static_cast<std::size_t>(&s - check.steps.data())];
        return s.outcome == tarvo::StepStatus::Outcome::WillChange && static_cast<std::size_t>(step.byte) == i / 2;
      });
      if (!named) __builtin_trap();
    }
  } else if (check.ChangeCount() == 0 && check.coding != coding) {
    __builtin_trap();
  }
  const tarvo::CodingDiff diff =
      tarvo::DiffCodings(coding, check.coding, labels.bitTexts, labels.shortTexts, labels.parameters);
  const std::string file = tarvo::WriteRecipe(diff, {"name", "key", "text"});
  const tarvo::RecipeReading saved = tarvo::ReadRecipe(file);
  if (!saved.Ok()) __builtin_trap();
  if (file.find("\r\n;") != std::string::npos) return;  // a comment: a change no step could name
  if (tarvo::CheckRecipe(saved.recipe, coding, labels).coding != check.coding) __builtin_trap();
}

void ReadsAsRecipe(std::string_view bytes, const tarvo::cli::Labels& xpl, const tarvo::cli::Labels& sxp,
                   std::size_t lines) {
  const tarvo::RecipeReading reading = tarvo::ReadRecipe(bytes);
  for (const auto& fault : reading.faults)
    if (fault.line < 1 || fault.line > lines || fault.message.empty()) __builtin_trap();
  Check(tarvo::cli::CheckRecipeFile(bytes, &xpl, true), lines, std::nullopt);
  Check(tarvo::cli::CheckRecipeFile(bytes, &sxp, false), lines, std::nullopt);
  if (!reading.Ok()) return;
  const tarvo::RecipeLabels longLabels{xpl.bitTexts, xpl.slots, xpl.parameters};
  const tarvo::RecipeLabels shortLabels{sxp.bitTexts, sxp.slots, sxp.parameters};
  ApplyRecipe(reading.recipe, "3D0F0340078002", longLabels);
  ApplyRecipe(reading.recipe, std::string(62, '0'), longLabels);
  ApplyRecipe(reading.recipe, "04152", shortLabels);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  const std::string text = tarvo::DecodeLabelFile(bytes, tarvo::CodePage::Windows1250);
  tarvo::cli::Labels xpl, sxp;
  Check(tarvo::cli::CheckXplFile(text), LineCount(text), WindowReadsXpl(text, xpl.bitTexts, xpl.parameters));
  Check(tarvo::cli::CheckSxpFile(text), LineCount(text), WindowReadsSxp(text, sxp.slots));
  constexpr std::string_view kRecipeMark = "\n;;recipe\n";
  const std::size_t mark = bytes.find(kRecipeMark);
  if (mark == std::string_view::npos) {
    ReadsAsRecipe(bytes, xpl, sxp, LineCount(text));
    return 0;
  }
  const std::string labelText = tarvo::DecodeLabelFile(bytes.substr(0, mark), tarvo::CodePage::Windows1250);
  tarvo::cli::Labels partXpl, partSxp;
  WindowReadsXpl(labelText, partXpl.bitTexts, partXpl.parameters);
  WindowReadsSxp(labelText, partSxp.slots);
  const std::string_view recipe = bytes.substr(mark + kRecipeMark.size());
  ReadsAsRecipe(recipe, partXpl, partSxp, LineCount(tarvo::DecodeLabelFile(recipe, tarvo::CodePage::Windows1250)));
  return 0;
}
