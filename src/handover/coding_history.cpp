#include "handover/coding_history.h"

#include <algorithm>
#include <unordered_set>

#include "texts/texts.h"

namespace tarvo {

namespace {

// Hexadecimal digits in either case are one coding.
bool SameCoding(std::string_view a, std::string_view b) {
  const auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; };
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [&](char x, char y) {
           return lower(x) == lower(y);
         });
}

// "2026-12-30T14:02:05" as the list shows it, "2026-12-30 14:02"; a time edited into another form stays.
std::string ShownTime(std::string time) {
  if (time.size() >= 16 && time[10] == 'T') time = time.substr(0, 10) + " " + time.substr(11, 5);
  return time;
}

std::string Marks(const HistoryEntry& entry) {
  std::string marks;
  if (entry.lastHandOver) marks = Text(TextKey::SLastHandOverMark);
  if (entry.chain) marks += (marks.empty() ? "" : ", ") + std::string(Text(TextKey::SChainMark));
  return marks.empty() ? marks : "  [" + marks + "]";
}

}  // namespace

std::vector<HistoryEntry> ModuleHistory(const LogReading& log, std::string_view moduleKey,
                                        const std::optional<std::string>& received,
                                        const LabelParameters& parameters) {
  std::vector<HistoryEntry> history;
  for (std::size_t i = log.records.size(); i-- > 0;) {
    const LogRecord& record = log.records[i];
    if (record.moduleKey == moduleKey)
      history.push_back({i, CountChanges(record.original, record.coding, parameters)});
  }
  const auto codingOf = [&](const HistoryEntry& entry) -> const std::string& {
    return log.records[entry.record].coding;
  };
  const auto start = received ? std::find_if(history.begin(), history.end(),
                                             [&](const HistoryEntry& entry) {
                                               return SameCoding(codingOf(entry), *received);
                                             })
                              : history.begin();
  if (start == history.end()) return history;
  // Each step goes to the newest older record that handed over what the step began with: the search
  // only moves on towards the oldest, so the whole chain is one pass.
  for (auto link = start; link != history.end();) {
    link->chain = true;
    const std::string& original = log.records[link->record].original;
    link = std::find_if(link + 1, history.end(),
                        [&](const HistoryEntry& entry) { return SameCoding(codingOf(entry), original); });
  }
  if (received) {
    start->lastHandOver = true;
    std::rotate(history.begin(), start, start + 1);
  }
  return history;
}

std::vector<std::string> ModuleKeys(const LogReading& log) {
  std::vector<std::string> keys;
  std::unordered_set<std::string> seen;
  for (const LogRecord& record : log.records)
    if (seen.insert(record.moduleKey).second) keys.push_back(record.moduleKey);
  return keys;
}

std::vector<ReferenceChoice> HistoryChoices(const LogReading& log, const std::vector<HistoryEntry>& history,
                                            std::string_view fileName) {
  std::vector<ReferenceChoice> choices;
  choices.reserve(history.size() + log.problems.size());
  for (const HistoryEntry& entry : history) {
    const LogRecord& record = log.records[entry.record];
    const std::string changes =
        entry.changes ? ChangeCountInWords(*entry.changes) : std::string(Text(TextKey::SNotComparable));
    const std::string coding = Utf8ToEdition(record.coding);
    choices.push_back({Utf8ToEdition(ShownTime(record.time)) + "  " + coding + "  " + changes + Marks(entry), coding});
  }
  for (const LogProblem& problem : log.problems) {
    choices.push_back({problem.line == 0 ? problem.message
                                         : std::string(fileName) + ", " + std::string(Text(TextKey::SLogLine)) +
                                               " " + std::to_string(problem.line) + ": " + problem.message,
                       std::nullopt});
  }
  return choices;
}

}  // namespace tarvo
