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

void MainForm::LoadExplanationFile(const std::string& utf8Name) {
  for (auto& row : ExplanationTable) row.fill({});
  Parameters = {};
  if (utf8Name.empty()) {
    EditChange();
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
  if (!ReadParameterLabels(lines)) return;
  ShowTableRow();
  ShortTextsActive = false;
  EditChange();
}

// The entries and the parameters of a long-coding file. A faulty parameter is left out and the first
// fault named in the status bar; false after a format error of the entries (the status names it).
bool MainForm::ReadParameterLabels(LineReader& lines) {
  if (auto error = ReadXplLabels(lines, ExplanationTable, Parameters)) {
    SetStatus(*error);
    return false;
  }
  if (auto fault = ParameterFaultStatus(Parameters)) SetStatus(*fault);
  return true;
}

void MainForm::Button2Click() {
  TakePendingValue();  // the refresh after the load would show the byte's own value over it
  for (auto& row : ExplanationTable) row.fill({});
  Parameters = {};
  const bool shortCoding = ShortCodingMode;
  FileDialogRequest request;
  request.title = std::string(Text(shortCoding ? TextKey::SOpenSxpTitle : TextKey::SOpenXplTitle));
  request.filter = std::string(Text(shortCoding ? TextKey::SSxpFilter : TextKey::SXplFilter));
  request.initialFolder = programFolder_ / kLabelsFolderName;
  request.lastChosen = lastChosenFile_;
  const auto chosen = platform_.ChooseFile(request);
  if (!chosen) {
    EditChange();
    return;
  }
  lastChosenFile_ = *chosen;
  if (shortCoding) ShortTextSearchStart = 0;
  const auto text = ReadLabelText(*chosen);
  if (!text) {
    platform_.ShowError(kFileIoError);
    return;
  }
  Caption = Utf8Of(chosen->filename());

  LineReader lines(*text);
  if (auto description = ReadDescriptionLine(lines)) SetStatus(*description);
  if (shortCoding) {
    if (auto error = ReadSxpFile(lines, ShortCodingTexts)) {
      SetStatus(*error);
      return;
    }
    ShortTextsActive = true;
  } else {
    if (!ReadParameterLabels(lines)) return;
    ShowTableRow();
    ShortTextsActive = false;
  }
  EditChange();
}

}  // namespace tarvo
