#pragma once
// The files in the program folder that the diagnostic program and the window share.

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "coding/errors.h"
#include "texts/code_page.h"

namespace tarvo {

inline constexpr std::string_view kHandOverFileName = "from-lch.txt";
inline constexpr std::string_view kStopFileName = "stop-lch.txt";
inline constexpr std::string_view kSettingsFileName = "Tarvo.ini";
inline constexpr std::string_view kLabelsFolderName = "Labels";

// A path below folder for a name in the edition's code page.
std::filesystem::path PathInFolder(const std::filesystem::path& folder, std::string_view codePageName);

// A path for a name in UTF-8, and a path in UTF-8.
std::filesystem::path PathOfUtf8(std::string_view utf8);
std::string Utf8Of(const std::filesystem::path& path);

// Creates from-lch.txt anew with the three lines (given in UTF-8), each ended by CR LF, in the code page
// the diagnostic program reads it in; a character that code page has not becomes "?", and a value keeps
// its first line only. The file is put in place whole, in one step (see ReplaceFile). Throws FileError
// with the system's reason when it cannot be written; an earlier file then stays as it was.
void WriteHandOverFile(const std::filesystem::path& folder, std::string_view coding,
                       std::string_view moduleKey, std::string_view moduleText, CodePage fileCodePage);

// Deletes a stop-lch.txt left from an earlier run; a failure is ignored.
void DeleteStaleStopFile(const std::filesystem::path& folder);

bool StopRequested(const std::filesystem::path& folder);

// Creates or replaces a file with the content. Throws FileError with the system's reason.
void WriteWholeFile(const std::filesystem::path& path, std::string_view content);

// Appends the content whole or not at all, creating the file when missing: on a failed write the file
// is cut back to its old length (a file it created is removed). Throws FileError with the system's reason.
void AppendToFile(const std::filesystem::path& path, std::string_view content);

// Writes the content beside path first and then puts it in place in one step, so that a reader never
// sees half a file and a failed write leaves the earlier file whole. Throws FileError.
void ReplaceFile(const std::filesystem::path& path, std::string_view content);

// The first bytes of a file (up to count) and its last byte (none: the file is empty), without reading
// what lies between: what appending to a file needs of it, however large it is. Throws FileError.
struct FileEnds {
  std::string start;
  std::optional<char> last;
};
FileEnds ReadFileEnds(const std::filesystem::path& path, std::size_t count);

// No file larger than this is read whole: what is made of it would not fit in memory beside it.
inline constexpr std::uintmax_t kReadableFileSize = std::uintmax_t{1} << 30;

// Whole content of a file. Throws FileError when it cannot be opened or read, when it is larger than
// limit bytes, or when it does not fit in memory.
std::string ReadWholeFile(const std::filesystem::path& path, std::uintmax_t limit = kReadableFileSize);

// The error of a file too big to read, naming it with its path and the reason: larger than the limit
// (a whole number of MB), or without a limit, too big for memory.
FileError FileTooBig(const std::filesystem::path& path, std::optional<std::uintmax_t> limit);

}  // namespace tarvo
