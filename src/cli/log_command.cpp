/*
 * Lists the hand-overs of a coding log in the order in which ReadLogReporting returns them.
 * RunLogMode passes the records to WriteLog and derives the exit status from the problems found
 * while reading.
 */
#include "cli/commands.h"
#include "handover/coding_log.h"
#include "texts/json_writer.h"

namespace tarvo::cli {

namespace {

// The record's strings are written without conversion. A record without changes has an empty
// "changes" array in JSON and no indented lines in the text form.
void WriteLog(const std::vector<LogRecord>& records, bool asJson, std::ostream& out) {
  if (asJson) {
    JsonWriter json;
    json.BeginArray();
    for (const LogRecord& r : records) {
      json.BeginObject().Key("time").String(r.time).Key("moduleKey").String(r.moduleKey);
      json.Key("moduleText").String(r.moduleText).Key("original").String(r.original);
      json.Key("new").String(r.coding).Key("changes").BeginArray();
      for (const std::string& change : r.changes) json.String(change);
      json.EndArray().EndObject();
    }
    out << json.EndArray().Text() << '\n';
    return;
  }
  for (const LogRecord& r : records) {
    out << r.time << "  " << r.moduleKey << "  " << r.moduleText << "  " << r.original << " -> " << r.coding
        << '\n';
    for (const std::string& change : r.changes) out << "    " << change << '\n';
  }
}

}  // namespace

int RunLogMode(const Options& options, std::ostream& out, std::ostream& err) {
  const LogReading log = ReadLogReporting(options.positional[0], err);
  WriteLog(log.records, options.json, out);
  // Decided after the output, so broken rows do not keep the others from being listed.
  return log.problems.empty() ? kExitClean : kExitProblems;
}

}  // namespace tarvo::cli
