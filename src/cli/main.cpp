// tarvo-explain: explains codings, compares them and checks label files.
#include <iostream>

#include "cli/explain_app.h"

int main(int argc, char* argv[]) {
  std::vector<std::string> args(argv + 1, argv + argc);
  return tarvo::cli::RunExplainApp(args, std::cout, std::cerr);
}
