#pragma once
// Checks a label file line by line the way the window reads it, but goes on after a problem, so that
// every mistake is reported at once. In a long-coding file the parameters after the entries are
// checked too: their faults are errors (the window skips the parameter), other lines warnings.

#include <string>
#include <string_view>
#include <vector>

namespace tarvo::cli {

struct Problem {
  std::size_t line;  // counted from 1
  bool error;        // the window stops reading here; otherwise a warning of what it silently accepts
  std::string message;
};

// Content in the edition's code page.
std::vector<Problem> CheckXplFile(std::string_view content);
std::vector<Problem> CheckSxpFile(std::string_view content);

}  // namespace tarvo::cli
