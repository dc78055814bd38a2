#include "handover/coding_history.h"

#include <algorithm>
#include <map>
#include <unordered_set>

#include "texts/code_page.h"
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

// The log's UTF-8 in the edition's code page; ASCII (the codings, the times) as it stands.
void AppendInEdition(std::string& out, std::string_view utf8) {
  IsAscii(utf8) ? out.append(utf8) : out.append(Utf8ToEdition(utf8));
}

// "2026-12-30T14:02:05" as the list shows it, "2026-12-30 14:02"; a time edited into another form stays.
void AppendShownTime(std::string& out, std::string_view time) {
  if (time.size() >= 16 && time[10] == 'T')
    out.append(time.substr(0, 10)).append(" ").append(time.substr(11, 5));
  else
    AppendInEdition(out, time);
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
  history.reserve(log.records.size());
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
  // A log of many thousand records has few sizes of change: each is put in words once.
  std::map<std::pair<int, int>, std::string> words;
  const auto changesInWords = [&](const std::optional<ChangeCount>& changes) -> const std::string& {
    const auto key = changes ? std::pair(changes->bits, changes->parameters) : std::pair(-1, -1);
    auto [place, added] = words.try_emplace(key);
    if (added)
      place->second = changes ? ChangeCountInWords(*changes) : std::string(Text(TextKey::SNotComparable));
    return place->second;
  };
  for (const HistoryEntry& entry : history) {
    const LogRecord& record = log.records[entry.record];
    std::string coding;
    AppendInEdition(coding, record.coding);
    std::string text;
    text.reserve(96);
    AppendShownTime(text, record.time);
    text.append("  ").append(coding).append("  ").append(changesInWords(entry.changes));
    text.append(Marks(entry));
    choices.push_back({std::move(text), std::move(coding)});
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
