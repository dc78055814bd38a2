/*
 * Moves text, files and label data between the command line and the modes. Arguments and output
 * are UTF-8 while labels and messages are in the current edition's code page, so text is converted
 * at these edges. A label file is read whole, decoded and then parsed line by line; a format error
 * there becomes a FileError, but a faulty parameter is only reported on err. The JSON helpers add
 * keys to an object the caller has already opened.
 */
#include "cli/command_support.h"

#include "coding/errors.h"
#include "coding/text_rules.h"
#include "explain/label_parameters.h"
#include "explain/label_readers.h"
#include "handover/program_files.h"
#include "texts/code_page.h"
#include "texts/texts.h"

namespace tarvo::cli {

std::string Utf8(std::string_view codePageText) { return CodePageToUtf8(codePageText, CurrentEdition().codePage); }
std::string FromUtf8(std::string_view text) { return Utf8ToCodePage(text, CurrentEdition().codePage); }

std::filesystem::path PathOf(const std::string& utf8) {
  // The u8string tells path that the bytes are UTF-8; a plain std::string would be taken in the
  // platform's narrow encoding, which on Windows can garble names beyond ASCII.
  return std::filesystem::path(std::u8string(utf8.begin(), utf8.end()));
}

std::string Extension(const std::string& file) { return LowerAscii(PathOf(file).extension().string()); }

std::string LabelText(const std::string& file) {
  return DecodeLabelFile(ReadWholeFile(PathOf(file)), CurrentEdition().codePage);
}

Labels ReadLabels(const std::optional<std::string>& file, bool longCoding, std::ostream& err) {
  Labels labels;
  // Having no label file is no error: the tables simply stay empty.
  if (!file) return labels;
  const std::string text = LabelText(*file);
  LineReader lines(text);
  ReadDescriptionLine(lines);
  const FormatError error =
      longCoding ? ReadXplLabels(lines, labels.bitTexts, labels.parameters) : ReadSxpFile(lines, labels.slots);
  if (error) throw FileError(*file + ":" + std::to_string(lines.LineNumber()) + ":" + Utf8(*error));
  for (const ParameterFault& fault : labels.parameters.faults)
    err << "tarvo-explain: " << *file << ':' << fault.line << ": parameter skipped: " << Utf8(fault.message) << '\n';
  return labels;
}

std::string BitsOf(const LabelParameter& parameter) {
  return std::to_string(parameter.lowBit) + "-" + std::to_string(parameter.highBit);
}

std::string NameOrUnknown(const std::optional<std::string>& name) { return name ? Utf8(*name) : "unknown"; }

void WriteParameterJson(JsonWriter& json, const LabelParameter& parameter) {
  json.Key("byte").Number(parameter.byte).Key("lowBit").Number(parameter.lowBit).Key("highBit").Number(
      parameter.highBit);
  json.Key("name").String(Utf8(parameter.name));
}

void WriteValueJson(JsonWriter& json, std::string_view valueKey, std::string_view nameKey, int value,
                    const std::optional<std::string>& name) {
  json.Key(valueKey).Number(value).Key(nameKey);
  name ? json.String(Utf8(*name)) : json.Null();
}

LogReading ReadLogReporting(const std::string& file, std::ostream& err) {
  LogReading log = ReadLogFile(PathOf(file));
  for (const LogProblem& problem : log.problems) {
    if (problem.line == 0) throw FileError(problem.message);
    err << file << ':' << problem.line << ": " << Utf8(problem.message) << '\n';
  }
  return log;
}

}  // namespace tarvo::cli
