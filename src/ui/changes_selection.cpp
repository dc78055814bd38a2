#include "ui/changes_selection.h"

#include <algorithm>

namespace tarvo {

void ChangesSelection::Set(std::vector<std::string> lines, std::vector<std::size_t> chosen,
                           std::optional<std::size_t> current) {
  std::erase_if(chosen, [&](std::size_t line) { return line >= lines.size(); });
  std::sort(chosen.begin(), chosen.end());
  chosen.erase(std::unique(chosen.begin(), chosen.end()), chosen.end());
  if (current && *current >= lines.size()) current.reset();
  lines_ = std::move(lines);
  chosen_ = std::move(chosen);
  current_ = current;
}

std::vector<std::size_t> ChangesSelection::Chosen(const std::vector<std::string>& lines) const {
  return lines == lines_ ? chosen_ : std::vector<std::size_t>{};
}

std::optional<std::size_t> ChangesSelection::Current(const std::vector<std::string>& lines) const {
  return lines == lines_ ? current_ : std::nullopt;
}

void ChangesSelection::Step(const std::vector<std::string>& lines, bool down) {
  if (lines.empty()) return;
  const auto current = Current(lines);
  const std::size_t next = !current ? 0 : down ? std::min(*current + 1, lines.size() - 1) : *current - (*current > 0);
  Set(lines, {next}, next);
}

void ChangesSelection::ToggleCurrent(const std::vector<std::string>& lines) {
  if (lines.empty()) return;
  const std::size_t current = Current(lines).value_or(0);
  std::vector<std::size_t> chosen = Chosen(lines);
  if (const auto at = std::find(chosen.begin(), chosen.end(), current); at != chosen.end())
    chosen.erase(at);
  else
    chosen.push_back(current);
  Set(lines, std::move(chosen), current);
}

void ChangesSelection::ChooseAll(const std::vector<std::string>& lines) {
  if (lines.empty()) return;
  std::vector<std::size_t> every(lines.size());
  for (std::size_t i = 0; i < every.size(); ++i) every[i] = i;
  Set(lines, std::move(every), Current(lines).value_or(0));
}

}  // namespace tarvo
