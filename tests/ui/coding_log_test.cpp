// The coding log: one record per hand-over, as spreadsheets open it, read back by tarvo-explain.
#include "handover/coding_log.h"

#include <sstream>

#include "cli/explain_app.h"
#include "ui/form_fixture.h"

namespace tarvo::testing {
namespace {

// Drives the form through hand-overs in a temporary program folder, then checks the log those
// leave behind. A record is read back in two ways: ReadLog parses the file's text into fields, and
// the explain program runs in-process on the same path and is judged by its printed output. Both
// depend on a hand-over having come first, since that is what writes the log.
class CodingLogStory : public FormTest {
 protected:
  // A non-zero exit fails the test with the error stream as its message, yet the output so far is
  // still returned because EXPECT does not stop the test.
  std::string Explain(const std::vector<std::string>& args) {
    std::ostringstream out, err;
    EXPECT_EQ(cli::RunExplainApp(args, out, err), 0) << err.str();
    return out.str();
  }
  std::string LogPath() const { return (folder.path() / "Tarvo-log.csv").string(); }
};

TEST_F(CodingLogStory, EveryHandOverIsARecordWithItsChangedBitsInWords) {
  // The bit 5 text carries a semicolon and double quotes, characters that can split or end a field
  // in a separated file, so the checks below show that they survive the round trip.
  folder.Write("Labels/19-CAN Gateway-7Byte.xpl",
               "Byte 01 Bit 0 a\nByte 01 Bit 1 b\nByte 01 Bit 2 c\nByte 01 Bit 3 d\nByte 01 Bit 4 e\n"
               "Byte 01 Bit 5 Parking aid; rear \"PDC\"\nByte 01 Bit 6 g\nByte 01 Bit 7 h\n");
  Start({"3D0F0340078002", "19", "CAN Gateway"});
  ClickByte(1);
  Toggle(5);
  PressHandOver();
  Toggle(5);  // back to the original: the second record has no changes
  PressHandOver();

  const std::string log = folder.Read("Tarvo-log.csv");
  const std::string separator(1, CurrentEdition().listSeparator);
  EXPECT_EQ(log.substr(0, log.find("\r\n")),
            [&] {
              // The column text keeps its names apart with '|', which is swapped for the edition's
              // separator before comparing.
              std::string header = T(TextKey::SLogColumns);
              std::replace(header.begin(), header.end(), '|', separator[0]);
              return header;
            }());
  const std::vector<LogRecord> records = ReadLog(log).records;
  ASSERT_EQ(records.size(), 2u);
  EXPECT_EQ(records[0].moduleText, "CAN Gateway");
  EXPECT_EQ(records[0].original, "3D0F0340078002");
  EXPECT_EQ(records[0].coding, "3D2F0340078002");
  EXPECT_EQ(records[0].changes, std::vector<std::string>{"byte 1 bit 5: 0 -> 1 Parking aid; rear \"PDC\""});
  EXPECT_TRUE(records[1].changes.empty());
  // The clock differs on every run, so only the length is compared: 19 characters, without
  // fractions or a zone.
  EXPECT_EQ(records[0].time.size(), std::string("2026-12-16T01:30:00").size());

  const std::string table = Explain({"--log", LogPath()});
  EXPECT_NE(table.find("19  CAN Gateway  3D0F0340078002 -> 3D2F0340078002\n"
                       "    byte 1 bit 5: 0 -> 1 Parking aid; rear \"PDC\"\n"),
            std::string::npos)
      << table;
  const std::string json = Explain({"--log", "--json", LogPath()});
  // In JSON the quotes within the text must appear escaped by a backslash.
  EXPECT_NE(json.find("\"changes\":[\"byte 1 bit 5: 0 -> 1 Parking aid; rear \\\"PDC\\\"\"]"), std::string::npos) << json;
}

TEST_F(CodingLogStory, WithoutACodingFromTheDiagnosticProgramEachEnteredCodingIsTheOriginal) {
  Start();
  Paste("12");
  Click(ByteField(21));
  form->UserTypes(ByteField(21), "1");
  // Typing alone leaves the value pending; the click elsewhere commits it. 12 is 8 + 4, so setting
  // bit 0 gives 13.
  Click(kCodingField);  // the bit edit is a change; the coding entered before is the original
  EXPECT_EQ(ChangeLines(), std::vector<std::string>{"bit 0 (+1): 0 -> 1 +1"});
  PressHandOver();
  Paste("3D0F0340078002");  // a new coding entered: a new original
  PressHandOver();
  const std::vector<LogRecord> records = ReadLog(folder.Read("Tarvo-log.csv")).records;
  ASSERT_EQ(records.size(), 2u);
  EXPECT_EQ(records[0].original, "12");
  EXPECT_EQ(records[0].coding, "13");
  EXPECT_EQ(records[0].changes, std::vector<std::string>{"bit 0 (+1): 0 -> 1 +1"});
  EXPECT_EQ(records[1].original, "3D0F0340078002");
  EXPECT_TRUE(records[1].changes.empty());
}

TEST_F(CodingLogStory, AFailedLogWriteIsReportedAndTheHandOverHappens) {
  // A directory under the log's name keeps the file from being opened for writing.
  std::filesystem::create_directory(folder.path() / "Tarvo-log.csv");
  Start({"3D0F0340078002", "19", "CAN Gateway"});
  PressHandOver();
  EXPECT_EQ(folder.Read("from-lch.txt"), "3D0F0340078002\r\n19\r\nCAN Gateway\r\n");
  ASSERT_EQ(platform.errors.size(), 2u);  // the missing label file, then the log
  EXPECT_EQ(platform.errors[1].find(T(TextKey::SLogFailed)), 0u);
  EXPECT_NE(platform.errors[1].find("Tarvo-log.csv"), std::string::npos);
}

}  // namespace
}  // namespace tarvo::testing
