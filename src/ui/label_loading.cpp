// Loading label files: by the name built from the command line, or through the file-open dialog.
#include "coding/errors.h"
#include "explain/label_parameters.h"
#include "explain/label_readers.h"
#include "handover/command_line.h"
#include "handover/program_files.h"
#include "texts/texts.h"
#include "ui/main_form.h"

namespace tarvo {

namespace {

constexpr std::string_view kFileIoError = "File I/O error.";

// The label file's text, in the edition's code page; nothing when it cannot be opened.
std::optional<std::string> ReadLabelText(const std::filesystem::path& path) {
  try {
    return DecodeLabelFile(ReadWholeFile(path), CurrentEdition().codePage);
  } catch (const FileError&) {
    return std::nullopt;
  }
}

}  // namespace

void MainForm::LoadModuleLabels(const std::string& utf8Name) {
  for (auto& row : labelTexts_) row.fill({});
  parameters_ = {};
  if (utf8Name.empty()) {
    Refresh();
    return;
  }
  // The name comes from the command line: one that would leave the Labels folder is not opened.
  const auto text = IsPlainFileName(utf8Name)
                        ? ReadLabelText(programFolder_ / kLabelsFolderName / PathOfUtf8(utf8Name))
                        : std::nullopt;
  if (!text) {
    const char separator = static_cast<char>(std::filesystem::path::preferred_separator);
    platform_.ShowError(std::string(Text(TextKey::SHelpFile)) + "\r\n" + std::string(kLabelsFolderName) +
                        separator + Utf8ToEdition(utf8Name) + std::string(Text(TextKey::SNotFound)));
    return;
  }
  LineReader lines(*text);
  if (auto description = ReadDescriptionLine(lines)) SetStatus(*description);
  if (!ReadLongCodingLabels(lines)) return;
  ShowBitTexts();
  shortTextsSearched_ = false;
  Refresh();
}

// The entries and the parameters of a long-coding file. A faulty parameter is left out and the first
// fault named in the status bar; false after a format error of the entries (the status names it).
bool MainForm::ReadLongCodingLabels(LineReader& lines) {
  if (auto error = ReadXplLabels(lines, labelTexts_, parameters_)) {
    SetStatus(*error);
    return false;
  }
  if (auto fault = ParameterFaultStatus(parameters_)) SetStatus(*fault);
  return true;
}

void MainForm::ReadLabelsChosen() {
  TakePendingValue();  // the refresh after the load would show the byte's own value over it
  for (auto& row : labelTexts_) row.fill({});
  parameters_ = {};
  const bool shortCoding = shortLayout_;
  // The long layout's caption no longer names a label file whose texts are gone.
  longCaption_ = moduleCaption_;
  if (!shortCoding) caption_ = longCaption_;
  FileDialogRequest request;
  request.title = std::string(Text(shortCoding ? TextKey::SOpenSxpTitle : TextKey::SOpenXplTitle));
  request.filter = std::string(Text(shortCoding ? TextKey::SSxpFilter : TextKey::SXplFilter));
  request.initialFolder = programFolder_ / kLabelsFolderName;
  request.lastChosen = lastChosenFile_;
  const auto chosen = platform_.ChooseFile(request);
  if (!chosen) {
    Refresh();
    return;
  }
  lastChosenFile_ = *chosen;
  if (shortCoding) shortTextSearchStart_ = 0;
  const auto text = ReadLabelText(*chosen);
  if (!text) {
    platform_.ShowError(kFileIoError);
    return;
  }
  caption_ = Utf8Of(chosen->filename());
  if (!shortCoding) longCaption_ = caption_;

  LineReader lines(*text);
  if (auto description = ReadDescriptionLine(lines)) SetStatus(*description);
  if (shortCoding) {
    if (auto error = ReadSxpFile(lines, shortTexts_)) {
      SetStatus(*error);
      return;
    }
    shortTextsSearched_ = true;
  } else {
    if (!ReadLongCodingLabels(lines)) return;
    ShowBitTexts();
    shortTextsSearched_ = false;
  }
  Refresh();
}

}  // namespace tarvo
