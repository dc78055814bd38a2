#pragma once
// The modes of tarvo-explain, one file each; each returns the exit status and may throw UsageError,
// CodingError or UserError for the dispatcher to report.

#include <ostream>

#include "cli/command_support.h"
#include "cli/explain_app.h"

namespace tarvo::cli {

int RunExplainMode(const Options& options, std::ostream& out, std::ostream& err);  // one CODING
int RunDiffMode(const Options& options, std::ostream& out, std::ostream& err);     // OLD NEW [--take]
int RunCheckMode(const Options& options, std::ostream& out, std::ostream& err);    // label files, recipes
int RunApplyMode(const Options& options, std::ostream& out, std::ostream& err);    // RECIPE CODING
int RunLogMode(const Options& options, std::ostream& out, std::ostream& err);      // a coding log
int RunHistoryMode(const Options& options, std::ostream& out, std::ostream& err);  // a log as history

}  // namespace tarvo::cli
