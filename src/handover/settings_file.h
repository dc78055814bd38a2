#pragma once
// Tarvo.ini is a Windows INI file that other programs may share. Values are read and written here as
// Windows does it: section and key names match without regard to case, and writing a value changes
// that value alone; every other byte of the file (comments, other sections, line ends, code-page
// text, lines that are no setting at all) stays as it was.

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace tarvo {

class IniText {
 public:
  explicit IniText(std::string content = {}) : content_(std::move(content)) {}

  // The value of key in section, blanks around it removed; nothing when the section or key is missing.
  std::optional<std::string> Value(std::string_view section, std::string_view key) const;
  // Replaces the value of an existing key; a missing key is added at the end of its section, a missing
  // section at the end of the text. New lines end the way the text's first line does (CR LF by default).
  void SetValue(std::string_view section, std::string_view key, std::string_view value);

  const std::string& Content() const { return content_; }

 private:
  struct Line {
    std::size_t begin, end, next;  // the text, without its line end; the start of the next line
  };
  std::vector<Line> Lines() const;
  std::string_view View(const Line& line) const;
  std::string LineEnd() const;

  std::string content_;
};

// A value of the settings file; nothing when the file cannot be read or holds no such value.
std::optional<std::string> ReadSetting(const std::filesystem::path& file, std::string_view section,
                                       std::string_view key);

// Sets the values in the file, creating it when missing, and writes it only when something changed:
// beside it first, then put in its place in one step, so that a failed write leaves it whole. The
// settings are written as the window closes, when nobody could act on an error box: a file that
// cannot be written (read-only, locked, a write-protected folder) keeps what it held, and the result
// alone says so (false).
bool WriteSettings(const std::filesystem::path& file, std::string_view section,
                   const std::vector<std::pair<std::string, std::string>>& values);

}  // namespace tarvo
