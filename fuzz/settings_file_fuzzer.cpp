// The settings file editor on any file content: a value written reads back, other values read as
// before, and the file changes in one line's value or by lines added, never elsewhere.
#include <algorithm>
#include <cstdio>
#include <string>

#include "handover/settings_file.h"

namespace {

[[noreturn]] void Violated(const char* what) {
  fprintf(stderr, "settings file: %s\n", what);
  __builtin_trap();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size < 1) return 0;
  static constexpr const char* kSections[] = {"Software", "software", "Other"};
  static constexpr const char* kKeys[] = {"Screen-x", "SCREEN-X", "Screen-y"};
  const char* section = kSections[data[0] % 3];
  const char* key = kKeys[(data[0] / 3) % 3];
  const std::string before(reinterpret_cast<const char*>(data + 1), size - 1);

  tarvo::IniText ini(before);
  const auto otherKey = ini.Value(section, "Other-key");
  const auto otherSection = ini.Value("Elsewhere", key);
  ini.SetValue(section, key, "-1234");
  const std::string& after = ini.Content();

  if (ini.Value(section, key) != "-1234") Violated("the value written does not read back");
  if (ini.Value(section, "Other-key") != otherKey) Violated("another key of the section changed");
  if (ini.Value("Elsewhere", key) != otherSection) Violated("the key of another section changed");

  // What differs lies between a common beginning and a common end; what was removed is part of one line.
  const std::size_t shorter = std::min(before.size(), after.size());
  std::size_t prefix = 0;
  while (prefix < shorter && before[prefix] == after[prefix]) ++prefix;
  std::size_t suffix = 0;
  while (suffix < shorter - prefix && before[before.size() - 1 - suffix] == after[after.size() - 1 - suffix]) ++suffix;
  const std::string removed = before.substr(prefix, before.size() - prefix - suffix);
  if (removed.find_first_of("\r\n") != std::string::npos) Violated("a line break of the file was removed");
  return 0;
}
