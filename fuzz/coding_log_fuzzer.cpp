// The coding log read from any text: nothing thrown, every record and problem on a line of the text in
// the file's order, and a record written among broken rows reads back as it was written, never mixed
// with the rows around it.
#include <cstdio>
#include <string>
#include <vector>

#include "handover/coding_log.h"

namespace {

[[noreturn]] void Violated(const char* what) {
  fprintf(stderr, "coding log: %s\n", what);
  __builtin_trap();
}

std::size_t LineCount(const std::string& text) {
  std::size_t lines = 1;
  for (std::size_t i = 0; i < text.size(); ++i)
    lines += text[i] == '\n' || (text[i] == '\r' && (i + 1 == text.size() || text[i + 1] != '\n'));
  return lines;
}

void CheckLines(const tarvo::LogReading& log, const std::string& text) {
  const std::size_t last = LineCount(text);
  std::size_t before = 1;  // the header's line
  std::size_t record = 0, problem = 0;
  while (record < log.lines.size() || problem < log.problems.size()) {
    const bool nextIsRecord =
        problem == log.problems.size() || (record < log.lines.size() && log.lines[record] < log.problems[problem].line);
    const std::size_t line = nextIsRecord ? log.lines[record++] : log.problems[problem++].line;
    if (line <= before || line > last) Violated("a record or problem out of the file's lines or order");
    before = line;
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string text(reinterpret_cast<const char*>(data), size);
  const tarvo::LogReading log = tarvo::ReadLog(text);
  if (log.records.size() != log.lines.size()) Violated("a record without its line");
  CheckLines(log, text);

  // A record as the window writes it, its fields cut from the input at its zero bytes (the key, the
  // module's text and the codings one line each, the changes a line per change), written between the
  // input's own lines: it reads back as it was written, at its line, however the input's rows are broken.
  std::vector<std::string> fields(1);
  for (const char byte : text) {
    const char c = static_cast<char>(byte & 0x7F);
    if (c == '\0' && fields.size() < 5)
      fields.emplace_back();
    else if (c != '\r' && c != '\n')
      fields.back() += c;
  }
  fields.resize(5);
  const tarvo::LogRecord record{"2026-12-16T01:30:00", fields[0], fields[1], fields[2], fields[3],
                                {"byte 1 bit 5: 0 -> 1 " + fields[4], "byte 7: added FF"}};
  const std::string changes = record.changes[0] + "\r\n" + record.changes[1];
  const std::string row = tarvo::FormatLogRow(
      {record.time, record.moduleKey, record.moduleText, record.original, record.coding, changes}, ';');
  const std::string header = "a;b;c;d;e;f\r\n";
  const tarvo::LogReading mixed = tarvo::ReadLog(header + text + "\r\n" + row + text + "\r\n" + row);
  CheckLines(mixed, header + text + "\r\n" + row + text + "\r\n" + row);
  const std::size_t firstLine = 2 + LineCount(text), secondLine = firstLine + LineCount(row + text);
  std::size_t found = 0;
  for (std::size_t k = 0; k < mixed.records.size(); ++k) {
    if (mixed.lines[k] != firstLine && mixed.lines[k] != secondLine) continue;
    const tarvo::LogRecord& read = mixed.records[k];
    if (read.time != record.time || read.moduleKey != record.moduleKey || read.moduleText != record.moduleText ||
        read.original != record.original || read.coding != record.coding || read.changes != record.changes)
      Violated("a written record reads back otherwise: mixed with another row");
    ++found;
  }
  if (found != 2) Violated("a written record is not read at its line");
  return 0;
}
