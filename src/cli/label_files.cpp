/*
 * Opens the files named on the command line and fills the label tables from them. ReadLabels takes
 * the text from LabelText, skips past the description and lets the reader for the coding's kind
 * fill its part of Labels; the other part stays empty.
 */
#include "cli/label_files.h"

#include "coding/errors.h"
#include "coding/text_rules.h"
#include "explain/label_parameters.h"
#include "explain/label_readers.h"
#include "handover/program_files.h"
#include "texts/code_page.h"
#include "texts/texts.h"

namespace tarvo::cli {

// The u8string tells the path that the bytes are UTF-8; a plain string would be taken in the
// platform's narrow encoding.
std::filesystem::path PathOf(const std::string& utf8) {
  return std::filesystem::path(std::u8string(utf8.begin(), utf8.end()));
}

std::string Extension(const std::string& file) {
  return LowerAscii(PathOf(file).extension().string());
}

std::string LabelText(const std::string& file) {
  return DecodeLabelFile(ReadWholeFile(PathOf(file)), CurrentEdition().codePage);
}

Labels ReadLabels(const std::optional<std::string>& file, bool longCoding, std::ostream& err) {
  Labels labels;
  if (!file) return labels;
  const std::string text = LabelText(*file);
  LineReader lines(text);
  // The description comes before the entries, so it must be consumed first.
  ReadDescriptionLine(lines);
  const FormatError error = longCoding ? ReadXplLabels(lines, labels.bitTexts, labels.parameters)
                                       : ReadSxpFile(lines, labels.slots);
  // The reader stops at the fault, so its current line number is the one to report.
  if (error) throw FileError(*file + ":" + std::to_string(lines.LineNumber()) + ":" + EditionToUtf8(*error));
  for (const ParameterFault& fault : labels.parameters.faults)
    err << "tarvo-explain: " << *file << ':' << fault.line
        << ": parameter skipped: " << EditionToUtf8(fault.message) << '\n';
  return labels;
}

}  // namespace tarvo::cli
