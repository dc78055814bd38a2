#include "cli/commands.h"
#include "cli/label_check.h"
#include "coding/errors.h"
#include "coding/text_rules.h"

namespace tarvo::cli {

namespace {

std::string Extension(const std::string& file) { return LowerAscii(PathOf(file).extension().string()); }

}  // namespace

// Every problem of every file; a file that is no label file or cannot be read is named on err.
int RunCheckMode(const Options& options, std::ostream& out, std::ostream& err) {
  int status = kExitClean;
  for (const std::string& file : options.positional) {
    const std::string extension = Extension(file);
    if (extension != ".xpl" && extension != ".sxp") {
      err << file << ": unknown kind of label file (expected .xpl or .sxp)\n";
      status = kExitUsage;
      continue;
    }
    std::string text;
    try {
      text = LabelText(file);
    } catch (const FileError& error) {
      err << file << ": " << Utf8(error.what()) << '\n';
      status = kExitUsage;
      continue;
    }
    for (const Problem& problem : extension == ".xpl" ? CheckXplFile(text) : CheckSxpFile(text)) {
      out << file << ':' << problem.line << ": " << (problem.error ? "error: " : "warning: ")
          << Utf8(problem.message) << '\n';
      if (status == kExitClean) status = kExitProblems;
    }
  }
  return status;
}

}  // namespace tarvo::cli
