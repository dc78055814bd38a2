#include "handover/program_files.h"

#include <cerrno>
#include <cstring>
#include <fstream>
#include <system_error>

#include "coding/errors.h"
#include "coding/text_rules.h"
#include "texts/texts.h"

namespace tarvo {

namespace {

std::string Utf8Of(const std::filesystem::path& path) {
  const std::u8string u8 = path.u8string();
  return std::string(u8.begin(), u8.end());
}

[[noreturn]] void ThrowFileError(const std::string& what, const std::filesystem::path& path, int error) {
  throw FileError(what + " \"" + Utf8ToCodePage(Utf8Of(path), CurrentEdition().codePage) +
                  "\": " + std::generic_category().message(error));
}

}  // namespace

std::filesystem::path PathInFolder(const std::filesystem::path& folder, std::string_view codePageName) {
  const std::string utf8 = CodePageToUtf8(codePageName, CurrentEdition().codePage);
  return folder / std::filesystem::path(std::u8string(utf8.begin(), utf8.end()));
}

std::string FileNameOf(const std::filesystem::path& path) {
  return Utf8ToCodePage(Utf8Of(path.filename()), CurrentEdition().codePage);
}

void WriteWholeFile(const std::filesystem::path& path, std::string_view content) {
  std::error_code ec;
  if (std::filesystem::is_directory(path, ec)) ThrowFileError("Cannot create file", path, EISDIR);
  errno = 0;
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  if (!out) ThrowFileError("Cannot create file", path, errno ? errno : EACCES);
  out.write(content.data(), static_cast<std::streamsize>(content.size()));
  out.close();
  if (!out) ThrowFileError("Cannot write file", path, errno ? errno : EIO);
}

void AppendToFile(const std::filesystem::path& path, std::string_view content) {
  std::error_code ec;
  const bool existed = std::filesystem::exists(path, ec);
  const std::uintmax_t oldSize = existed ? std::filesystem::file_size(path, ec) : 0;
  if (ec) ThrowFileError("Cannot open file", path, ec.value());
  errno = 0;
  std::ofstream out(path, std::ios::binary | std::ios::app);
  if (!out) ThrowFileError("Cannot open file", path, errno ? errno : EACCES);
  out.write(content.data(), static_cast<std::streamsize>(content.size()));
  out.close();
  if (out) return;
  const int error = errno ? errno : EIO;
  // A part of the content would glue the next append to it: cut the file back to what it was.
  std::error_code ignored;
  if (existed)
    std::filesystem::resize_file(path, oldSize, ignored);
  else
    std::filesystem::remove(path, ignored);
  ThrowFileError("Cannot write file", path, error);
}

void ReplaceFile(const std::filesystem::path& path, std::string_view content) {
  std::filesystem::path temporary = path;
  temporary += ".new";
  WriteWholeFile(temporary, content);
  std::error_code ec;
  std::filesystem::rename(temporary, path, ec);
  if (ec) {
    std::error_code ignored;
    std::filesystem::remove(temporary, ignored);
    ThrowFileError("Cannot replace file", path, ec.value());
  }
}

void WriteHandOverFile(const std::filesystem::path& folder, std::string_view coding,
                       std::string_view moduleKey, std::string_view moduleText) {
  // The diagnostic program reads three lines: a line break inside a value would shift the others.
  std::string content;
  for (std::string_view line : {coding, moduleKey, moduleText})
    content += std::string(FirstLine(line)) + "\r\n";
  ReplaceFile(PathInFolder(folder, kHandOverFileName), content);
}

void DeleteStaleStopFile(const std::filesystem::path& folder) {
  std::error_code ignored;
  std::filesystem::remove(PathInFolder(folder, kStopFileName), ignored);
}

bool StopRequested(const std::filesystem::path& folder) {
  std::error_code ec;
  return std::filesystem::exists(PathInFolder(folder, kStopFileName), ec);
}

std::string ReadWholeFile(const std::filesystem::path& path) {
  std::error_code ec;
  if (std::filesystem::is_directory(path, ec)) ThrowFileError("Cannot open file", path, EISDIR);
  errno = 0;
  std::ifstream in(path, std::ios::binary);
  if (!in) ThrowFileError("Cannot open file", path, errno ? errno : ENOENT);
  std::string content;
  in.seekg(0, std::ios::end);
  const std::streamoff size = in.tellg();
  if (size > 0) {
    content.resize(static_cast<std::size_t>(size));
    in.seekg(0, std::ios::beg);
    in.read(content.data(), size);
    content.resize(static_cast<std::size_t>(in.gcount()));
  }
  if (in.bad()) ThrowFileError("Cannot read file", path, errno ? errno : EIO);
  return content;
}

}  // namespace tarvo
