// Tarvo.ini as Windows reads and writes it: only the two values change, every other byte stays.
#include "handover/settings_file.h"
#include "handover/program_settings.h"

#include <gtest/gtest.h>

#include "coding/errors.h"
#include "ui/form_fixture.h"

namespace tarvo::testing {
namespace {

TEST(SettingsFile, ReadsAsWindowsDoes) {
  const IniText ini(
      "x=outside\r\n"
      "; Screen-x=1 is a comment\r\n"
      "[Other]\r\nScreen-x=2\r\n"
      "  [ SOFTWARE ]  \r\n"
      "  screen-X  =  -8  \r\n"
      "Screen-y=\r\n"
      "Screen-x=3\r\n"
      "[Software]\r\nPath=C:\\Tools\\Diag\r\n");
  EXPECT_EQ(ini.Value("Software", "Screen-x"), "-8");  // the first section and key of that name
  EXPECT_EQ(ini.Value("Software", "Screen-y"), "");
  EXPECT_EQ(ini.Value("Software", "Path"), std::nullopt);  // only the first [Software] is read
  EXPECT_EQ(ini.Value("Other", "screen-x"), "2");
  EXPECT_EQ(ini.Value("Missing", "x"), std::nullopt);
  EXPECT_EQ(IniText("[Software]\nScreen-x=5").Value("software", "SCREEN-X"), "5");
}

TEST(SettingsFile, WritingChangesTheTwoValuesAlone) {
  struct Case {
    const char* name;
    std::string before, after;
  } cases[] = {
      {"no file", "", "[Software]\r\nScreen-x=150\r\nScreen-y=100\r\n"},
      {"values replaced, blanks and names kept",
       "; shared with the diagnostic program\r\n[software]\r\nSCREEN-X = 7\r\nScreen-y=abc\r\n[Tools]\r\nPath=C:\\Tools\\Diag\r\n",
       "; shared with the diagnostic program\r\n[software]\r\nSCREEN-X = 150\r\nScreen-y=100\r\n[Tools]\r\nPath=C:\\Tools\\Diag\r\n"},
      {"a missing key goes after the section's last line",
       "[Software]\r\nLanguage=en\r\n\r\n[Tools]\r\nx=\xe8\r\n",
       "[Software]\r\nLanguage=en\r\nScreen-x=150\r\nScreen-y=100\r\n\r\n[Tools]\r\nx=\xe8\r\n"},
      {"a missing section goes at the end, after a last line without its line end",
       "[Tools]\r\nPath=C:\\Tools\\Diag", "[Tools]\r\nPath=C:\\Tools\\Diag\r\n[Software]\r\nScreen-x=150\r\nScreen-y=100\r\n"},
      {"bare line feeds stay bare", "[Tools]\nA=1\n", "[Tools]\nA=1\n[Software]\nScreen-x=150\nScreen-y=100\n"},
      {"junk lines are kept", "\x01junk without equals\r\n[Software\r\nScreen-y=1\r\n",
       "\x01junk without equals\r\n[Software\r\nScreen-y=100\r\nScreen-x=150\r\n"},
      {"a carriage return of its own ends a line", "[Software]\rScreen-x=7\r;x\r\n",
       "[Software]\rScreen-x=150\r;x\r\nScreen-y=100\r\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TempFolder folder;
    const auto file = folder.path() / "Tarvo.ini";
    if (!c.before.empty()) folder.Write("Tarvo.ini", c.before);
    WriteSettings(file, "Software", {{"Screen-x", "150"}, {"Screen-y", "100"}});
    EXPECT_EQ(folder.Read("Tarvo.ini"), c.after);
    EXPECT_EQ(ReadSetting(file, "Software", "Screen-x"), "150");
  }
}

// Both editions are in the program; Language= in Tarvo.ini puts the other one in force at start-up,
// and with it its code page (command line, hand-over file, label files).
TEST(SettingsFile, TheLanguageSettingChoosesTheEdition) {
  const std::string defaultEdition(CurrentEdition().name);
  struct Case {
    const char* ini;
    std::string_view edition;
  } cases[] = {
      {"[software]\r\nlanguage = EN\r\n", "en"},
      {"[Software]\r\nLanguage=cs\r\n", "cs"},
      {"[Software]\r\nLanguage=xx\r\n", defaultEdition},  // no such edition: the default stays
      {"", defaultEdition},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.ini);
    SelectEdition(defaultEdition);
    TempFolder folder;
    if (*c.ini) folder.Write("Tarvo.ini", c.ini);
    ApplyLanguageSetting(folder.path());
    EXPECT_EQ(CurrentEdition().name, c.edition);
  }
  SelectEdition("en");
  EXPECT_EQ(Text(TextKey::SCaptionLong), EnglishEdition().texts[static_cast<std::size_t>(TextKey::SCaptionLong)]);
  EXPECT_EQ(Utf8ToCodePage("\xc3\xb8", CurrentEdition().codePage), "\xf8");  // ø: windows-1252 has it
  SelectEdition("cs");
  EXPECT_EQ(Utf8ToCodePage("\xc3\xb8", CurrentEdition().codePage), "?");  // windows-1250 has not
  EXPECT_EQ(Text(TextKey::SCaptionLong), "Dlouhe kodovani");
  SelectEdition(defaultEdition);
}

TEST(SettingsFile, AFileThatCannotBeWrittenIsReportedByName) {
  TempFolder folder;
  std::filesystem::create_directory(folder.path() / "Tarvo.ini");
  EXPECT_EQ(ReadSetting(folder.path() / "Tarvo.ini", "Software", "Screen-x"), std::nullopt);
  try {
    WriteSettings(folder.path() / "Tarvo.ini", "Software", {{"Screen-x", "1"}});
    FAIL() << "no error";
  } catch (const FileError& error) {
    EXPECT_NE(std::string(error.what()).find("Tarvo.ini"), std::string::npos);
  }
}

}  // namespace
}  // namespace tarvo::testing
