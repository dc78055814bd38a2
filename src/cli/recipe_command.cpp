/*
 * Applies a recipe to a coding and checks recipe files. RunApplyMode reads the recipe, then the
 * labels for the coding's kind, and prints what CheckRecipe found; CheckRecipeFile needs no coding
 * and gathers problems for its caller. Recipe, coding and messages are handled in the edition's
 * code page, and RunApplyMode and its JSON writer convert them to UTF-8 at output.
 */
#include "cli/recipe_command.h"

#include <algorithm>

#include "cli/commands.h"
#include "coding/text_rules.h"
#include "explain/recipe.h"
#include "explain/recipe_check.h"
#include "handover/recipe_files.h"
#include "texts/json_writer.h"
#include "texts/texts.h"

namespace tarvo::cli {

namespace {

// These words are output that scripts may read: the JSON "status" and the start of a step's line.
// Refused leaves the switch and shares the final return, which also covers a value outside the
// enumeration.
std::string_view OutcomeName(StepStatus::Outcome outcome) {
  switch (outcome) {
    case StepStatus::Outcome::WillChange:
      return "changed";
    case StepStatus::Outcome::AlreadySo:
      return "already";
    case StepStatus::Outcome::Refused:
      break;
  }
  return "refused";
}

// The step's words without the edition's "refused" before the reason: the line begins with it.
std::string StepLine(const StepStatus& status, const RecipeStep& step) {
  // A refused step must carry its refusal, since it is dereferenced below without a test.
  switch (status.outcome) {
    case StepStatus::Outcome::WillChange:
      return status.heading + ": " + status.from + " -> " + status.to;
    case StepStatus::Outcome::AlreadySo:
      return status.heading + ": " + status.to;
    case StepStatus::Outcome::Refused:
      break;
  }
  return status.heading + ": " + RefusalInWords(*status.refusal, step);
}

void WriteCheckJson(const Recipe& recipe, const RecipeCheck& check, std::ostream& out) {
  JsonWriter json;
  json.BeginObject().Key("coding").String(EditionToUtf8(check.coding));
  json.Key("name").String(EditionToUtf8(recipe.name)).Key("note").String(EditionToUtf8(recipe.note));
  json.Key("changed").Number(static_cast<long long>(check.ChangeCount()));
  json.Key("steps").BeginArray();
  // Statuses and recipe steps belong together by position, so check.steps may not be longer than
  // recipe.steps.
  for (std::size_t i = 0; i < check.steps.size(); ++i) {
    const StepStatus& status = check.steps[i];
    const RecipeStep& step = recipe.steps[i];
    json.BeginObject().Key("line").Number(static_cast<long long>(step.line));
    json.Key("status").String(OutcomeName(status.outcome)).Key("words").String(EditionToUtf8(status.words));
    // A step has either "reason" or the pair "from" and "to". The choice rests on the refusal
    // being present, while the text form goes by the outcome, so the two must agree.
    if (status.refusal)
      json.Key("reason").String(EditionToUtf8(RefusalInWords(*status.refusal, step)));
    else
      json.Key("from").String(EditionToUtf8(status.from)).Key("to").String(EditionToUtf8(status.to));
    json.EndObject();
  }
  out << json.EndArray().EndObject().Text() << '\n';
}

}  // namespace

// --apply: the coding with every step done that the labels allow on the first line, then a line per step
// ("changed: …", "already: …", "refused: …: reason"), or all of it as JSON. A recipe with faults is not
// applied: each goes to err as FILE:LINE: message.
int RunApplyMode(const Options& options, std::ostream& out, std::ostream& err) {
  const std::string& recipeFile = *options.recipe;
  const RecipeReading reading = ReadRecipeFile(PathOf(recipeFile));
  for (const RecipeFault& fault : reading.faults)
    err << recipeFile << ':' << fault.line << ": " << EditionToUtf8(fault.message) << '\n';
  // Leaves before the label file is opened and before anything is written to out, so a faulty
  // recipe gives no coding at all.
  if (!reading.Ok()) return kExitUsage;
  const std::string codePageCoding = Utf8ToEdition(options.positional.front());
  // The coding, not the recipe, decides how the label file is read, hence the conversion to the
  // code page beforehand.
  const Labels labels = ReadLabels(options.labels, IsLongCoding(codePageCoding), err);
  const RecipeCheck check =
      CheckRecipe(reading.recipe, codePageCoding, {labels.bitTexts, labels.slots, labels.parameters});
  if (options.json) {
    WriteCheckJson(reading.recipe, check, out);
  } else {
    out << EditionToUtf8(check.coding) << '\n';
    for (std::size_t i = 0; i < check.steps.size(); ++i)
      out << OutcomeName(check.steps[i].outcome) << ": "
          << EditionToUtf8(StepLine(check.steps[i], reading.recipe.steps[i])) << '\n';
  }
  // A refused step gives status 1 although the coding has been printed, so a caller has to look at
  // the status as well as the first line.
  return check.AnyRefused() ? kExitProblems : kExitClean;
}

// The messages stay in the code page; converting them is left to the caller. Null labels mean that
// only the recipe's own faults are reported.
std::vector<Problem> CheckRecipeFile(std::string_view fileBytes, const Labels* labels, bool isLongLabels) {
  const RecipeReading reading = ReadRecipe(fileBytes);
  std::vector<Problem> problems;
  for (const RecipeFault& fault : reading.faults) problems.push_back({fault.line, true, fault.message});
  if (!labels) return problems;
  const RecipeLabels recipeLabels{labels->bitTexts, labels->slots, labels->parameters};
  // Runs even when the recipe has faults, over the steps that the reader did deliver, so both
  // sorts of problem come out together.
  for (const RecipeStep& step : reading.recipe.steps)
    if (const auto refusal = LabelRefusal(reading.recipe, step, recipeLabels, isLongLabels))
      problems.push_back(
          {step.line, true,
           std::string(Text(TextKey::SRecipeRefused)) + ": " + RefusalInWords(*refusal, step)});
  // Faults were added before refusals, and the stable sort keeps that order within a line: faults
  // on 2 and 5 with refusals on 3 and 5 come out as 2, 3, 5 (fault), 5 (refusal).
  std::stable_sort(problems.begin(), problems.end(),
                   [](const Problem& a, const Problem& b) { return a.line < b.line; });
  return problems;
}

}  // namespace tarvo::cli
