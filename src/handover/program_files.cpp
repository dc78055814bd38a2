#include "handover/program_files.h"

#include <cerrno>
#include <cstring>
#include <fstream>
#include <new>
#include <system_error>

#include "coding/errors.h"
#include "coding/text_rules.h"
#include "texts/texts.h"

namespace tarvo {

namespace {

// The reasons a mechanic can act on in the edition's words; any other in the system's.
// (A system's own error codes, as std::filesystem reports them on Windows, compare by their meaning.)
std::string Reason(const std::error_code& error) {
  if (error == std::errc::permission_denied || error == std::errc::operation_not_permitted ||
      error == std::errc::read_only_file_system)
    return std::string(Text(TextKey::SReasonAccessDenied));
  if (error == std::errc::no_such_file_or_directory) return std::string(Text(TextKey::SReasonNotFound));
  if (error == std::errc::no_space_on_device) return std::string(Text(TextKey::SReasonDiskFull));
  if (error == std::errc::is_a_directory) return std::string(Text(TextKey::SReasonIsFolder));
  return error.message();
}

FileError FileErrorOf(TextKey what, const std::filesystem::path& path, std::string_view reason) {
  return FileError(std::string(Text(what)) + " \"" + Utf8ToEdition(Utf8Of(path)) + "\": " + std::string(reason));
}

[[noreturn]] void ThrowFileError(TextKey what, const std::filesystem::path& path,
                                 const std::error_code& error) {
  throw FileErrorOf(what, path, Reason(error));
}

// An errno value in the generic category equals the errc of the same meaning, so EISDIR, for
// example, reaches the folder text in Reason.
[[noreturn]] void ThrowFileError(TextKey what, const std::filesystem::path& path, int error) {
  ThrowFileError(what, path, std::error_code(error, std::generic_category()));
}

// Writes the content into file; a failure names `named`, the file the user knows of.
void WriteFileNamed(const std::filesystem::path& file, const std::filesystem::path& named, std::string_view content) {
  std::error_code ec;
  if (std::filesystem::is_directory(file, ec)) ThrowFileError(TextKey::SCannotCreateFile, named, EISDIR);
  errno = 0;
  std::ofstream out(file, std::ios::binary | std::ios::trunc);
  if (!out) ThrowFileError(TextKey::SCannotCreateFile, named, errno ? errno : EACCES);
  out.write(content.data(), static_cast<std::streamsize>(content.size()));
  out.close();
  if (!out) ThrowFileError(TextKey::SCannotWriteFile, named, errno ? errno : EIO);
}

}  // namespace

FileError FileTooBig(const std::filesystem::path& path, std::optional<std::uintmax_t> limit) {
  return FileErrorOf(TextKey::SCannotReadFile, path,
                     limit ? WithNumbers(Text(TextKey::SReasonLargerThan), {static_cast<long long>(*limit >> 20)})
                           : std::string(Text(TextKey::SReasonTooBigForMemory)));
}

// The name has to be relative: operator/ drops folder when its right side is an absolute path.
std::filesystem::path PathInFolder(const std::filesystem::path& folder, std::string_view codePageName) {
  return folder / PathOfUtf8(EditionToUtf8(codePageName));
}

std::filesystem::path PathOfUtf8(std::string_view utf8) {
  // The char8_t string marks the bytes as UTF-8; a plain char string would be read in the
  // platform's narrow encoding.
  return std::filesystem::path(std::u8string(utf8.begin(), utf8.end()));
}

std::string Utf8Of(const std::filesystem::path& path) {
  const std::u8string u8 = path.u8string();
  return std::string(u8.begin(), u8.end());
}

void WriteWholeFile(const std::filesystem::path& path, std::string_view content) {
  WriteFileNamed(path, path, content);
}

void AppendToFile(const std::filesystem::path& path, std::string_view content) {
  std::error_code ec;
  const bool existed = std::filesystem::exists(path, ec);
  const std::uintmax_t oldSize = existed ? std::filesystem::file_size(path, ec) : 0;
  // A file that is merely missing leaves ec clear; only a failed query ends here.
  if (ec) ThrowFileError(TextKey::SCannotOpenFile, path, ec);
  errno = 0;
  std::ofstream out(path, std::ios::binary | std::ios::app);
  if (!out) ThrowFileError(TextKey::SCannotOpenFile, path, errno ? errno : EACCES);
  out.write(content.data(), static_cast<std::streamsize>(content.size()));
  out.close();
  if (out) return;
  // Saved before the clean-up below, whose own calls may change errno.
  const int error = errno ? errno : EIO;
  // A part of the content would glue the next append to it: cut the file back to what it was.
  std::error_code ignored;
  if (existed)
    std::filesystem::resize_file(path, oldSize, ignored);
  else
    std::filesystem::remove(path, ignored);
  ThrowFileError(TextKey::SCannotWriteFile, path, error);
}

void ReplaceFile(const std::filesystem::path& path, std::string_view content) {
  std::filesystem::path temporary = path;
  temporary += ".new";
  // The user knows the file, not the one beside it: a read-only folder is reported for the file.
  WriteFileNamed(temporary, path, content);
  std::error_code ec;
  // The new file takes the place of the old one with its permissions, as a rewrite in place would.
  if (const auto old = std::filesystem::status(path, ec); std::filesystem::exists(old))
    std::filesystem::permissions(temporary, old.permissions(), ec);
  std::filesystem::rename(temporary, path, ec);
  if (ec) {
    std::error_code ignored;
    std::filesystem::remove(temporary, ignored);
    ThrowFileError(TextKey::SCannotReplaceFile, path, ec);
  }
}

void WriteHandOverFile(const std::filesystem::path& folder, std::string_view coding,
                       std::string_view moduleKey, std::string_view moduleText, CodePage fileCodePage) {
  // The diagnostic program reads three lines: a line break inside a value would shift the others.
  std::string content;
  // An empty value still adds its CR LF, which keeps the count at three lines.
  for (std::string_view line : {coding, moduleKey, moduleText})
    content += Utf8ToCodePage(FirstLine(line), fileCodePage) + "\r\n";
  ReplaceFile(PathInFolder(folder, kHandOverFileName), content);
}

// Has to run before the first StopRequested, which would take a leftover file for a new request.
void DeleteStaleStopFile(const std::filesystem::path& folder) {
  std::error_code ignored;
  std::filesystem::remove(PathInFolder(folder, kStopFileName), ignored);
}

bool StopRequested(const std::filesystem::path& folder) {
  std::error_code ec;
  return std::filesystem::exists(PathInFolder(folder, kStopFileName), ec);
}

FileEnds ReadFileEnds(const std::filesystem::path& path, std::size_t count) {
  std::error_code ec;
  if (std::filesystem::is_directory(path, ec)) ThrowFileError(TextKey::SCannotOpenFile, path, EISDIR);
  errno = 0;
  std::ifstream in(path, std::ios::binary);
  if (!in) ThrowFileError(TextKey::SCannotOpenFile, path, errno ? errno : ENOENT);
  FileEnds ends;
  ends.start.resize(count);
  in.read(ends.start.data(), static_cast<std::streamsize>(count));
  ends.start.resize(static_cast<std::size_t>(in.gcount()));
  in.clear();
  if (!ends.start.empty() && in.seekg(-1, std::ios::end)) ends.last = static_cast<char>(in.get());
  if (in.bad()) ThrowFileError(TextKey::SCannotReadFile, path, errno ? errno : EIO);
  return ends;
}

std::string ReadWholeFile(const std::filesystem::path& path, std::uintmax_t limit) {
  std::error_code ec;
  if (std::filesystem::is_directory(path, ec)) ThrowFileError(TextKey::SCannotOpenFile, path, EISDIR);
  errno = 0;
  std::ifstream in(path, std::ios::binary);
  if (!in) ThrowFileError(TextKey::SCannotOpenFile, path, errno ? errno : ENOENT);
  std::string content;
  in.seekg(0, std::ios::end);
  const std::streamoff size = in.tellg();
  if (size > 0 && static_cast<std::uintmax_t>(size) > limit) throw FileTooBig(path, limit);
  if (size > 0) {
    try {
      content.resize(static_cast<std::size_t>(size));
    } catch (const std::bad_alloc&) {
      throw FileTooBig(path, std::nullopt);
    }
    in.seekg(0, std::ios::beg);
    in.read(content.data(), size);
    content.resize(static_cast<std::size_t>(in.gcount()));
  }
  if (in.bad()) ThrowFileError(TextKey::SCannotReadFile, path, errno ? errno : EIO);
  return content;
}

}  // namespace tarvo
