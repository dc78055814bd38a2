/*
 * Shows a coding log as one history per module. RunHistoryMode reads the log, asks ModuleHistory
 * for the entries of the wanted modules and passes those that have any to the table or JSON
 * writer. An entry holds an index, not a copy: its record number leads to the row in log.records
 * and to the row's file line in log.lines, so the LogReading has to stay unchanged while the
 * histories are in use.
 */
#include <iomanip>

#include "cli/commands.h"
#include "handover/coding_history.h"

namespace tarvo::cli {

namespace {

// The entries are not empty: RunHistoryMode drops a module without any, and both writers call
// front() without a test.
struct ModuleHistoryOf {
  std::string key;
  std::vector<HistoryEntry> entries;
};

void WriteHistoryTable(const LogReading& log, const std::vector<ModuleHistoryOf>& modules, std::ostream& out) {
  if (modules.empty()) out << "No hand-overs.\n";
  for (const ModuleHistoryOf& module : modules) {
    const LogRecord& newest = log.records[module.entries.front().record];
    out << "Module " << module.key << " (" << newest.moduleText << "), newest first; * this car's chain\n";
    out << "  Line  Time                 Chain  Original -> New, changes\n";
    for (const HistoryEntry& entry : module.entries) {
      const LogRecord& record = log.records[entry.record];
      // The widths follow the heading: 6 for the line, 19 and two blanks for the time, 7 for the
      // chain mark. A longer time pushes the rest of its row to the right.
      out << std::right << std::setw(6) << log.lines[entry.record] << "  " << std::left << std::setw(19)
          << record.time << "  " << (entry.chain ? "*      " : "       ") << record.original << " -> "
          << record.coding << ", "
          << (entry.changes ? Utf8(ChangeCountInWords(*entry.changes)) : "cannot be compared") << '\n';
    }
  }
}

void WriteHistoryJson(const LogReading& log, const std::vector<ModuleHistoryOf>& modules, std::ostream& out) {
  JsonWriter json;
  json.BeginArray();
  for (const ModuleHistoryOf& module : modules) {
    json.BeginObject().Key("moduleKey").String(module.key);
    json.Key("moduleText").String(log.records[module.entries.front().record].moduleText);
    json.Key("handovers").BeginArray();
    for (const HistoryEntry& entry : module.entries) {
      const LogRecord& record = log.records[entry.record];
      json.BeginObject().Key("line").Number(static_cast<long long>(log.lines[entry.record]));
      json.Key("time").String(record.time).Key("original").String(record.original).Key("new").String(record.coding);
      json.Key("bits");
      // Codings that cannot be compared give null for both counts, which keeps them apart from a
      // comparison that found 0 changes.
      entry.changes ? json.Number(entry.changes->bits) : json.Null();
      json.Key("parameters");
      entry.changes ? json.Number(entry.changes->parameters) : json.Null();
      json.Key("chain").Bool(entry.chain).EndObject();
    }
    json.EndArray().EndObject();
  }
  out << json.EndArray().Text() << '\n';
}

}  // namespace

// The command line has no received coding: each module's chain starts at its newest record.
int RunHistoryMode(const Options& options, std::ostream& out, std::ostream& err) {
  // Read as a long coding's file because the history uses just the parameters, and ReadLabels
  // fills those only on that path.
  const Labels labels = ReadLabels(options.labels, true, err);
  const LogReading log = ReadLogReporting(options.positional[0], err);
  std::vector<ModuleHistoryOf> modules;
  // A key from --module is not checked against the log. An unknown one yields no entries and is
  // dropped below, so the table says "No hand-overs." and the JSON is an empty array.
  for (const std::string& key : options.module ? std::vector<std::string>{*options.module} : ModuleKeys(log)) {
    std::vector<HistoryEntry> entries = ModuleHistory(log, key, std::nullopt, labels.parameters);
    if (!entries.empty()) modules.push_back({key, std::move(entries)});
  }
  options.json ? WriteHistoryJson(log, modules, out) : WriteHistoryTable(log, modules, out);
  // Broken rows raise the status to 1 even though the readable ones have been listed.
  return log.problems.empty() ? kExitClean : kExitProblems;
}

}  // namespace tarvo::cli
