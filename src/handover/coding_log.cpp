#include "handover/coding_log.h"

#include <algorithm>
#include <ctime>
#include <deque>
#include <new>

#include "coding/errors.h"
#include "handover/program_files.h"
#include "texts/code_page.h"
#include "texts/texts.h"

namespace tarvo {

namespace {

constexpr std::size_t kFields = 6;
// A spreadsheet takes a field beginning so for a formula (a tab or CR in front is skipped by some); the
// apostrophe in front keeps it text (an apostrophe of the field's own is guarded the same way, so that
// reading back takes one off always).
constexpr std::string_view kGuardedStarts = "=+-@'\t\r";

std::vector<std::string> Split(std::string_view text, char separator) {
  std::vector<std::string> parts;
  for (std::size_t start = 0;;) {
    const std::size_t end = std::min(text.find(separator, start), text.size());
    parts.emplace_back(text.substr(start, end - start));
    if (end == text.size()) return parts;
    start = end + 1;
  }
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

// A row of a CSV text, with the line it starts on (from 1). Its fields are views: into the text, or
// for a field with quotes (which hold separators, doubled quotes and line breaks) into owned.
struct Row {
  std::size_t line = 0;
  std::vector<std::string_view> fields;
  std::deque<std::string> owned;
  bool quoteLeftOpen = false;  // a quote its row does not close: the row holds nothing
  bool strayQuote = false;     // a quote inside a field, or text after a field's closing quote
};

bool EndsLine(std::string_view text, std::size_t i) {
  return text[i] == '\n' || (text[i] == '\r' && (i + 1 == text.size() || text[i + 1] != '\n'));
}

// The end of the plain characters from i: the next separator, quote or line break.
std::size_t PlainEnd(std::string_view text, std::size_t i, char separator) {
  while (i < text.size() && text[i] != separator && text[i] != '"' && text[i] != '\r' && text[i] != '\n') ++i;
  return i;
}

// A field with quotes from start on, i at its first quote; false when a quote is left open to the end.
// stray: the quotes are not the writer's (a whole field in quotes).
bool ReadQuotedField(std::string_view text, std::size_t start, std::size_t& i, std::size_t& line, char separator,
                     std::string& field, bool& stray) {
  stray = stray || i != start;
  field.assign(text.substr(start, i - start));
  bool closed = false;
  while (i < text.size() && text[i] != separator && text[i] != '\r' && text[i] != '\n') {
    stray = stray || closed;
    closed = true;
    if (text[i] != '"') {
      const std::size_t end = PlainEnd(text, i, separator);
      field.append(text.substr(i, end - i));
      i = end;
      continue;
    }
    for (++i;; i += 2) {  // inside the quotes, up to the one that closes them
      const std::size_t end = std::min(text.find('"', i), text.size());
      for (std::size_t k = i; k < end; ++k) line += EndsLine(text, k) ? 1 : 0;
      field.append(text.substr(i, end - i));
      if ((i = end) == text.size()) return false;
      if (i + 1 == text.size() || text[i + 1] != '"') break;
      field += '"';
    }
    ++i;
  }
  return true;
}

// Reads the row starting at i into row (its storage reused) and moves i past it.
void ReadRow(std::string_view text, std::size_t& i, std::size_t& line, char separator, Row& row) {
  row.line = line;
  row.fields.clear();
  row.owned.clear();
  row.quoteLeftOpen = false;
  row.strayQuote = false;
  while (true) {
    const std::size_t start = i;
    i = PlainEnd(text, i, separator);
    if (i < text.size() && text[i] == '"') {
      std::string& field = row.owned.emplace_back();
      if (!ReadQuotedField(text, start, i, line, separator, field, row.strayQuote)) {
        row.quoteLeftOpen = true;
        return;
      }
      row.fields.push_back(field);
    } else {
      row.fields.push_back(text.substr(start, i - start));
    }
    if (i == text.size()) return;
    const char c = text[i++];
    if (c == separator) continue;
    if (c == '\r' && i < text.size() && text[i] == '\n') ++i;  // a line break ends the row
    ++line;
    return;
  }
}

// How many digits (up to five) the text holds from at on.
std::size_t DigitsAt(std::string_view text, std::size_t at) {
  std::size_t n = 0;
  while (n < 5 && at + n < text.size() && text[at + n] >= '0' && text[at + n] <= '9') ++n;
  return n;
}

// Whether a text begins with a date or a time as Tarvo or a spreadsheet writes one: 2026-12-16,
// 16.12.2026, 6.1.26, 12/16/2026, 10:00.
bool StartsWithDateOrTime(std::string_view text) {
  const std::size_t first = DigitsAt(text, 0);
  if (first == 0 || first > 4 || first == text.size()) return false;
  const char mark = text[first];
  const std::size_t second = DigitsAt(text, first + 1), third = first + 1 + second;
  if (mark == ':') return first <= 2 && second >= 2;
  if (mark != '-' && mark != '.' && mark != '/') return false;
  return second >= 1 && second <= 2 && third < text.size() && text[third] == mark &&
         DigitsAt(text, third + 1) >= 1 && DigitsAt(text, third + 1) <= 4;
}

// Whether a line of the text begins as a record does: with its time, in any common form, alone or in
// quotes of its own, and then the separator. (A line of a field in quotes that ends the field, as
// `20:15";`, is that field's last line.)
bool StartsLikeARecord(std::string_view line, char separator) {
  const std::size_t end = std::min(line.find_first_of(std::string{separator, '\r', '\n'}), line.size());
  if (end == line.size() || line[end] != separator) return false;
  std::string_view time = line.substr(0, end);
  if (time.size() >= 2 && time.starts_with('"') && time.ends_with('"')) time = time.substr(1, time.size() - 2);
  return time.find('"') == std::string_view::npos && StartsWithDateOrTime(time);
}

// Whether a row that runs over the lines from start to end is one record as the log is written: fields
// wholly in quotes hold its line breaks, and none of its later lines begins as a record.
bool IsWholeRecord(std::string_view text, std::size_t start, std::size_t end, const Row& row, char separator,
                   std::size_t fields) {
  if (row.strayQuote || row.fields.size() != fields) return false;
  for (std::size_t k = start; k < end; ++k)
    if (EndsLine(text, k) && StartsLikeARecord(text.substr(k + 1, end - k - 1), separator)) return false;
  return true;
}

// The next row of a CSV text from i on into row, false at the text's end. A quote that its row does not
// close (left open to the end, or closed by a quote of a later row, so that the row runs over several
// lines and is no whole record of `fields` fields as the log writes one) would swallow the rows after
// it: that row is one broken row, and the rows of the lines after its first line are read anew. No
// record is ever made of two rows.
bool NextRow(std::string_view text, std::size_t& i, std::size_t& line, char separator, std::size_t fields,
             Row& row) {
  if (i >= text.size()) return false;
  const std::size_t start = i, startLine = line;
  ReadRow(text, i, line, separator, row);
  const bool runsOver = line > startLine + 1 && !IsWholeRecord(text, start, i, row, separator, fields);
  if (row.quoteLeftOpen || runsOver) {
    row.quoteLeftOpen = true;
    row.fields.clear();
    i = start;
    while (i < text.size() && !EndsLine(text, i)) ++i;
    i += i < text.size() ? 1 : 0;
    line = startLine + 1;
  }
  return true;
}

std::string_view Unguarded(std::string_view field) {
  if (field.starts_with('\'')) field.remove_prefix(1);
  return field;
}

// The lines of the changes field, without empty ones.
std::vector<std::string> ChangeLines(std::string_view field) {
  std::vector<std::string> lines;
  for (std::size_t start = 0; start < field.size();) {
    const std::size_t end = std::min(field.find('\n', start), field.size());
    std::string_view line = field.substr(start, end - start);
    if (line.ends_with('\r')) line.remove_suffix(1);
    if (!line.empty()) lines.emplace_back(line);
    start = end + 1;
  }
  return lines;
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
  // Of the log only its header row and its last byte count here: a log of any size takes a record.
  constexpr std::size_t kHeaderBytes = 4096;
  const FileEnds existing = std::filesystem::exists(file, ec) ? ReadFileEnds(file, kHeaderBytes) : FileEnds{};
  const Edition& edition = CurrentEdition();
  // A new or empty log gets the header row; an existing one keeps its separator and code page.
  std::string text = existing.last ? std::string() : ColumnsRow(edition, edition.listSeparator);
  // A last row that lost its line break (an editor may save it so) is ended first: a row per record.
  if (existing.last && *existing.last != '\n') text = "\r\n";
  const LogFormat format = FormatOfLog(existing.last ? existing.start : text);
  text += Utf8ToCodePage(FormatLogRow({record.time, record.moduleKey, record.moduleText, record.original,
                                       record.coding, Join(record.changes)},
                                      format.separator),
                         format.codePage);
  AppendToFile(file, text);
}

LogReading ReadLog(std::string_view text) {
  const LogFormat format = FormatOfLog(text);
  // A log of ASCII alone (codings, times and keys are) is the same in UTF-8: it is not copied.
  const bool ascii = IsAscii(text);
  const std::string converted = ascii ? std::string() : CodePageToUtf8(text, format.codePage);
  const std::string_view utf8 = ascii ? text : std::string_view(converted);
  LogReading log;
  const auto rows = static_cast<std::size_t>(std::count(utf8.begin(), utf8.end(), '\n'));
  log.records.reserve(rows);
  log.lines.reserve(rows);
  std::size_t at = 0, lineNumber = 1;
  Row row;
  NextRow(utf8, at, lineNumber, format.separator, kFields, row);  // the header row
  while (NextRow(utf8, at, lineNumber, format.separator, kFields, row)) {
    if (row.quoteLeftOpen) {
      log.problems.push_back({row.line, std::string(Text(TextKey::SLogOpenQuote))});
      continue;
    }
    const std::vector<std::string_view>& field = row.fields;
    if (field.size() == 1 && field[0].empty()) continue;  // an empty line
    if (field.size() != kFields) {
      std::string message(Text(TextKey::SLogFieldCount));
      for (const std::size_t count : {field.size(), kFields})
        if (const std::size_t place = message.find("%d"); place != std::string::npos)
          message.replace(place, 2, std::to_string(count));
      log.problems.push_back({row.line, message});
      continue;
    }
    log.records.push_back({std::string(Unguarded(field[0])), std::string(Unguarded(field[1])),
                           std::string(Unguarded(field[2])), std::string(Unguarded(field[3])),
                           std::string(Unguarded(field[4])), ChangeLines(Unguarded(field[5]))});
    log.lines.push_back(row.line);
  }
  return log;
}

LogReading ReadLogFile(const std::filesystem::path& file) {
  try {
    const std::string text = ReadWholeFile(file, kReadableLogSize);
    try {
      return ReadLog(text);
    } catch (const std::bad_alloc&) {
      throw FileTooBig(file, std::nullopt);
    }
  } catch (const FileError& error) {
    return {{}, {}, {{0, error.what()}}};
  }
}

}  // namespace tarvo
