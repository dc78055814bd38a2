#pragma once
// The lines the user chose in the changes view and the line the keyboard is on. They hold only while the
// view lists the lines it listed when the user chose them: once the lines read otherwise, nothing is chosen.

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

namespace tarvo {

class ChangesSelection {
 public:
  // The selection as the user left it in these lines; lines beyond them are dropped.
  void Set(std::vector<std::string> lines, std::vector<std::size_t> chosen, std::optional<std::size_t> current);
  void Clear() { *this = {}; }

  // Against the lines listed now.
  std::vector<std::size_t> Chosen(const std::vector<std::string>& lines) const;
  std::optional<std::size_t> Current(const std::vector<std::string>& lines) const;

  // The keyboard in these lines: the current line one step down or up, chosen alone (from none: the first
  // line); the current line's choice toggled (from none: the first line's); every line chosen.
  void Step(const std::vector<std::string>& lines, bool down);
  void ToggleCurrent(const std::vector<std::string>& lines);
  void ChooseAll(const std::vector<std::string>& lines);

 private:
  std::vector<std::string> lines_;  // the lines as they read when the user chose
  std::vector<std::size_t> chosen_;  // ascending
  std::optional<std::size_t> current_;
};

}  // namespace tarvo
