// The coding log read tolerantly, and as the history of one module with this car's chain.
#include "handover/coding_history.h"

#include <gtest/gtest.h>

#include <tuple>

#include "handover/program_files.h"
#include "handover/temp_folder.h"
#include "texts/edition_scope.h"
#include "texts/texts.h"

namespace tarvo {
namespace {

using testing::EditionScope;
using testing::TempFolder;

struct Handover {
  std::string module, original, coding;
  std::string time = "2026-12-30T14:02:05";
};

std::string Header() { return FormatLogRow({"Time", "Module", "Text", "Original", "New", "Changes"}, ';'); }

std::string Row(const Handover& h) { return FormatLogRow({h.time, h.module, "Gateway", h.original, h.coding, ""}, ';'); }

std::string LogText(const std::vector<Handover>& handovers) {
  std::string text = Header();
  for (const Handover& h : handovers) text += Row(h);
  return text;
}

TEST(ReadLog, ABrokenRowIsAProblemAndTheRowsAroundItStay) {
  EditionScope czech("cs");
  const std::string good = Row({"19", "3D0F0340078002", "3D2F0340078002"});
  const std::string text = Header() + good + "only;three;fields\r\n" + "\r\n" +
                           FormatLogRow({"t", "19", "two\r\nlines", "a", "b", ""}, ';') +
                           "t;19;\"open quote;a;b;\r\n" + good;
  const LogReading log = ReadLog(text);
  ASSERT_EQ(log.records.size(), 3u);
  EXPECT_EQ(log.records[1].moduleText, "two\r\nlines");
  EXPECT_EQ(log.lines, (std::vector<std::size_t>{2, 5, 8}));
  EXPECT_EQ(log.problems,
            (std::vector<LogProblem>{{3, "pocet poli 3 misto 6"}, {7, "uvozovky neuzavrene v radku"}}));

  // A stray quote pairs with the first quote of a later row's field over several lines: only its own
  // row is broken.
  const std::string twoLines = FormatLogRow({"t", "19", "Gateway", "a", "b", "c1\r\nc2"}, ';');
  const LogReading stray = ReadLog(Header() + "t;19;\"Gateway;a;b;\r\n" + good + twoLines + good);
  EXPECT_EQ(stray.lines, (std::vector<std::size_t>{3, 4, 6}));
  EXPECT_EQ(stray.problems, (std::vector<LogProblem>{{2, "uvozovky neuzavrene v radku"}}));
}

// Rows that hold stray quotes are each broken on their own line, however their quotes pair up: no
// record is made of two rows, and each broken row is named.
TEST(ReadLog, NoRecordIsMadeOfTwoRows) {
  EditionScope czech("cs");
  const std::string open = "uvozovky neuzavrene v radku";
  const std::string good = Row({"19", "3D0F0340078002", "3D2F0340078002"});
  std::string everyRowQuoted;
  for (int row = 0; row < 1000; ++row) everyRowQuoted += "\"2026-12-30T14:02:05;19;Gateway;A;B;\r\n";
  const struct {
    std::string name, rows;
    std::size_t broken;
  } cases[] = {
      // Read as one, they would be six fields: the first row's time with the second row's codings.
      {"a stray quote inside a field of each row",
       "2026-12-30T14:02:05;19;Gate\"way;A0;A1;\r\n2026-12-30T15:00:00;19;Gate\"way;B0;B1;\r\n", 2},
      // Read as one, the second row would be a line of the first one's changes, in quotes as written.
      {"a quote opened in one row's changes and closed in the next one's",
       "2026-12-30T14:02:05;19;Gateway;A0;A1;\"x\r\n2026-12-30T15:00:00;19;Gateway;B0;B1;y\"\r\n", 2},
      {"every row begins with a quote", everyRowQuoted, 1000},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const LogReading log = ReadLog(Header() + c.rows + good);
    std::vector<LogProblem> problems;
    for (std::size_t row = 0; row < c.broken; ++row) problems.push_back({2 + row, open});
    EXPECT_EQ(log.problems, problems);
    EXPECT_EQ(log.lines, std::vector<std::size_t>{2 + c.broken});  // the good row alone
  }
  // A field in quotes holds line breaks as the log writes them, a later line that only looks like a
  // time among them.
  const LogReading written = ReadLog(Header() + FormatLogRow({"t", "19", "two\r\n20:15", "a", "b", "x\r\ny"}, ';') + good);
  EXPECT_TRUE(written.problems.empty());
  EXPECT_EQ(written.lines, (std::vector<std::size_t>{2, 5}));
}

// A spreadsheet saves the times in its own format ("16.12.2026 10:00", "2026-12-16 10:00:00"): two
// rows whose quotes pair up over the line break are still two broken rows, not the first row's time
// with the second row's codings.
TEST(ReadLog, NoRecordIsMadeOfTwoRowsWhateverTheirTimesLookLike) {
  EditionScope czech("cs");
  const std::string good = Row({"19", "3D0F0340078002", "3D2F0340078002"});
  for (const std::string time : {"16.12.2026 10:00", "2026-12-16 10:00:00", "10:00"}) {
    SCOPED_TRACE(time);
    const LogReading log = ReadLog(Header() + time + ";19;\"CAN Gateway;3D0F;3D1F;a\r\n" + time +
                                   ";19;CAN\";3D2F;3D3F;b\r\n" + good);
    EXPECT_EQ(log.lines, std::vector<std::size_t>{4});  // the good row alone
    EXPECT_EQ(log.problems.size(), 2u);
  }
}

TEST(ReadLog, AFileThatCannotBeReadIsOneProblemNamingIt) {
  TempFolder folder;
  const LogReading missing = ReadLogFile(folder.path() / "Tarvo-log.csv");
  EXPECT_TRUE(missing.records.empty());
  ASSERT_EQ(missing.problems.size(), 1u);
  EXPECT_EQ(missing.problems[0].line, 0u);
  EXPECT_NE(missing.problems[0].message.find("Tarvo-log.csv"), std::string::npos);
  folder.Write("Tarvo-log.csv", LogText({{"19", "3D0F0340078002", "3D2F0340078002"}}));
  EXPECT_EQ(ReadLogFile(folder.path() / "Tarvo-log.csv").records.size(), 1u);
}

// A log larger than the reader takes is named with its path and why, and nothing of it is read (the
// file is sparse: it takes neither disk nor memory).
TEST(ReadLog, ALogTooBigToReadIsOneProblemNamingItAndWhy) {
  EditionScope czech("cs");
  TempFolder folder;
  const std::filesystem::path file = folder.path() / "Tarvo-log.csv";
  folder.Write("Tarvo-log.csv", LogText({{"19", "3D0F0340078002", "3D2F0340078002"}}));
  std::filesystem::resize_file(file, kReadableLogSize + 1);
  const LogReading log = ReadLogFile(file);
  EXPECT_TRUE(log.records.empty());
  EXPECT_EQ(log.problems,
            (std::vector<LogProblem>{{0, "Nelze cist soubor \"" + Utf8Of(file) + "\": soubor je vetsi nez 64 MB"}}));
  std::filesystem::resize_file(file, kReadableLogSize);  // as large as it may be: read
  EXPECT_EQ(ReadLogFile(file).records.size(), 1u);
}

const std::string A0 = "3D0F0340078002", A1 = "3D2F0340078002", A2 = "3D2F0341078002", A3 = "3D2F0341078003";
const std::string B0 = "1100000000000A", B1 = "1100000000000B", B2 = "1100000000000C";

// (record, last hand-over, chain) for each entry, in the history's order.
using Marked = std::tuple<std::size_t, bool, bool>;
std::vector<Marked> MarksOf(const std::vector<HistoryEntry>& history) {
  std::vector<Marked> marks;
  for (const HistoryEntry& entry : history) marks.emplace_back(entry.record, entry.lastHandOver, entry.chain);
  return marks;
}

TEST(ModuleHistory, NewestFirstWithTheLastHandOverAndThisCarsChain) {
  struct Case {
    std::string name;
    std::vector<Handover> log;
    std::optional<std::string> received;
    std::vector<Marked> history;
  } cases[] = {
      {"two cars with the module, another module between",
       {{"19", A0, A1}, {"19", B0, B1}, {"09", A1, A2}, {"19", A1, A2}, {"19", B1, B2}},
       A2,
       {{3, true, true}, {4, false, false}, {1, false, false}, {0, false, true}}},
      {"a coding edited by hand breaks the chain",
       {{"19", A0, A1}, {"19", "3D2F0340078009", A2}, {"19", A2, A3}},
       A3,
       {{2, true, true}, {1, false, true}, {0, false, false}}},
      {"the received coding handed over twice: the newest counts",
       {{"19", A0, A1}, {"19", A1, A2}, {"19", B0, A2}},
       A2,
       {{2, true, true}, {1, false, false}, {0, false, false}}},
      {"codings in either case are one",
       {{"19", A0, "3d2f0340078002"}, {"19", A1, "3d2f0341078002"}, {"19", B0, B1}},
       A2,
       {{1, true, true}, {2, false, false}, {0, false, true}}},
      {"a received coding the log does not hold: no marks",
       {{"19", A0, A1}, {"19", A1, A2}},
       B2,
       {{1, false, false}, {0, false, false}}},
      {"no received coding: the chain starts at the newest",
       {{"19", A0, A1}, {"19", B0, B1}, {"19", A1, A2}},
       std::nullopt,
       {{2, false, true}, {1, false, false}, {0, false, true}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(MarksOf(ModuleHistory(ReadLog(LogText(c.log)), "19", c.received, {})), c.history);
  }
}

TEST(ModuleHistory, ABrokenRowInTheChainEndsItThere) {
  const std::string text = LogText({{"19", A0, A1}}) + "19;" + A1 + ";" + A2 + "\r\n" + Row({"19", A2, A3});
  const LogReading log = ReadLog(text);
  EXPECT_EQ(log.problems.size(), 1u);
  EXPECT_EQ(MarksOf(ModuleHistory(log, "19", A3, {})), (std::vector<Marked>{{1, true, true}, {0, false, false}}));
}

TEST(HistoryChoices, OneLinePerHandOverWithItsCountAndMarksThenTheProblems) {
  EditionScope czech("cs");
  LabelParameters parameters;
  parameters.parameters.push_back({1, 4, 6, "Typ svetlometu", {}, 2});
  const LogReading log =
      ReadLog(LogText({{"19", A0, A1, "2026-12-29T08:00:00"}, {"19", A1, "3D6F0340078107"}, {"19", "xyz", A1, "hand"}}) +
              "broken\r\n");
  const std::vector<ReferenceChoice> choices =
      HistoryChoices(log, ModuleHistory(log, "19", std::string("3D6F0340078107"), parameters));
  ASSERT_EQ(choices.size(), 4u);
  EXPECT_EQ(choices[0].text,
            "2026-12-30 14:02  3D6F0340078107  3 bity, 1 parametr  [posledni predani tohoto kodovani, "
            "retezec tohoto vozu]");
  EXPECT_EQ(choices[0].coding, "3D6F0340078107");
  EXPECT_EQ(choices[1].text, "hand  3D2F0340078002  kodovani nelze porovnat");
  EXPECT_EQ(choices[2].text, "2026-12-29 08:00  3D2F0340078002  1 parametr  [retezec tohoto vozu]");
  EXPECT_EQ(choices[3].text, "Tarvo-log.csv, radek 5: pocet poli 1 misto 6");
  EXPECT_EQ(choices[3].coding, std::nullopt);
  EXPECT_EQ(HistoryChoices({{}, {}, {{0, "Nelze otevrit soubor"}}}, {})[0].text, "Nelze otevrit soubor");
}

}  // namespace
}  // namespace tarvo
