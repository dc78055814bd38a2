// The coding log file itself: rows as spreadsheets read them, whole rows only, one format per file.
#include "handover/coding_log.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <fstream>

#ifndef _WIN32
#include <sys/resource.h>

#include <csignal>
#endif

#include "coding/errors.h"
#include "handover/temp_folder.h"
#include "texts/edition_scope.h"
#include "texts/texts.h"

namespace tarvo {
namespace {

using testing::EditionScope;
using testing::TempFolder;

LogRecord Record(const std::string& moduleText) {
  return {"2026-12-16T01:30:00",   "19", moduleText, "3D0F0340078002", "3D2F0340078002",
          {"byte 1 bit 5: 0 -> 1"}};
}

TEST(CodingLog, RowsRoundTripWhateverTheFieldsHold) {
  const std::vector<std::string> fields = {"plain", "a;b,c", "say \"hi\"", "two\r\nlines",
                                           "=1+2",  "-5",    "'quoted",    ""};
  for (const char separator : {';', ','}) {
    const std::string header = FormatLogRow({"a", "b", "c", "d", "e", "f"}, separator);
    const std::string row =
        FormatLogRow({fields[0], fields[1], fields[2], fields[3], fields[4], fields[5]}, separator);
    const std::string row2 = FormatLogRow({fields[6], fields[7], "\t=1", "\r=2", "", "x\r\ny"}, separator);
    const std::vector<LogRecord> records = ReadLog(header + row + row2).records;
    ASSERT_EQ(records.size(), 2u);
    EXPECT_EQ(records[0].time, "plain");
    EXPECT_EQ(records[0].moduleKey, "a;b,c");
    EXPECT_EQ(records[0].moduleText, "say \"hi\"");
    EXPECT_EQ(records[0].original, "two\r\nlines");
    EXPECT_EQ(records[0].coding, "=1+2");
    EXPECT_EQ(records[0].changes, std::vector<std::string>{"-5"});
    EXPECT_EQ(records[1].time, "'quoted");
    EXPECT_EQ(records[1].moduleText, "\t=1");
    EXPECT_EQ(records[1].original, "\r=2");
    EXPECT_EQ(records[1].changes, (std::vector<std::string>{"x", "y"}));
  }
  // What a spreadsheet would run as a formula is text in the file, also behind a tab or a CR.
  EXPECT_EQ(FormatLogRow({"=HYPERLINK(1)", "+1", "@x", "\t=1", "\r=1"}, ';'),
            "'=HYPERLINK(1);'+1;'@x;'\t=1;\"'\r=1\"\r\n");
}

TEST(CodingLog, AnEmptyLogGetsTheHeaderRowFirstAndAnUnendedRowItsLineBreak) {
  TempFolder folder;
  folder.Write("Tarvo-log.csv", "");
  AppendLogRecord(folder.path() / "Tarvo-log.csv", Record("CAN Gateway"));
  const std::string log = folder.Read("Tarvo-log.csv");
  std::string header(Text(TextKey::SLogColumns));
  std::replace(header.begin(), header.end(), '|', CurrentEdition().listSeparator);
  EXPECT_EQ(log.substr(0, log.find("\r\n")), header);
  const std::vector<LogRecord> records = ReadLog(log).records;
  ASSERT_EQ(records.size(), 1u);
  EXPECT_EQ(records[0].moduleText, "CAN Gateway");

  // Saved by an editor without its last line break, the log still gets a row per record.
  const std::string saved = folder.Read("Tarvo-log.csv");
  folder.Write("Tarvo-log.csv", saved.substr(0, saved.size() - 2));
  AppendLogRecord(folder.path() / "Tarvo-log.csv", Record("Motor"));
  const std::vector<LogRecord> both = ReadLog(folder.Read("Tarvo-log.csv")).records;
  ASSERT_EQ(both.size(), 2u);
  EXPECT_EQ(both[1].moduleText, "Motor");
}

// A log too large to read (64 GB, sparse) still takes a record at its end, in its own format: appending
// reads only its header row and its last byte.
TEST(CodingLog, ALogOfAnySizeTakesARecord) {
  EditionScope english("en");
  TempFolder folder;
  const std::filesystem::path file = folder.path() / "Tarvo-log.csv";
  const std::string header = FormatLogRow({"Cas", "Modul", "Nazev modulu", "Puvodni kodovani", "Nove kodovani", "Zmeny"}, ';');
  const auto size = static_cast<std::streamoff>(std::int64_t{1} << 36);
  {
    std::ofstream log(file, std::ios::binary);
    log << header;
    log.seekp(size - 1);
    log.put('\n');
  }
  AppendLogRecord(file, Record("CAN Gateway"));
  const std::string row = FormatLogRow({"2026-12-16T01:30:00", "19", "CAN Gateway", "3D0F0340078002",
                                        "3D2F0340078002", "byte 1 bit 5: 0 -> 1"}, ';');
  ASSERT_EQ(std::filesystem::file_size(file), static_cast<std::uintmax_t>(size) + row.size());
  std::ifstream log(file, std::ios::binary);
  log.seekg(size);
  std::string appended(row.size(), '\0');
  log.read(appended.data(), static_cast<std::streamsize>(appended.size()));
  EXPECT_EQ(appended, row);  // the Czech log's separator, though the English edition appends
}

// A log created by one edition keeps its separator and code page when the other edition appends: the
// record's texts go straight into that code page, so a letter it holds survives whatever the edition.
TEST(CodingLog, TheLogKeepsTheFormatItWasCreatedWith) {
  TempFolder folder;
  const std::filesystem::path file = folder.path() / "Tarvo-log.csv";
  {
    EditionScope czech("cs");
    AppendLogRecord(file, Record("Br\xC5\x99zda"));  // Brřzda
  }
  {
    EditionScope english("en");  // windows-1252 has neither ř nor ě, the log's windows-1250 both
    AppendLogRecord(file, Record("P\xC5\x99\x65vodovka sv\xC4\x9Btel"));  // Převodovka světel
    AppendLogRecord(file, Record("S\xC3\xB8ren, \"2\""));                 // Søren: ø is not in windows-1250
  }
  const std::string log = folder.Read("Tarvo-log.csv");
  EXPECT_EQ(log.substr(0, log.find("\r\n")), "Cas;Modul;Nazev modulu;Puvodni kodovani;Nove kodovani;Zmeny");
  EXPECT_NE(log.find(";19;Br\xF8zda;"), std::string::npos) << log;
  EXPECT_NE(log.find(";19;P\xF8\x65vodovka sv\xECtel;"), std::string::npos) << log;
  EXPECT_NE(log.find("\r\n2026-12-16T01:30:00;19;\"S?ren, \"\"2\"\"\";3D0F"), std::string::npos) << log;

  for (const std::string_view edition : {"cs", "en"}) {  // read back the same in either edition
    EditionScope scope(edition);
    const std::vector<LogRecord> records = ReadLog(log).records;
    ASSERT_EQ(records.size(), 3u);
    EXPECT_EQ(records[0].moduleText, "Br\xC5\x99zda");
    EXPECT_EQ(records[1].moduleText, "P\xC5\x99\x65vodovka sv\xC4\x9Btel");
    EXPECT_EQ(records[2].moduleText, "S?ren, \"2\"");
  }
}

#ifndef _WIN32
// A write that runs out of room leaves no part of the row: the log stays readable and the next row
// starts on a line of its own.
TEST(CodingLog, ARowIsWrittenWholeOrNotAtAll) {
  TempFolder folder;
  const std::filesystem::path file = folder.path() / "Tarvo-log.csv";
  AppendLogRecord(file, Record("first"));
  const std::string before = folder.Read("Tarvo-log.csv");

  rlimit limit{};
  ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &limit), 0);
  const rlimit full{static_cast<rlim_t>(before.size() + 10), limit.rlim_max};
  const auto previousHandler = std::signal(SIGXFSZ, SIG_IGN);
  ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &full), 0);
  EXPECT_THROW(AppendLogRecord(file, Record("second")), FileError);
  setrlimit(RLIMIT_FSIZE, &limit);
  std::signal(SIGXFSZ, previousHandler);

  EXPECT_EQ(folder.Read("Tarvo-log.csv"), before);
  AppendLogRecord(file, Record("third"));
  const std::vector<LogRecord> records = ReadLog(folder.Read("Tarvo-log.csv")).records;
  ASSERT_EQ(records.size(), 2u);
  EXPECT_EQ(records[1].moduleText, "third");
}
#endif

}  // namespace
}  // namespace tarvo
