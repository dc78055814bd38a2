#include "handover/coding_log.h"

#include <ctime>
#include <stdexcept>

#include "coding/errors.h"
#include "handover/program_files.h"
#include "texts/texts.h"

namespace tarvo {

namespace {

constexpr std::size_t kFields = 6;
// A spreadsheet takes a field beginning so for a formula (a tab or CR in front is skipped by some); the
// apostrophe in front keeps it text (an apostrophe of the field's own is guarded the same way, so that
// reading back takes one off always).
constexpr std::string_view kGuardedStarts = "=+-@'\t\r";

std::vector<std::string> Split(std::string_view text, char separator) {
  std::vector<std::string> parts(1);
  for (const char c : text) {
    if (c == separator)
      parts.emplace_back();
    else
      parts.back() += c;
  }
  return parts;
}

std::string Join(const std::vector<std::string>& lines) {
  std::string joined;
  for (const std::string& line : lines) joined += (joined.empty() ? "" : "\r\n") + line;
  return joined;
}

std::string QuotedField(std::string field, char separator) {
  if (!field.empty() && kGuardedStarts.find(field[0]) != std::string_view::npos) field.insert(0, 1, '\'');
  if (field.find_first_of(std::string{separator, '"', '\r', '\n'}) == std::string::npos) return field;
  std::string quoted = "\"";
  for (const char c : field) quoted += c == '"' ? std::string("\"\"") : std::string(1, c);
  return quoted + "\"";
}

// A row of a CSV text, with the line it starts on (from 1); quoted fields hold separators, quotes
// and line breaks.
struct Row {
  std::size_t line;
  std::vector<std::string> fields;
  bool quoteLeftOpen = false;  // a quote ran to the end of the text: the row holds nothing
};

bool EndsLine(std::string_view text, std::size_t i) {
  return text[i] == '\n' || (text[i] == '\r' && (i + 1 == text.size() || text[i + 1] != '\n'));
}

// Reads the row starting at i and moves i past it.
Row ReadRow(std::string_view text, std::size_t& i, std::size_t& line, char separator) {
  Row row{line, {std::string()}};
  bool quoted = false;
  for (; i < text.size(); ++i) {
    const char c = text[i];
    if (quoted) {
      if (c == '"' && i + 1 < text.size() && text[i + 1] == '"') {
        row.fields.back() += '"';
        ++i;
      } else if (c == '"') {
        quoted = false;
      } else {
        if (EndsLine(text, i)) ++line;
        row.fields.back() += c;
      }
    } else if (c == '"') {
      quoted = true;
    } else if (c == separator) {
      row.fields.emplace_back();
    } else if (c == '\n' || c == '\r') {
      if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
      ++i;
      ++line;
      return row;
    } else {
      row.fields.back() += c;
    }
  }
  row.quoteLeftOpen = quoted;
  return row;
}

// Every row of a CSV text. A quote left open to the end would swallow every row after it: that row is
// one broken row, and the rows of the lines after its first line are read anew.
std::vector<Row> Rows(std::string_view text, char separator) {
  std::vector<Row> rows;
  std::size_t i = 0, line = 1;
  while (i < text.size()) {
    const std::size_t start = i, startLine = line;
    Row row = ReadRow(text, i, line, separator);
    if (row.quoteLeftOpen) {
      row.fields.clear();
      i = start;
      while (i < text.size() && !EndsLine(text, i)) ++i;
      i += i < text.size() ? 1 : 0;
      line = startLine + 1;
    }
    rows.push_back(std::move(row));
  }
  return rows;
}

std::string Unguarded(const std::string& field) {
  return field.starts_with('\'') ? field.substr(1) : field;
}

std::string ColumnsRow(const Edition& edition, char separator) {
  return FormatLogRow(Split(edition.texts[static_cast<std::size_t>(TextKey::SLogColumns)], '|'), separator);
}

// How a log is written: the separator and code page of the edition that created it. Its header row
// tells: the separator is the one it holds, the code page that of the edition whose column names it
// has (the edition in force for a header of no edition's).
struct LogFormat {
  char separator;
  CodePage codePage;
};

LogFormat FormatOfLog(std::string_view text) {
  const std::string header(text.substr(0, text.find_first_of("\r\n")));
  const char separator = header.find(';') != std::string::npos ? ';' : ',';
  for (const Edition* edition : {&CzechEdition(), &EnglishEdition()})
    if (ColumnsRow(*edition, separator) == header + "\r\n") return {separator, edition->codePage};
  return {separator, CurrentEdition().codePage};
}

}  // namespace

std::string LocalTimeNow() {
  const std::time_t now = std::time(nullptr);
  char text[32];
  std::strftime(text, sizeof text, "%Y-%m-%dT%H:%M:%S", std::localtime(&now));
  return text;
}

std::string FormatLogRow(const std::vector<std::string>& fields, char separator) {
  std::string row;
  for (std::size_t i = 0; i < fields.size(); ++i)
    row += (i ? std::string(1, separator) : "") + QuotedField(fields[i], separator);
  return row + "\r\n";
}

void AppendLogRecord(const std::filesystem::path& file, const LogRecord& record) {
  std::error_code ec;
  const std::string existing = std::filesystem::exists(file, ec) ? ReadWholeFile(file) : std::string();
  const Edition& edition = CurrentEdition();
  // A new or empty log gets the header row; an existing one keeps its separator and code page.
  std::string text = existing.empty() ? ColumnsRow(edition, edition.listSeparator) : std::string();
  // A last row that lost its line break (an editor may save it so) is ended first: a row per record.
  if (!existing.empty() && existing.back() != '\n') text = "\r\n";
  const LogFormat format = FormatOfLog(existing.empty() ? text : existing);
  text += Utf8ToCodePage(FormatLogRow({record.time, record.moduleKey, record.moduleText, record.original,
                                       record.coding, Join(record.changes)},
                                      format.separator),
                         format.codePage);
  AppendToFile(file, text);
}

LogReading ReadLog(std::string_view text) {
  const LogFormat format = FormatOfLog(text);
  const std::vector<Row> rows = Rows(CodePageToUtf8(text, format.codePage), format.separator);
  LogReading log;
  for (std::size_t i = 1; i < rows.size(); ++i) {  // the header row first
    const Row& row = rows[i];
    if (row.quoteLeftOpen) {
      log.problems.push_back({row.line, std::string(Text(TextKey::SLogOpenQuote))});
      continue;
    }
    if (row.fields.size() == 1 && row.fields[0].empty()) continue;  // an empty line
    if (row.fields.size() != kFields) {
      std::string message(Text(TextKey::SLogFieldCount));
      for (const std::size_t count : {row.fields.size(), kFields})
        if (const std::size_t at = message.find("%d"); at != std::string::npos)
          message.replace(at, 2, std::to_string(count));
      log.problems.push_back({row.line, message});
      continue;
    }
    const std::vector<std::string>& field = row.fields;
    LogRecord record{Unguarded(field[0]), Unguarded(field[1]), Unguarded(field[2]),
                     Unguarded(field[3]), Unguarded(field[4]), {}};
    for (std::string& line : Split(Unguarded(field[5]), '\n')) {
      if (!line.empty() && line.back() == '\r') line.pop_back();
      if (!line.empty()) record.changes.push_back(line);
    }
    log.records.push_back(std::move(record));
    log.lines.push_back(row.line);
  }
  return log;
}

LogReading ReadLogFile(const std::filesystem::path& file) {
  try {
    return ReadLog(ReadWholeFile(file));
  } catch (const FileError& error) {
    return {{}, {}, {{0, error.what()}}};
  }
}

std::vector<LogRecord> ParseLog(std::string_view text) {
  LogReading log = ReadLog(text);
  if (!log.problems.empty())
    throw std::runtime_error("line " + std::to_string(log.problems[0].line) + ": " + log.problems[0].message);
  return std::move(log.records);
}

}  // namespace tarvo
