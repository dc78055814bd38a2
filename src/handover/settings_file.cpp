#include "handover/settings_file.h"

#include <algorithm>

#include "coding/errors.h"
#include "handover/program_files.h"
#include "texts/utf16_text.h"

namespace tarvo {

namespace {

constexpr std::string_view kBlanks = " \t";
// Notepad starts a file it saves as UTF-8 with this mark; it belongs to no line.
constexpr std::string_view kUtf8ByteOrderMark = "\xEF\xBB\xBF";

std::string_view Trim(std::string_view text) {
  const std::size_t first = text.find_first_not_of(kBlanks);
  if (first == std::string_view::npos) return {};
  return text.substr(first, text.find_last_not_of(kBlanks) - first + 1);
}

bool SameName(std::string_view a, std::string_view b) {
  return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
    auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; };
    return lower(x) == lower(y);
  });
}

// "[name]" with blanks around it: the name; nothing for any other line.
std::optional<std::string_view> SectionName(std::string_view line) {
  line = Trim(line);
  if (!line.starts_with('[')) return std::nullopt;
  line.remove_prefix(1);
  return Trim(line.substr(0, line.find(']')));
}

// "key=value": the key, without the blanks around it; nothing for a line without "=".
std::optional<std::string_view> KeyName(std::string_view line) {
  const std::size_t equals = line.find('=');
  if (equals == std::string_view::npos) return std::nullopt;
  return Trim(line.substr(0, equals));
}

// A file saved as UTF-16 is read and written as such (as Windows does); any other file byte for byte.
std::optional<ByteOrder> Utf16Order(std::string_view bytes) {
  if (bytes.starts_with("\xFF\xFE")) return ByteOrder::LittleEndian;
  if (bytes.starts_with("\xFE\xFF")) return ByteOrder::BigEndian;
  return std::nullopt;
}

std::string FileText(std::string_view bytes) {
  const auto order = Utf16Order(bytes);
  return order ? Utf16ToUtf8(bytes.substr(2), *order) : std::string(bytes);
}

// The text in the form of the file it was read from (its mark, and an odd last byte that is no unit).
std::string FileBytes(std::string_view text, std::string_view before) {
  const auto order = Utf16Order(before);
  if (!order) return std::string(text);
  std::string bytes = std::string(before.substr(0, 2)) + Utf8ToUtf16(text, *order);
  if (before.size() % 2) bytes += before.back();
  return bytes;
}

}  // namespace

// Lines end with CR LF, LF or a CR of its own, as Windows reads them.
std::vector<IniText::Line> IniText::Lines() const {
  std::vector<Line> lines;
  std::size_t begin = content_.starts_with(kUtf8ByteOrderMark) ? kUtf8ByteOrderMark.size() : 0;
  while (begin < content_.size()) {
    const std::size_t end = std::min(content_.find_first_of("\r\n", begin), content_.size());
    std::size_t next = end;
    if (next < content_.size()) next += content_.compare(next, 2, "\r\n") == 0 ? 2 : 1;
    lines.push_back({begin, end, next});
    begin = next;
  }
  return lines;
}

std::string_view IniText::View(const Line& line) const {
  return std::string_view(content_).substr(line.begin, line.end - line.begin);
}

std::string IniText::LineEnd() const {
  const std::size_t lf = content_.find('\n');
  return lf != std::string::npos && (lf == 0 || content_[lf - 1] != '\r') ? "\n" : "\r\n";
}

std::optional<std::string> IniText::Value(std::string_view section, std::string_view key) const {
  bool inSection = false;
  for (const Line& line : Lines()) {
    const std::string_view text = View(line);
    if (const auto name = SectionName(text)) {
      if (inSection) return std::nullopt;  // the first section of that name is the one read
      inSection = SameName(*name, section);
    } else if (const auto name = KeyName(text); inSection && name && SameName(*name, key)) {
      return std::string(Trim(text.substr(text.find('=') + 1)));
    }
  }
  return std::nullopt;
}

void IniText::SetValue(std::string_view section, std::string_view key, std::string_view value) {
  const std::string end = LineEnd();
  const std::vector<Line> lines = Lines();
  std::optional<std::size_t> insertAt;  // after the section's last line that is not blank
  for (const Line& line : lines) {
    const std::string_view text = View(line);
    if (const auto name = SectionName(text)) {
      if (insertAt) break;
      if (SameName(*name, section)) insertAt = line.next;
    } else if (insertAt) {
      if (const auto name = KeyName(text); name && SameName(*name, key)) {
        // Everything up to the value stays, blanks after "=" included.
        const std::size_t equals = line.begin + text.find('=') + 1;
        const std::size_t valueBegin = std::min(content_.find_first_not_of(kBlanks, equals), line.end);
        content_.replace(valueBegin, line.end - valueBegin, value);
        return;
      }
      if (!Trim(text).empty()) insertAt = line.next;
    }
  }
  std::string addition = std::string(key) + "=" + std::string(value) + end;
  if (!insertAt) {
    addition = "[" + std::string(section) + "]" + end + addition;
    insertAt = content_.size();
  }
  // A last line without its line end gets one before anything is added after it.
  if (*insertAt > 0 && content_[*insertAt - 1] != '\n' && content_[*insertAt - 1] != '\r')
    addition = end + addition;
  content_.insert(*insertAt, addition);
}

std::optional<std::string> ReadSetting(const std::filesystem::path& file, std::string_view section,
                                       std::string_view key) {
  try {
    return IniText(FileText(ReadWholeFile(file))).Value(section, key);
  } catch (const FileError&) {
    return std::nullopt;
  }
}

bool WriteSettings(const std::filesystem::path& file, std::string_view section,
                   const std::vector<std::pair<std::string, std::string>>& values) {
  try {
    std::error_code ec;
    const bool exists = std::filesystem::exists(file, ec);
    // A read-only file is the user's way of keeping its values; replacing it would override that.
    if (exists && (std::filesystem::status(file, ec).permissions() & std::filesystem::perms::owner_write) ==
                      std::filesystem::perms::none)
      return false;
    const std::string before = exists ? ReadWholeFile(file) : std::string();
    IniText ini(FileText(before));
    for (const auto& [key, value] : values) ini.SetValue(section, key, value);
    const std::string after = FileBytes(ini.Content(), before);
    if (after != before || !exists) ReplaceFile(file, after);
    return true;
  } catch (const FileError&) {
    return false;
  }
}

}  // namespace tarvo
