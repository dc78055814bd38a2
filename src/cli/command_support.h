#pragma once
// What the modes of tarvo-explain share: the parsed command line, texts between UTF-8 and the edition's
// code page, label files, and the JSON pieces of a parameter.

#include <filesystem>
#include <optional>
#include <ostream>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "explain/label_tables.h"
#include "handover/coding_log.h"
#include "texts/json_writer.h"

namespace tarvo::cli {

// A command line that names no mode or a mode wrongly; the usage text follows the message.
class UsageError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

struct Options {
  bool json = false, diff = false, check = false, log = false, history = false, help = false, version = false;
  std::optional<std::string> labels, module, take, recipe;
  std::vector<std::string> positional;
};

std::string Utf8(std::string_view codePageText);
std::string FromUtf8(std::string_view text);
std::filesystem::path PathOf(const std::string& utf8);
// The extension in lower case: ".xpl".
std::string Extension(const std::string& file);

// The text of a label or recipe file in the edition's code page. Throws FileError.
std::string LabelText(const std::string& file);

struct Labels {
  BitTextTable bitTexts;
  ShortTextSlots slots;
  LabelParameters parameters;
};

// Reads the label file for a coding of the given kind; a file the window would not read is an error.
// A faulty parameter is skipped, as the window skips it, and named on err.
Labels ReadLabels(const std::optional<std::string>& file, bool longCoding, std::ostream& err);

// "0-2"
std::string BitsOf(const LabelParameter& parameter);
// The value's name, or "unknown" (the number stands beside it).
std::string NameOrUnknown(const std::optional<std::string>& name);
void WriteParameterJson(JsonWriter& json, const LabelParameter& parameter);
void WriteValueJson(JsonWriter& json, std::string_view valueKey, std::string_view nameKey, int value,
                    const std::optional<std::string>& name);

// The readable records of a coding log; each broken row is named on err ("FILE:LINE: message"), a file
// that cannot be read throws FileError.
LogReading ReadLogReporting(const std::string& file, std::ostream& err);

}  // namespace tarvo::cli
