/*
 * Gives a test a randomly named folder under the system's temporary directory, with an empty
 * Labels folder inside, and deletes the tree when the object goes out of scope. Files pass through
 * in binary, so line ends and code page bytes stay exact.
 */
#pragma once

#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <string_view>

namespace tarvo::testing {

// A folder of its own for each test, removed afterwards.
class TempFolder {
 public:
  TempFolder() {
    std::random_device random;
    path_ = std::filesystem::temp_directory_path() / ("tarvo-test-" + std::to_string(random()) + std::to_string(random()));
    std::filesystem::create_directories(path_ / "Labels");
  }
  ~TempFolder() {
    std::error_code ignored;
    // A folder without write permission could not be emptied; errors are dropped because a
    // destructor must not throw.
    std::filesystem::permissions(path_, std::filesystem::perms::owner_all, ignored);
    std::filesystem::remove_all(path_, ignored);
  }
  const std::filesystem::path& path() const { return path_; }
  // Relative names in UTF-8.
  void Write(const std::string& relative, std::string_view content) const {
    std::ofstream(path_ / Utf8Name(relative), std::ios::binary) << content;
  }
  std::string Read(const std::string& relative) const {
    std::ifstream in(path_ / Utf8Name(relative), std::ios::binary);
    // A file that cannot be opened reads as "".
    return std::string(std::istreambuf_iterator<char>(in), {});
  }

 private:
  static std::filesystem::path Utf8Name(const std::string& name) {
    return std::filesystem::path(std::u8string(name.begin(), name.end()));
  }

  std::filesystem::path path_;
};

}  // namespace tarvo::testing
