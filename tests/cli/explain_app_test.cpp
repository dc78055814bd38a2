/*
 * Runs the command-line tool in process and checks its exit status, standard output and standard
 * error for explaining a coding, comparing two, taking lines over, checking label files, and
 * listing logs and history. Every run goes through Explain, and the label and log files it reads
 * are mostly written into the fixture's own folder. The fixtures build on one another:
 * ExplainParameters adds a label file with parameters, and ExplainHistory adds a log and the
 * English edition. Outside an EditionScope the tests expect the Czech words for the kinds of
 * problem. Expected texts are often compared whole, so a changed blank or line number in the
 * tool's output fails them.
 */
#include "cli/explain_app.h"

#include <gtest/gtest.h>

#include <sstream>

#include "handover/temp_folder.h"
#include "texts/edition_scope.h"

namespace tarvo::cli {
namespace {

// The two streams are kept apart so that a test can demand a message in err and an empty out.
struct Outcome {
  int status;
  std::string out, err;
};

// Calls the tool's entry point with string streams in place of the console. args starts at the
// first real argument, without a program name.
Outcome Explain(const std::vector<std::string>& args) {
  std::ostringstream out, err;
  const int status = RunExplainApp(args, out, err);
  return {status, out.str(), err.str()};
}

class ExplainApp : public ::testing::Test {
 protected:
  // A fixture that overrides this must call it first, or its tests lose the two label files
  // written here.
  void SetUp() override {
    // After the description line come two groups of eight entries, bits 0 to 7 in order. In byte 1
    // only bit 5 has a text, but the other entries still need their lines, and the blank after the
    // digit is part of the marker the reader looks for.
    folder.Write("lights.xpl",
                 "Lights;x\nByte 00 Bit 0 Rear fog light\nByte 00 Bit 1 Day\nByte 00 Bit 2 Corner\n"
                 "Byte 00 Bit 3 Rain\nByte 00 Bit 4 Light\nByte 00 Bit 5 Trailer\nByte 00 Bit 6 Leaving\n"
                 "Byte 00 Bit 7 Coming\nByte 01 Bit 0 \nByte 01 Bit 1 \nByte 01 Bit 2 \nByte 01 Bit 3 \n"
                 "Byte 01 Bit 4 \nByte 01 Bit 5 Trailer module\nByte 01 Bit 6 \nByte 01 Bit 7 \n");
    // Weights 4 and 8 have no entry on purpose of the tests below: a set bit without a text has to
    // show its bare weight.
    folder.Write("comfort.sxp", "+1 Central locking\n+2 Alarm\n+16 Convenience closing\n");
  }
  // Gives the path in UTF-8. u8string yields char8_t, which does not convert to std::string, hence
  // the copy by iterators.
  std::string File(const std::string& name) const {
    const std::u8string path = (folder.path() / name).u8string();
    return std::string(path.begin(), path.end());
  }
  // googletest makes a new fixture object for each test, so files of one name, such as bad.xpl, do
  // not meet between tests.
  testing::TempFolder folder;
};

TEST_F(ExplainApp, LongCodingAsJson) {
  const Outcome run = Explain({"--labels", File("lights.xpl"), "--json", "3D0F034007800211"});
  EXPECT_EQ(run.status, kExitClean) << run.err;
  // rfind from position 0 can match only at the start, so this compares a prefix. 3D is 61 or
  // 00111101: bit 0 is set and bit 1 is not.
  EXPECT_EQ(run.out.rfind(
                R"({"coding":"3D0F034007800211","kind":"long","bytes":[{"byte":0,"hex":"3D","value":61,"binary":"00111101",)"
                R"("bits":[{"bit":0,"set":true,"text":"Rear fog light"},{"bit":1,"set":false,)",
                0),
            0u);
  EXPECT_NE(run.out.find(R"({"byte":7,"hex":"11","value":17,)"), std::string::npos);
  // Byte 0 calls its bit 5 "Trailer" and byte 1 "Trailer module", so this text shows that the
  // entry came from the second group. Byte 1 is 0F, whose bit 5 is clear.
  EXPECT_NE(run.out.find(R"({"bit":5,"set":false,"text":"Trailer module"})"), std::string::npos);  // byte 1
  // Sixteen digits make eight whole bytes, so no digit is left over for "rest".
  EXPECT_EQ(run.out.find("rest"), std::string::npos);
}

TEST_F(ExplainApp, OddLengthAndMoreThan25Bytes) {
  // Fifteen digits give seven bytes, 0 to 6. The last digit, 1, is reported as the rest and must
  // not become a byte 7.
  Outcome run = Explain({"--json", "3D0F03400780021"});
  EXPECT_NE(run.out.find(R"("rest":"1"})"), std::string::npos);
  EXPECT_EQ(run.out.find(R"("byte":7)"), std::string::npos);

  // Sixty digits are 30 bytes, the last one byte 29. Label files stop at byte 24, but a coding may
  // be longer.
  run = Explain({"--json", std::string(60, 'F')});
  EXPECT_NE(run.out.find(R"({"byte":29,"hex":"FF","value":255,)"), std::string::npos);
  run = Explain({std::string(60, 'F')});
  EXPECT_NE(run.out.find("Long coding " + std::string(60, 'F') + ", 30 bytes"), std::string::npos);
}

TEST_F(ExplainApp, ShortCodingWithAndWithoutTexts) {
  // 27 is 1 + 2 + 8 + 16, so bits 0, 1, 3 and 4 are listed and the clear bit 2 is left out. Weight
  // 8 has no entry in the file and falls back to "+8".
  Outcome run = Explain({"--labels", File("comfort.sxp"), "--json", "27"});
  EXPECT_EQ(run.out,
            R"({"coding":"27","kind":"short","value":27,"options":[{"bit":0,"weight":1,"text":"+1 Central locking"},)"
            R"({"bit":1,"weight":2,"text":"+2 Alarm"},{"bit":3,"weight":8,"text":"+8"},)"
            R"({"bit":4,"weight":16,"text":"+16 Convenience closing"}]})"
            "\n");
  // The highest weight, 2 to the power 23; without a label file its text is the weight itself.
  run = Explain({"8388608"});
  EXPECT_NE(run.out.find(" 23  8388608  +8388608"), std::string::npos) << run.out;
}

TEST_F(ExplainApp, DiffOfLongAndShortCodings) {
  // 0F to 2F sets bit 5 of byte 1, and the eighth byte exists only in the new coding. It is
  // reported as added in one line, not bit by bit, and the line numbers run on through both kinds
  // of change.
  Outcome run = Explain({"--diff", "--labels", File("lights.xpl"), "--json", "3D0F0340078002", "3D2F034007800211"});
  EXPECT_EQ(run.out, R"({"old":"3D0F0340078002","new":"3D2F034007800211","changes":[)"
                     R"({"line":1,"byte":1,"bit":5,"from":false,"to":true,"text":"Trailer module"},{"line":2,"byte":7,"added":"11"}]})"
                     "\n");
  run = Explain({"--diff", "--json", "3D0F0340078002FF", "3D0F0340078002"});
  EXPECT_NE(run.out.find(R"({"line":1,"byte":7,"removed":"FF"})"), std::string::npos);

  // 19 is 16 + 2 + 1 and 3 is 2 + 1, so only weight 16 differs.
  run = Explain({"--diff", "--labels", File("comfort.sxp"), "--json", "19", "3"});
  EXPECT_EQ(run.out, R"({"old":"19","new":"3","changes":[)"
                     R"({"line":1,"bit":4,"weight":16,"from":true,"to":false,"text":"+16 Convenience closing"}]})"
                     "\n");
  run = Explain({"--diff", "19", "19"});
  EXPECT_EQ(run.out, "No difference.\n");
  // Without labels the text column is empty, yet the two blanks before it stay, so the row ends in
  // blanks.
  run = Explain({"--diff", "3D0F0340078002", "3D2F0340078002"});
  EXPECT_EQ(run.out, "Line  Byte  Bit  Old  New  Text\n   1     1    5    0    1  \n");
}

TEST_F(ExplainApp, BadInputIsAClearMessageAndExit2) {
  struct Case {
    std::vector<std::string> args;
    std::string message;
  } cases[] = {
      {{"3D0Fzz40078002"}, "byte 2: 'zz' is not a hexadecimal number"},
      {{"12a"}, "short coding '12a' holds hexadecimal letters"},
      {{"12x"}, "short coding '12x' is not a whole decimal number"},
      {{""}, "short coding '' is not a whole decimal number"},
      {{"--diff", "3D0F0340078002", "19"}, "are not of one kind"},
      {{"--labels", "/nonexistent/x.xpl", "3D0F0340078002"}, "x.xpl"},
      {{}, "give one CODING"},
      {{"--diff", "1"}, "--diff needs OLD and NEW"},
      {{"--frobnicate", "1"}, "unknown option --frobnicate"},
      {{"--check"}, "--check takes label files"},
      {{"--labels"}, "--labels needs a FILE"},
  };
  // The trace names the failing case by its message, as the assertions are shared by the whole
  // table.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.message);
    const Outcome run = Explain(c.args);
    EXPECT_EQ(run.status, kExitUsage);
    EXPECT_NE(run.err.find(c.message), std::string::npos) << run.err;
    // A refused call writes nothing to standard output, so a script reading it cannot take a
    // message for a result.
    EXPECT_EQ(run.out, "");
  }
}

TEST_F(ExplainApp, ABrokenLabelFileIsRefusedForExplaining) {
  folder.Write("broken.xpl", "Byte 00 Bit 0 a\nByte 25 Bit 1 b\n");
  const Outcome run = Explain({"--labels", File("broken.xpl"), "3D0F0340078002"});
  EXPECT_EQ(run.status, kExitUsage);
  EXPECT_NE(run.err.find("broken.xpl:2:"), std::string::npos) << run.err;
}

TEST_F(ExplainApp, CheckReportsEveryProblemOfEveryFile) {
  folder.Write("bad.xpl",
               "desc;x\nByte 00 Bit 0 a\nByte 01 Bit 1 b\nByte 00 bit 2 c\nByte 0A Bit 3 d\nByte 25 Bit 4 e\n"
               "Byte 00 Bit 5 f\nByte 00 Bit 6 g\nByte 00 Bit 7 h\nByte 00 Bit 0 again\nByte 00 Bit 1 i\n\n"
               "Byte 02 Bit 0 never read\n");
  folder.Write("bad.sxp", "+1 A\n+1 B\n+3 C\n+16\nx2 no plus\n+y z\n\n+4 never\n");
  // The sound lights.xpl comes last and must add no line to the report.
  const Outcome run = Explain({"--check", File("bad.xpl"), File("bad.sxp"), File("lights.xpl")});
  EXPECT_EQ(run.status, kExitProblems);
  const std::string xpl = File("bad.xpl"), sxp = File("bad.sxp");
  const std::vector<std::string> expected = {
      xpl + ":2: varovani: the group starting here names more than one byte",
      xpl + ":4: chyba: no marker \"Bit 2 \" (capital B, a blank after the digit)",
      xpl + ":5: chyba: the byte number '0A' is no whole number (write two digits, 00 to 24)",
      xpl + ":6: chyba: byte 25 is out of the range 0 to 24",
      xpl + ":10: varovani: byte 0 bit 0 is defined again; this text replaces the one of line 2",
      xpl + ":12: chyba: an empty line stands where the line of Bit 2 is due",
      xpl + ":14: chyba: the file ends where the line of Bit 1 is due",
      sxp + ":2: varovani: the weight 1 is defined again; this line replaces line 1",
      sxp + ":3: varovani: the weight 3 is no power of two from 1 to 8388608: the line is never shown",
      sxp + ":4: varovani: no blank: the line is stored under the weight 3 of the line before",
      sxp + ":5: chyba: the line holds no \"+\"",
      sxp + ":6: chyba: the weight 'y' is no whole number",
      sxp + ":8: varovani: 1 line(s) after the empty line that ends the file are never read",
  };
  std::istringstream lines(run.out);
  std::vector<std::string> actual;
  for (std::string line; std::getline(lines, line);) actual.push_back(line);
  // The whole list is compared, so an extra problem, a lost one or another order fails as well.
  EXPECT_EQ(actual, expected);
  // The kind of problem in the edition's words: the English edition's are those of compilers.
  testing::EditionScope english{"en"};
  // Only the word for the kind changes with the edition; the rest of the message reads as in the
  // list above.
  EXPECT_TRUE(Explain({"--check", File("bad.sxp")}).out.starts_with(sxp + ":2: warning: the weight 1"));
  EXPECT_NE(Explain({"--check", File("bad.sxp")}).out.find(sxp + ":5: error: "), std::string::npos);
}

TEST_F(ExplainApp, CheckExitCodes) {
  EXPECT_EQ(Explain({"--check", File("lights.xpl"), File("comfort.sxp")}).status, kExitClean);
  // A file that cannot be read, or is not taken as a label file, gives the usage status, not the
  // one for problems found in labels.
  EXPECT_EQ(Explain({"--check", File("missing.xpl")}).status, kExitUsage);
  folder.Write("notes.txt", "");
  EXPECT_EQ(Explain({"--check", File("notes.txt")}).status, kExitUsage);
  // These samples are read from the source tree, so an edit to them that brings in a problem fails
  // here.
  for (const char* sample : {"19-CAN Gateway-7Byte.xpl", "Komfort.sxp", "Komfort-CZ-UTF8.sxp"}) {
    const Outcome run = Explain({"--check", std::string(TARVO_SOURCE_DIR) + "/Labels/" + sample});
    EXPECT_EQ(run.status, kExitClean) << sample << run.out;
  }
}

// Byte 1 bits 0-2 the headlight type, byte 2 bits 4-5 the country, in a UTF-8 file.
class ExplainParameters : public ExplainApp {
 protected:
  // The eight entries of byte 1 form a whole group, since an empty line before bit 7 would count
  // as a fault. The parameter blocks follow after the empty line. Byte 2 has a parameter but no
  // bit texts, and its value 3 has no name.
  void SetUp() override {
    ExplainApp::SetUp();
    std::string group;
    for (int k = 0; k < 8; ++k) group += "Byte 01 Bit " + std::to_string(k) + " b" + std::to_string(k) + "\n";
    folder.Write("params.xpl", "Svetla;x\n" + group + "\nByte 01 Bits 0-2 Typ sv\xC4\x9Btlometu\n=0 Halogen\n=1 Xenon\n"
                               "=2 LED\n\nByte 02 Bits 4-5 Zeme\n=0 Evropa\n=1 USA\n");
  }
};

TEST_F(ExplainParameters, ExplainShowsEveryParameterWithItsValue) {
  // Byte 1 is 09, 00001001: bits 0-2 hold 1, Xenon. Byte 2 is 32, 00110010: bits 4-5 hold 3, which
  // the file does not name, so the text says "unknown" and the JSON gives null.
  Outcome run = Explain({"--labels", File("params.xpl"), "03093200000000"});
  EXPECT_EQ(run.status, kExitClean) << run.err;
  EXPECT_NE(run.out.find("  Bit 0  set  b0\n  Bits 0-2  Typ sv\xC4\x9Btlometu: 1 Xenon\nByte 2 "), std::string::npos)
      << run.out;
  EXPECT_NE(run.out.find("  Bits 4-5  Zeme: 3 unknown\nByte 3 "), std::string::npos) << run.out;

  run = Explain({"--labels", File("params.xpl"), "--json", "03093200000000"});
  // A raw string takes no escapes, so the two bytes of the accented letter stand in an ordinary
  // literal between two raw ones.
  EXPECT_NE(run.out.find(R"("parameters":[{"byte":1,"lowBit":0,"highBit":2,"name":"Typ sv)" "\xC4\x9B" R"(tlometu","value":1,)"
                         R"("valueName":"Xenon"},{"byte":2,"lowBit":4,"highBit":5,"name":"Zeme","value":3,)"
                         R"("valueName":null}]})"),
            std::string::npos)
      << run.out;
}

TEST_F(ExplainParameters, DiffNamesChangedParametersWithOldAndNewValueNames) {
  // 09 to 0A clears bit 0 and sets bit 1, which moves the type from 1 to 2; 12 to 32 sets bit 5,
  // which moves the country from 1 to 3. The parameters are numbered on after the bits, and --take
  // refers to these numbers.
  Outcome run = Explain({"--diff", "--labels", File("params.xpl"), "03091200000000", "030A3200000000"});
  EXPECT_EQ(run.out,
            "Line  Byte  Bit  Old  New  Text\n"
            "   1     1    0    1    0  b0\n"
            "   2     1    1    0    1  b1\n"
            "   3     2    5    0    1  \n"
            "Line  Byte  Bits  Old  New  Parameter\n"
            "   4     1   0-2    1    2  Typ sv\xC4\x9Btlometu: Xenon -> LED\n"
            "   5     2   4-5    1    3  Zeme: USA -> unknown\n");

  // Byte 2 stays 12 here, so its parameter is still listed but with "changed":false and without a
  // line number, as there is nothing to take.
  run = Explain({"--diff", "--json", "--labels", File("params.xpl"), "03091200000000", "030A1200000000"});
  EXPECT_NE(run.out.find(R"("parameters":[{"line":3,"byte":1,"lowBit":0,"highBit":2,"name":"Typ sv)" "\xC4\x9B" R"(tlometu","from":1,)"
                         R"("fromName":"Xenon","to":2,"toName":"LED","changed":true},{"byte":2,"lowBit":4,"highBit":5,)"
                         R"("name":"Zeme","from":1,"fromName":"USA","to":1,"toName":"USA","changed":false}]})"),
            std::string::npos)
      << run.out;
}

TEST_F(ExplainParameters, AFaultyParameterIsSkippedAndNamed) {
  folder.Write("faulty.xpl", "\nByte 01 Bits 0-2 Typ\n=1 Xenon\n=9 Far\nByte 02 Bits 0-0 Ok\n=1 on\n");
  const Outcome run = Explain({"--labels", File("faulty.xpl"), "03091100000000"});
  // A skipped parameter is named on standard error but does not change the exit status.
  EXPECT_EQ(run.status, kExitClean);
  EXPECT_EQ(run.out.find("Typ"), std::string::npos);
  EXPECT_NE(run.out.find("  Bits 0-0  Ok: 1 on\n"), std::string::npos) << run.out;
  EXPECT_EQ(run.err, "tarvo-explain: " + File("faulty.xpl") + ":4: parameter skipped: the value 9 does not fit bits 0-2 (0 to 7)\n");
}

TEST_F(ExplainParameters, CheckReportsEveryFaultOfTheParameterBlocks) {
  folder.Write("bad.xpl",
               "Byte 00 Bit 0 a\nByte 00 Bit 1 b\n\n"                                    // 1-3: a cut group
               "Byte 01 Bits 0-2 Typ\n=1 Xenon\n=1 Again\n=8 Big\n=x\n"                 // 4-8
               "\nByte 01 Bits 2-3 Over\nByte 01 Bits 5-9 Wide\nByte 01 Bits 6-4 Rev\n"  // 9-12
               "Byte 25 Bits 0-1 Far\nByte 1 Bits 0-1 Short\nByte 03 Bits 0-1\n"         // 13-15
               "Byte 04 Bit 0 old entry\n=1 stray\nByte 05 Bits 0-0 Fine\n=1 on\n");     // 16-19
  const Outcome run = Explain({"--check", File("bad.xpl"), File("params.xpl")});
  EXPECT_EQ(run.status, kExitProblems);
  const std::string xpl = File("bad.xpl") + ":";
  const std::vector<std::string> expected = {
      xpl + "3: chyba: an empty line stands where the line of Bit 2 is due",
      xpl + "6: chyba: the value 1 is named again; line 5 named it first",
      xpl + "7: chyba: the value 8 does not fit bits 0-2 (0 to 7)",
      xpl + "8: chyba: a value line is \"=value name\": the value in decimal digits, one blank, the name",
      xpl + "10: chyba: bits 2-3 of byte 1 overlap bits 0-2 of \"Typ\" (line 4)",
      xpl + "11: chyba: bits 5-9 go beyond bit 7",
      xpl + "12: chyba: bits 6-4: the lowest bit comes first (write 4-6)",
      xpl + "13: chyba: byte 25 is out of the range 0 to 24",
      xpl + "14: chyba: the byte number '1 ' is no whole number (write two digits, 00 to 24)",
      xpl + "15: chyba: the parameter has no name after \"Bits 0-1\"",
      xpl + "16: varovani: 2 line(s) after the entries are never read: neither parameter headers "
            "(\"Byte NN Bits A-B name\") nor their values (\"=value name\")",
  };
  std::istringstream lines(run.out);
  std::vector<std::string> actual;
  for (std::string line; std::getline(lines, line);) actual.push_back(line);
  EXPECT_EQ(actual, expected);

  const Outcome sample = Explain({"--check", std::string(TARVO_SOURCE_DIR) + "/Labels/09-Osvetleni-7Byte.xpl"});
  EXPECT_EQ(sample.status, kExitClean) << sample.out;
}

TEST_F(ExplainParameters, TheLogShowsParameterLinesAsItHoldsThem) {
  // The last field is quoted and holds a line break, so one record covers two lines of the file.
  // Its second line speaks of bit 3 going from 0 to 1, though that bit is set in both 09 and 0A:
  // the text is shown as stored, not worked out from the codings.
  folder.Write("Tarvo-log.csv",
               "Cas;Modul;Nazev modulu;Puvodni kodovani;Nove kodovani;Zmeny\r\n"
               "2026-12-16T01:30:00;09;Osvetleni;03091200000000;030A1200000000;\"Byte 1 Typ svetlometu: Xenon -> LED\r\n"
               "byte 1 bit 3: 0 -> 1 Ostrikovace\"\r\n");
  const Outcome run = Explain({"--log", File("Tarvo-log.csv")});
  EXPECT_EQ(run.out,
            "2026-12-16T01:30:00  09  Osvetleni  03091200000000 -> 030A1200000000\n"
            "    Byte 1 Typ svetlometu: Xenon -> LED\n"
            "    byte 1 bit 3: 0 -> 1 Ostrikovace\n");
}

TEST_F(ExplainApp, OutputIsUtf8) {
  // The letters are written as byte escapes, so the expectation does not depend on the encoding of
  // this source.
  folder.Write("cz.sxp", "+1 Centr\xC3\xA1ln\xC3\xAD zamyk\xC3\xA1n\xC3\xAD\n");  // UTF-8 file
  const Outcome run = Explain({"--labels", File("cz.sxp"), "1"});
  EXPECT_NE(run.out.find("+1 Centr\xC3\xA1ln\xC3\xAD zamyk\xC3\xA1n\xC3\xAD"), std::string::npos) << run.out;
}

TEST_F(ExplainApp, HelpAndVersion) {
  EXPECT_NE(Explain({"--help"}).out.find("tarvo-explain --check [--labels FILE] FILE..."), std::string::npos);
  EXPECT_EQ(Explain({"--version"}).out.rfind("tarvo-explain ", 0), 0u);
}

TEST_F(ExplainParameters, TakeTakesTheNumberedLinesOfNewIntoOld) {
  struct Case {
    std::string oldCoding, newCoding, lines, taken;
  } cases[] = {
      {"03091200000000", "030A3200000000", "1", "03081200000000"},      // a bit
      {"03091200000000", "030A3200000000", "4", "030A1200000000"},      // a parameter
      {"03091200000000", "030A3200000000", "2,4", "030A1200000000"},    // a parameter over a bit of its own
      {"03091200000000", "030A3200000000", "3,5", "03093200000000"},
      {"03091200000000", "030A3200000000", "1-5", "030A3200000000"},
      {"3D0F0340078002", "3D0F0340078002AABB", "2", "3D0F0340078002AABB"},  // a byte with the one before it
      {"3D0F0340078002", "3D0F0340078002AABB", "1", "3D0F0340078002AA"},
      {"3D0F0340078002AABB", "3D0F0340078002", "1", "3D0F0340078002"},      // a byte removed with those after
      {"3d0f0340078002", "3D2f0340078002", "1", "3D2f0340078002"},          // every line: NEW as written
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.oldCoding + " " + c.newCoding + " --take " + c.lines);
    const Outcome run = Explain({"--diff", "--labels", File("params.xpl"), "--take", c.lines, c.oldCoding, c.newCoding});
    EXPECT_EQ(run.status, kExitClean) << run.err;
    EXPECT_EQ(run.out, c.taken + "\n");
  }
  // With --json the result is an object holding the coding alone, without the list of changes.
  const Outcome json =
      Explain({"--diff", "--json", "--take", "1", "--labels", File("params.xpl"), "03091200000000", "030A3200000000"});
  EXPECT_EQ(json.out, R"({"coding":"03081200000000"})" "\n");
}

TEST_F(ExplainApp, ABadTakeListIsAUsageError) {
  const std::pair<std::vector<std::string>, std::string> cases[] = {
      {{"--take", "0"}, "is not a list of line numbers"},  {{"--take", "x"}, "is not a list of line numbers"},
      {{"--take", "1-"}, "is not a list of line numbers"}, {{"--take", "1,,2"}, "is not a list of line numbers"},
      {{"--take", ""}, "is not a list of line numbers"},   {{"--take", "2-1"}, "runs backwards"},
      {{"--take", "3"}, "line 3 is beyond the difference's last line, 2"},
      {{"--take"}, "--take needs LINES"},
      {{"--take", "1", "--take", "2"}, "--take is given twice"},
  };
  for (const auto& [take, message] : cases) {
    SCOPED_TRACE(message);
    // The codings differ in bit 5 of byte 1 and bit 0 of byte 3, so there are two lines and 3 is
    // the first number beyond them.
    std::vector<std::string> args = {"--diff", "3D0F0340078002", "3D2F0341078002"};
    // The options go to the end, so that a bare "--take" really has no argument after it.
    args.insert(args.end(), take.begin(), take.end());
    const Outcome run = Explain(args);
    EXPECT_EQ(run.status, kExitUsage);
    EXPECT_NE(run.err.find(message), std::string::npos) << run.err;
    EXPECT_EQ(run.out, "");
  }
  EXPECT_NE(Explain({"--take", "1", "3D0F0340078002"}).err.find("--take goes with --diff"), std::string::npos);
}

class ExplainHistory : public ExplainParameters {
 protected:
  void SetUp() override {
    ExplainParameters::SetUp();
    folder.Write("Tarvo-log.csv",
                 "Time;Module;Module text;Original coding;New coding;Changes\r\n"
                 "2026-12-28T09:00:00;19;Gateway;3D0F0340078002;3D2F0340078002;\r\n"
                 "2026-12-28T10:00:00;19;Gateway;1100000000000A;1100000000000B;\r\n"
                 "broken;row\r\n"
                 "2026-12-29T11:00:00;09;Lights;03091200000000;030A1200000000;\r\n"
                 "2026-12-30T14:02:05;19;Gateway;3d2f0340078002;3D2F0341078003;\r\n");
  }
  // As a member it holds from before SetUp until the fixture is destroyed, so the whole test runs
  // in one edition.
  testing::EditionScope english{"en"};
};

TEST_F(ExplainHistory, ListsEachModuleNewestFirstWithItsChainAndNamesBrokenRows) {
  Outcome run = Explain({"--history", File("Tarvo-log.csv")});
  EXPECT_EQ(run.status, kExitProblems);
  EXPECT_EQ(run.err, File("Tarvo-log.csv") + ":4: 2 fields instead of 6\n");
  EXPECT_EQ(run.out,
            "Module 19 (Gateway), newest first; * this car's chain\n"
            "  Line  Time                 Chain  Original -> New, changes\n"
            "     6  2026-12-30T14:02:05  *      3d2f0340078002 -> 3D2F0341078003, 2 bits\n"
            "     3  2026-12-28T10:00:00         1100000000000A -> 1100000000000B, 1 bit\n"
            "     2  2026-12-28T09:00:00  *      3D0F0340078002 -> 3D2F0340078002, 1 bit\n"
            "Module 09 (Lights), newest first; * this car's chain\n"
            "  Line  Time                 Chain  Original -> New, changes\n"
            "     5  2026-12-29T11:00:00  *      03091200000000 -> 030A1200000000, 2 bits\n");

  // Without labels this row counted 2 bits. With them, both bits lie within the parameter on bits
  // 0-2, so it counts as one parameter and no bits.
  run = Explain({"--history", "--module", "09", "--labels", File("params.xpl"), "--json", File("Tarvo-log.csv")});
  EXPECT_EQ(run.out, R"([{"moduleKey":"09","moduleText":"Lights","handovers":[{"line":5,"time":"2026-12-29T11:00:00",)"
                     R"("original":"03091200000000","new":"030A1200000000","bits":0,"parameters":1,"chain":true}]}])"
                     "\n");
  EXPECT_EQ(Explain({"--history", "--module", "77", File("Tarvo-log.csv")}).out, "No hand-overs.\n");
}

TEST_F(ExplainHistory, UsageAndUnreadableFiles) {
  const std::pair<std::vector<std::string>, std::string> cases[] = {
      {{"--history"}, "--history takes one LOGFILE"},
      {{"--history", "a.csv", "b.csv"}, "--history takes one LOGFILE"},
      {{"--module", "19", "3D0F0340078002"}, "--module goes with --history"},
      {{"--history", "--module"}, "--module needs a KEY"},
      {{"--history", "/nonexistent/Tarvo-log.csv"}, "/nonexistent/Tarvo-log.csv"},
  };
  for (const auto& [args, message] : cases) {
    SCOPED_TRACE(message);
    const Outcome run = Explain(args);
    EXPECT_EQ(run.status, kExitUsage);
    EXPECT_NE(run.err.find(message), std::string::npos) << run.err;
  }
}

}  // namespace
}  // namespace tarvo::cli
