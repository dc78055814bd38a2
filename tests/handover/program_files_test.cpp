#include "handover/program_files.h"

#include <gtest/gtest.h>

#include "coding/errors.h"
#include "handover/command_line.h"
#include "handover/temp_folder.h"
#include "texts/texts.h"

namespace tarvo {
namespace {

TEST(CommandLine, TakesTheFirstThreeArguments) {
  const HandOverParams params = ParseCommandLine({"3D0F", "19", "CAN Gateway", "x"});
  EXPECT_EQ(params.coding, "3D0F");
  EXPECT_EQ(params.moduleKey, "19");
  EXPECT_EQ(params.moduleText, "CAN Gateway");
  EXPECT_EQ(ParseCommandLine({"1"}).moduleText, "");
}

TEST(CommandLine, ExplanationFileNames) {
  // 24 digits make 12 bytes, and the 14-letter text is cut to its first 11 characters, A to K.
  EXPECT_EQ(ExplanationFileName({std::string(24, '0'), "19", "ABCDEFGHIJKLMN"}), "19-ABCDEFGHIJK-12Byte.xpl");
  EXPECT_EQ(ExplanationFileName({"3D0F0340078002", "", ""}), "--7Byte.xpl");
  // Three digits count as one byte: the odd digit is dropped.
  EXPECT_EQ(ExplanationFileName({"123", "19", "CAN"}), "19-CAN-1Byte.xpl");
  // Received texts are UTF-8: 11 characters, not bytes.
  EXPECT_EQ(ExplanationFileName({"3D0F0340078002", "19", "P\xC5\x99\x65vodovka automat"}),
            "19-P\xC5\x99\x65vodovka -7Byte.xpl");
}

TEST(CommandLine, PlainFileNames) {
  EXPECT_TRUE(IsPlainFileName("19-CAN Gateway-7Byte.xpl"));
  EXPECT_TRUE(IsPlainFileName("--7Byte.xpl"));
  EXPECT_TRUE(IsPlainFileName("17-Inst..Clust-16Byte.xpl"));  // dots inside a name lead nowhere
  for (std::string_view bad : {"../x.xpl", "a/b.xpl", "a\\b.xpl", "C:x.xpl", "..", ".", ""})
    EXPECT_FALSE(IsPlainFileName(bad)) << bad;
}

TEST(ProgramFiles, ReadWholeFileReportsWhatIsMissing) {
  testing::TempFolder folder;
  folder.Write("a.txt", "abc");
  EXPECT_EQ(ReadWholeFile(folder.path() / "a.txt"), "abc");
  EXPECT_THROW(ReadWholeFile(folder.path() / "missing.txt"), FileError);
  // TempFolder creates Labels as a folder, and reading a folder must throw just as a missing file
  // does.
  EXPECT_THROW(ReadWholeFile(folder.path() / "Labels"), FileError);
}

// A file put in place through one written beside it is reported as itself, with its path: a read-only
// folder refuses the one beside it first.
TEST(ProgramFiles, AFailedReplaceNamesTheFileItself) {
  testing::TempFolder folder;
  folder.Write("Tarvo.ini", "old");
  std::filesystem::create_directory(folder.path() / "Tarvo.ini.new");  // nothing can be written beside it
  try {
    ReplaceFile(folder.path() / "Tarvo.ini", "new");
    ADD_FAILURE() << "no error";
  } catch (const FileError& error) {
    const std::string message = error.what();
    EXPECT_NE(message.find("\"" + Utf8Of(folder.path() / "Tarvo.ini") + "\""), std::string::npos) << message;
    EXPECT_EQ(message.find(".new"), std::string::npos) << message;
  }
  EXPECT_EQ(folder.Read("Tarvo.ini"), "old");
}

// The lines are given in UTF-8 and written in the code page the diagnostic program reads.
TEST(ProgramFiles, HandOverFileIsWrittenInTheCodePageGiven) {
  // The e is written as \x65 because a plain e is a hex digit and would be taken into the escape
  // before it.
  const std::string prevodovka = "P\xC5\x99\x65vodovka";  // Převodovka
  const struct {
    CodePage codePage;
    std::string line3;
  } cases[] = {
      {CodePage::Windows1250, "P\xF8\x65vodovka"},
      {CodePage::Windows1252, "P?evodovka"},
      {CodePage::Utf8, prevodovka},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.codePage));
    testing::TempFolder folder;
    // Only the first line of the module text may reach the file, or "second line" would add a
    // fourth line to it.
    WriteHandOverFile(folder.path(), "3D", "19\xC3\xA1", prevodovka + "\r\nsecond line", c.codePage);
    const std::string key = c.codePage == CodePage::Utf8 ? "19\xC3\xA1" : "19\xE1";  // á: both code pages
    EXPECT_EQ(folder.Read("from-lch.txt"), "3D\r\n" + key + "\r\n" + c.line3 + "\r\n");
  }
}

// A file that cannot be written is reported in the edition's words, naming the file and the reason.
TEST(ProgramFiles, FileErrorsSpeakTheEditionsLanguage) {
  const std::string defaultEdition(CurrentEdition().name);
  testing::TempFolder folder;
  // A folder already holding the name makes the write fail for a known reason, which the end of
  // the message is checked against.
  std::filesystem::create_directory(folder.path() / "from-lch.txt");
  for (const std::string_view edition : {"en", "cs"}) {
    SCOPED_TRACE(edition);
    SelectEdition(edition);
    try {
      WriteWholeFile(folder.path() / "from-lch.txt", "x");
      // This failure does not end the test, so the default edition is still restored below.
      ADD_FAILURE() << "written";
    } catch (const FileError& error) {
      const std::string message = error.what();
      EXPECT_TRUE(message.starts_with(std::string(Text(TextKey::SCannotCreateFile)) + " \"")) << message;
      EXPECT_NE(message.find("from-lch.txt\": "), std::string::npos) << message;
      EXPECT_TRUE(message.ends_with(Text(TextKey::SReasonIsFolder))) << message;
    }
  }
  SelectEdition(defaultEdition);
}

}  // namespace
}  // namespace tarvo
