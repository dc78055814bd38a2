#pragma once
// tarvo-explain: codings and label files on the command line.

#include <ostream>
#include <string>
#include <vector>

namespace tarvo::cli {

inline constexpr int kExitClean = 0;
inline constexpr int kExitProblems = 1;
inline constexpr int kExitUsage = 2;

// Runs the program on its arguments (without the program name, in UTF-8); output in UTF-8.
int RunExplainApp(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

}  // namespace tarvo::cli
