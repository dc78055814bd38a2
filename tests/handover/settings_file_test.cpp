// Tarvo.ini as Windows reads and writes it: only the two values change, every other byte stays.
#include "handover/settings_file.h"

#include <gtest/gtest.h>

#include <functional>

#include "coding/errors.h"
#include "handover/program_settings.h"
#include "handover/temp_folder.h"
#include "texts/texts.h"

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
       "; shared with the diagnostic program\r\n[software]\r\nSCREEN-X = "
       "7\r\nScreen-y=abc\r\n[Tools]\r\nPath=C:\\Tools\\Diag\r\n",
       "; shared with the diagnostic program\r\n[software]\r\nSCREEN-X = "
       "150\r\nScreen-y=100\r\n[Tools]\r\nPath=C:\\Tools\\Diag\r\n"},
      {"a missing key goes after the section's last line",
       "[Software]\r\nLanguage=en\r\n\r\n[Tools]\r\nx=\xe8\r\n",
       "[Software]\r\nLanguage=en\r\nScreen-x=150\r\nScreen-y=100\r\n\r\n[Tools]\r\nx=\xe8\r\n"},
      {"a missing section goes at the end, after a last line without its line end",
       "[Tools]\r\nPath=C:\\Tools\\Diag",
       "[Tools]\r\nPath=C:\\Tools\\Diag\r\n[Software]\r\nScreen-x=150\r\nScreen-y=100\r\n"},
      {"bare line feeds stay bare", "[Tools]\nA=1\n",
       "[Tools]\nA=1\n[Software]\nScreen-x=150\nScreen-y=100\n"},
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

// A tool window's frame is taken only whole, as numbers, of a positive size, at 96 dpi unless it names
// its scale; it is written only when given, with its scale, and every other key stays as it was.
TEST(SettingsFile, ToolWindowFramesAreReadWholeAndWrittenOnlyWhenGiven) {
  struct Case {
    const char* name;
    std::string ini;
    std::optional<WindowFrame> changes;
  } cases[] = {
      {"whole, in any case",
       "[Software]\r\nchanges-x=-5\r\nCHANGES-Y=6\r\nChanges-width=300\r\nChanges-height=200\r\n",
       WindowFrame{-5, 6, 300, 200}},
      {"one value missing", "[Software]\r\nChanges-x=5\r\nChanges-y=6\r\nChanges-width=300\r\n",
       std::nullopt},
      {"no number",
       "[Software]\r\nChanges-x=5\r\nChanges-y=six\r\nChanges-width=300\r\nChanges-height=200\r\n",
       std::nullopt},
      {"no size", "[Software]\r\nChanges-x=5\r\nChanges-y=6\r\nChanges-width=0\r\nChanges-height=200\r\n",
       std::nullopt},
      {"with the scale it was stored at",
       "[Software]\r\nChanges-x=5\r\nChanges-y=6\r\nChanges-width=300\r\nChanges-height=200\r\nChanges-dpi=144\r\n",
       WindowFrame{5, 6, 300, 200, 144}},
      {"a scale that is no positive number: 96 dpi",
       "[Software]\r\nChanges-x=5\r\nChanges-y=6\r\nChanges-width=300\r\nChanges-height=200\r\nChanges-dpi=0\r\n",
       WindowFrame{5, 6, 300, 200, 96}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TempFolder folder;
    folder.Write("Tarvo.ini", c.ini);
    const ProgramSettings settings = LoadProgramSettings(folder.path());
    EXPECT_EQ(settings.changesFrame, c.changes);
    EXPECT_EQ(settings.overviewFrame, std::nullopt);
  }

  TempFolder folder;
  folder.Write("Tarvo.ini", "[Software]\r\nChanges-x=5\r\nOverview-x = 7\r\n");
  ProgramSettings settings;
  settings.overviewFrame = WindowFrame{1, 2, 3, 4, 120};
  ASSERT_TRUE(SaveProgramSettings(folder.path(), settings));
  EXPECT_EQ(folder.Read("Tarvo.ini"),
            "[Software]\r\nChanges-x=5\r\nOverview-x = 1\r\nScreen-x=200\r\nScreen-y=320\r\n"
            "Overview-y=2\r\nOverview-width=3\r\nOverview-height=4\r\nOverview-dpi=120\r\n");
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
  EXPECT_EQ(Text(TextKey::SCaptionLong),
            EnglishEdition().texts[static_cast<std::size_t>(TextKey::SCaptionLong)]);
  EXPECT_EQ(Utf8ToCodePage("\xc3\xb8", CurrentEdition().codePage), "\xf8");  // ø: windows-1252 has it
  SelectEdition("cs");
  EXPECT_EQ(Utf8ToCodePage("\xc3\xb8", CurrentEdition().codePage), "?");  // windows-1250 has not
  EXPECT_EQ(Text(TextKey::SCaptionLong), "Dlouhe kodovani");
  SelectEdition(defaultEdition);
}

// Written as the window closes: a file that cannot be written keeps every byte and is reported by the
// result alone, never by an exception that would put an error box in the way of the close.
TEST(SettingsFile, AFileThatCannotBeWrittenStaysAsItWas) {
  const std::string content = "[Software]\r\nScreen-x=7\r\n";
  struct Case {
    const char* name;
    std::function<void(const TempFolder&)> make;
  } cases[] = {
      {"a folder of that name",
       [](const TempFolder& f) { std::filesystem::create_directory(f.path() / "Tarvo.ini"); }},
      {"a read-only file",
       [&](const TempFolder& f) {
         f.Write("Tarvo.ini", content);
         std::filesystem::permissions(f.path() / "Tarvo.ini", std::filesystem::perms::owner_read);
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TempFolder folder;
    c.make(folder);
    EXPECT_FALSE(WriteSettings(folder.path() / "Tarvo.ini", "Software", {{"Screen-x", "1"}}));
    if (std::filesystem::is_regular_file(folder.path() / "Tarvo.ini")) {
      EXPECT_EQ(folder.Read("Tarvo.ini"), content);
    }
    EXPECT_FALSE(std::filesystem::exists(folder.path() / "Tarvo.ini.new"));
  }
}

// Notepad saves UTF-8 with a byte order mark in front of the first section: that section is still
// found, read and written in place, and the mark stays.
TEST(SettingsFile, AByteOrderMarkBelongsToNoLine) {
  TempFolder folder;
  const auto file = folder.path() / "Tarvo.ini";
  folder.Write("Tarvo.ini", "\xEF\xBB\xBF[Software]\r\nLanguage=en\r\nScreen-x=5\r\n");
  EXPECT_EQ(ReadSetting(file, "Software", "Language"), "en");
  EXPECT_TRUE(WriteSettings(file, "Software", {{"Screen-x", "150"}, {"Screen-y", "100"}}));
  EXPECT_EQ(folder.Read("Tarvo.ini"),
            "\xEF\xBB\xBF[Software]\r\nLanguage=en\r\nScreen-x=150\r\nScreen-y=100\r\n");
}

// Notepad's "Unicode" saves UTF-16: it is read and written as UTF-16, in either byte order, and every
// unit that is not the values' own stays as it was (a letter outside the code pages, a character
// beyond 16 bits, a surrogate without its partner).
TEST(SettingsFile, AUtf16FileStaysUtf16) {
  using namespace std::string_literals;
  // ASCII as UTF-16 units; raw units are given as their two bytes in little-endian order.
  const auto utf16 = [](std::string_view text, bool bigEndian) {
    std::string bytes;
    for (std::size_t i = 0; i < text.size(); ++i) {
      const bool raw = text[i] == '#';  // "#" + two bytes: a unit written as is
      const char low = raw ? text[i + 1] : text[i], high = raw ? text[i + 2] : '\0';
      if (raw) i += 2;
      bytes += bigEndian ? std::string{high, low} : std::string{low, high};
    }
    return bytes;
  };
  const std::string other =
      "[Other]\r\nName=P#\x59\x01"
      "evodovka #\x3D\xD8#\x00\xDE #\x00\xD8!\r\n"s;
  for (const bool bigEndian : {false, true}) {
    SCOPED_TRACE(bigEndian ? "big endian" : "little endian");
    TempFolder folder;
    const auto file = folder.path() / "Tarvo.ini";
    const std::string mark = utf16("#\xFF\xFE", bigEndian);
    folder.Write("Tarvo.ini", mark + utf16(other + "[Software]\r\nLanguage=en\r\nScreen-x=5\r\n", bigEndian));
    EXPECT_EQ(ReadSetting(file, "Software", "Language"), "en");
    EXPECT_EQ(ReadSetting(file, "other", "name"), "P\u0159evodovka \U0001F600 \xED\xA0\x80!");
    EXPECT_TRUE(WriteSettings(file, "Software", {{"Screen-x", "150"}, {"Screen-y", "100"}}));
    EXPECT_EQ(
        folder.Read("Tarvo.ini"),
        mark + utf16(other + "[Software]\r\nLanguage=en\r\nScreen-x=150\r\nScreen-y=100\r\n", bigEndian));
  }
}

// The file is replaced whole: nothing is left beside it, and it keeps its permissions.
TEST(SettingsFile, TheFileIsReplacedWithItsPermissions) {
  TempFolder folder;
  const auto file = folder.path() / "Tarvo.ini";
  folder.Write("Tarvo.ini", "[Software]\r\nScreen-x=5\r\n");
  const auto perms = std::filesystem::perms::owner_read | std::filesystem::perms::owner_write |
                     std::filesystem::perms::group_read;
  std::filesystem::permissions(file, perms);
  const auto before = std::filesystem::status(file).permissions();  // as the system keeps them
  EXPECT_TRUE(WriteSettings(file, "Software", {{"Screen-x", "150"}}));
  EXPECT_EQ(folder.Read("Tarvo.ini"), "[Software]\r\nScreen-x=150\r\n");
  EXPECT_EQ(std::filesystem::status(file).permissions(), before);
  EXPECT_FALSE(std::filesystem::exists(folder.path() / "Tarvo.ini.new"));
}

}  // namespace
}  // namespace tarvo::testing
