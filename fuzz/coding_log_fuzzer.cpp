// The coding log read from any text: nothing thrown, every record and problem on a line of the text in
// the file's order, and a record written among broken rows reads back as it was written.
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

  // Six ASCII fields cut from the input at its zero bytes, written between the input's own lines.
  std::vector<std::string> fields(1);
  for (const char c : text) {
    if (c == '\0' && fields.size() < 6)
      fields.emplace_back();
    else
      fields.back() += static_cast<char>(c & 0x7F);
  }
  fields.resize(6);
  const std::string row = tarvo::FormatLogRow(fields, ';');
  const std::string header = "a;b;c;d;e;f\r\n";
  // The input's text after the record is a broken row at worst; a quote it leaves open ends at its line.
  const tarvo::LogReading mixed = tarvo::ReadLog(header + row + text);
  if (mixed.records.empty() || mixed.lines[0] != 2) Violated("the written record is not the first");
  const tarvo::LogRecord& read = mixed.records[0];
  if (read.time != fields[0] || read.moduleKey != fields[1] || read.moduleText != fields[2] ||
      read.original != fields[3] || read.coding != fields[4])
    Violated("the written record reads back otherwise");
  return 0;
}
