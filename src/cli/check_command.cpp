#include "cli/commands.h"
#include "cli/label_check.h"
#include "cli/recipe_command.h"
#include "coding/errors.h"
#include "handover/program_files.h"
#include "handover/recipe_files.h"
#include "texts/texts.h"

namespace tarvo::cli {

namespace {

// The problems of a label file or a recipe (checked against the labels, when given). Throws FileError.
std::vector<Problem> ProblemsOf(const std::string& file, const std::string& extension, const Labels* labels,
                                bool isLongLabels) {
  if (extension == kRecipeExtension) return CheckRecipeFile(ReadWholeFile(PathOf(file)), labels, isLongLabels);
  const std::string text = LabelText(file);
  return extension == ".xpl" ? CheckXplFile(text) : CheckSxpFile(text);
}

}  // namespace

// Every problem of every file; a file that is neither a label file nor a recipe, or that cannot be read,
// is named on err.
int RunCheckMode(const Options& options, std::ostream& out, std::ostream& err) {
  const bool isLongLabels = !options.labels || Extension(*options.labels) != ".sxp";
  const std::optional<Labels> labels =
      options.labels ? std::optional(ReadLabels(options.labels, isLongLabels, err)) : std::nullopt;
  int status = kExitClean;
  for (const std::string& file : options.positional) {
    const std::string extension = Extension(file);
    if (extension != ".xpl" && extension != ".sxp" && extension != kRecipeExtension) {
      err << file << ": unknown kind of file (expected a label file .xpl or .sxp, or a recipe .tvr)\n";
      status = kExitUsage;
      continue;
    }
    std::vector<Problem> problems;
    try {
      problems = ProblemsOf(file, extension, labels ? &*labels : nullptr, isLongLabels);
    } catch (const FileError& error) {
      err << file << ": " << Utf8(error.what()) << '\n';
      status = kExitUsage;
      continue;
    }
    for (const Problem& problem : problems) {
      out << file << ':' << problem.line << ": " << Utf8(Text(problem.error ? TextKey::SCheckError : TextKey::SCheckWarning))
          << ": " << Utf8(problem.message) << '\n';
      if (status == kExitClean) status = kExitProblems;
    }
  }
  return status;
}

}  // namespace tarvo::cli
