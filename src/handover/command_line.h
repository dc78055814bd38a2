#pragma once
// The command line the diagnostic program starts the window with, and the label file it names.

#include <string>
#include <string_view>
#include <vector>

namespace tarvo {

// The arguments as received, in UTF-8.
struct HandOverParams {
  std::string coding;      // argument 1
  std::string moduleKey;   // argument 2
  std::string moduleText;  // argument 3
};

// Takes arguments 1 to 3 (without the program name) as far as they are present; further ones are ignored.
HandOverParams ParseCommandLine(const std::vector<std::string>& args);

// "<key>-<first 11 characters of text>-<coding length / 2>Byte.xpl", in UTF-8; lengths count characters.
std::string ExplanationFileName(const HandOverParams& params);

// True when name is a plain file name that stays inside its folder: no slash or backslash, no drive
// colon, not the folder itself or its parent ("." or "..").
bool IsPlainFileName(std::string_view name);

}  // namespace tarvo
