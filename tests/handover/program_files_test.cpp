#include "handover/program_files.h"

#include <gtest/gtest.h>

#include "coding/errors.h"
#include "handover/command_line.h"
#include "ui/form_fixture.h"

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
  EXPECT_EQ(ExplanationFileName({std::string(24, '0'), "19", "ABCDEFGHIJKLMN"}), "19-ABCDEFGHIJK-12Byte.xpl");
  EXPECT_EQ(ExplanationFileName({"3D0F0340078002", "", ""}), "--7Byte.xpl");
  EXPECT_EQ(ExplanationFileName({"123", "19", "CAN"}), "19-CAN-1Byte.xpl");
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
  EXPECT_THROW(ReadWholeFile(folder.path() / "Labels"), FileError);
}

TEST(ProgramFiles, HandOverFileIsWrittenInTheCodePage) {
  testing::TempFolder folder;
  WriteHandOverFile(folder.path(), "3D", "19", "Br\xE1na");
  EXPECT_EQ(folder.Read("from-lch.txt"), "3D\r\n19\r\nBr\xE1na\r\n");
}

// A file that cannot be written is reported in the edition's words, naming the file and the reason.
TEST(ProgramFiles, FileErrorsSpeakTheEditionsLanguage) {
  const std::string defaultEdition(CurrentEdition().name);
  testing::TempFolder folder;
  std::filesystem::create_directory(folder.path() / "from-lch.txt");
  for (const std::string_view edition : {"en", "cs"}) {
    SCOPED_TRACE(edition);
    SelectEdition(edition);
    try {
      WriteWholeFile(folder.path() / "from-lch.txt", "x");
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
