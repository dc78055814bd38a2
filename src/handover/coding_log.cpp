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

// The rows of a CSV text, quoted fields with separators, quotes and line breaks included.
std::vector<std::vector<std::string>> Rows(std::string_view text, char separator) {
  std::vector<std::vector<std::string>> rows;
  std::vector<std::string> row(1);
  bool quoted = false;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (quoted) {
      if (c == '"' && i + 1 < text.size() && text[i + 1] == '"') {
        row.back() += '"';
        ++i;
      } else if (c == '"') {
        quoted = false;
      } else {
        row.back() += c;
      }
    } else if (c == '"') {
      quoted = true;
    } else if (c == separator) {
      row.emplace_back();
    } else if (c == '\n' || c == '\r') {
      if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
      rows.push_back(std::move(row));
      row.assign(1, {});
    } else {
      row.back() += c;
    }
  }
  if (row.size() > 1 || !row.back().empty()) rows.push_back(std::move(row));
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

std::vector<LogRecord> ParseLog(std::string_view text) {
  const LogFormat format = FormatOfLog(text);
  std::vector<std::vector<std::string>> rows = Rows(CodePageToUtf8(text, format.codePage), format.separator);
  std::vector<LogRecord> records;
  for (std::size_t i = 1; i < rows.size(); ++i) {
    const std::vector<std::string>& row = rows[i];
    if (row.size() != kFields)
      throw std::runtime_error("record " + std::to_string(i) + ": " + std::to_string(row.size()) +
                               " fields, not " + std::to_string(kFields));
    LogRecord record{Unguarded(row[0]), Unguarded(row[1]), Unguarded(row[2]),
                     Unguarded(row[3]), Unguarded(row[4]), {}};
    for (std::string& line : Split(Unguarded(row[5]), '\n')) {
      if (!line.empty() && line.back() == '\r') line.pop_back();
      if (!line.empty()) record.changes.push_back(line);
    }
    records.push_back(std::move(record));
  }
  return records;
}

}  // namespace tarvo
