#pragma once
// The coding log: one record per hand-over in a CSV file beside the program, which spreadsheet
// programs open as it stands (the edition's list separator and code page, CR LF, a header row) and
// tarvo-explain reads back.

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace tarvo {

inline constexpr std::string_view kCodingLogFileName = "Tarvo-log.csv";

// Its texts are UTF-8: the module's key and text as received, the others from the edition's code page.
struct LogRecord {
  std::string time;  // local date and time, ISO 8601
  std::string moduleKey, moduleText, original, coding;
  std::vector<std::string> changes;  // one line per changed bit, with its text
};

// The local date and time now, "2026-12-16T01:30:00".
std::string LocalTimeNow();

// One row: fields quoted where they hold the separator, a quote or a line break; a field that a
// spreadsheet would take for a formula (=, +, -, @, a tab or a CR first) gets an apostrophe in front.
std::string FormatLogRow(const std::vector<std::string>& fields, char separator);

// Appends the record whole or not at all, writing the header row first into a new or empty file. An
// existing log keeps the separator and code page it was created with (its header row tells them), so
// switching the edition does not mix two formats in one file; a character that code page has not
// becomes "?". Throws FileError.
void AppendLogRecord(const std::filesystem::path& file, const LogRecord& record);

// A row that could not be read (line: where it starts in the file, from 1), or the file itself (line 0).
struct LogProblem {
  std::size_t line;
  std::string message;  // code page
  friend bool operator==(const LogProblem&, const LogProblem&) = default;
};

struct LogReading {
  std::vector<LogRecord> records;     // in the file's order: oldest first, as the log is appended
  std::vector<std::size_t> lines;     // the line each record starts on
  std::vector<LogProblem> problems;   // in the file's order
};

// Every readable row of a log's text, in UTF-8; the first row is the header, whose separator and
// edition's code page are the file's. A broken row is a problem and never hides the rows around it;
// empty lines are skipped.
LogReading ReadLog(std::string_view text);
// A log's records take several times its size in memory: a larger one is not read (400,000 hand-overs
// and more).
inline constexpr std::uintmax_t kReadableLogSize = std::uintmax_t{64} << 20;

// The log file; a file that is missing, cannot be read, is larger than kReadableLogSize or does not fit
// in memory is one problem (line 0) naming it with its path.
LogReading ReadLogFile(const std::filesystem::path& file);

}  // namespace tarvo
