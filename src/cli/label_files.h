#pragma once
// The files tarvo-explain is given: paths in UTF-8, label files read as the window reads them.

#include <filesystem>
#include <optional>
#include <ostream>
#include <string>

#include "explain/label_tables.h"

namespace tarvo::cli {

std::filesystem::path PathOf(const std::string& utf8);
// The extension in lower case: ".xpl".
std::string Extension(const std::string& file);
// The text of a label or recipe file in the edition's code page (DecodeLabelFile). Throws FileError.
std::string LabelText(const std::string& file);

struct Labels {
  BitTextTable bitTexts;
  ShortTextSlots slots;
  LabelParameters parameters;
};

// Reads the label file as one for a long or a short coding; nothing given, no labels. A file the window
// would not read is a FileError; a faulty parameter is skipped, as the window skips it, and named on err.
Labels ReadLabels(const std::optional<std::string>& file, bool longCoding, std::ostream& err);

}  // namespace tarvo::cli
