// tarvo-explain: explains codings, compares them and checks label files.
#include <iostream>
#include <string>
#include <vector>

#include "cli/explain_app.h"

#ifdef _WIN32
#include <windows.h>

namespace {

std::string Utf8Of(const wchar_t* text) {
  const int size = WideCharToMultiByte(CP_UTF8, 0, text, -1, nullptr, 0, nullptr, nullptr);
  std::string utf8(static_cast<std::size_t>(size > 0 ? size : 1), '\0');
  WideCharToMultiByte(CP_UTF8, 0, text, -1, utf8.data(), size, nullptr, nullptr);
  utf8.pop_back();  // the terminating zero
  return utf8;
}

// A console shows the output's UTF-8 as long as the program runs; a file or a pipe gets it as it is.
class Utf8Console {
 public:
  Utf8Console() : before_(GetConsoleOutputCP()) {
    if (before_ != 0) SetConsoleOutputCP(CP_UTF8);
  }
  ~Utf8Console() {
    std::cout.flush();
    if (before_ != 0) SetConsoleOutputCP(before_);
  }
  Utf8Console(const Utf8Console&) = delete;
  Utf8Console& operator=(const Utf8Console&) = delete;

 private:
  UINT before_;
};

}  // namespace

// The arguments as the user typed them, whatever the system's code page: the system gives them in
// UTF-16, the program takes UTF-8.
int wmain(int argc, wchar_t* argv[]) {
  std::vector<std::string> args;
  for (int i = 1; i < argc; ++i) args.push_back(Utf8Of(argv[i]));
  const Utf8Console console;
  return tarvo::cli::RunExplainApp(args, std::cout, std::cerr);
}
#else
int main(int argc, char* argv[]) {
  std::vector<std::string> args(argv + 1, argv + argc);
  return tarvo::cli::RunExplainApp(args, std::cout, std::cerr);
}
#endif
