// Start-up, the coding field's change handling and the switch between the long and short layouts.
#include "coding/integer_conversion.h"
#include "coding/text_rules.h"
#include "handover/command_line.h"
#include "handover/program_files.h"
#include "handover/settings_file.h"
#include "texts/texts.h"
#include "ui/main_form.h"

namespace tarvo {

namespace {

constexpr int kDefaultLeft = 200;
constexpr int kDefaultTop = 320;
constexpr std::string_view kSettingsSection = "Software";

}  // namespace

void MainForm::FormCreate(const std::vector<std::string>& args) {
  DeleteStaleStopFile(programFolder_);

  const HandOverParams params = ParseCommandLine(args);
  HandOverCoding = params.coding;
  HandOverModuleKey = params.moduleKey;
  HandOverModuleText = params.moduleText;

  // A missing or unreadable value falls back to its own default.
  auto setting = [&](std::string_view key, int fallback) {
    const auto text = ReadSetting(PathInFolder(programFolder_, kSettingsFileName), kSettingsSection, key);
    const auto value = text ? TryStrToInt(*text) : std::nullopt;
    return value ? *value : fallback;
  };
  Top = setting("Screen-y", kDefaultTop);
  Left = setting("Screen-x", kDefaultLeft);

  HandOverMode = false;
  SelectedByte = 1;
  BitEditPending = false;

  Edit2.SetText(HandOverCoding);
  Caption = std::string(Text(TextKey::SCaptionLong)) + " " + HandOverModuleText;
  ResetShortCoding();

  if (!HandOverCoding.empty()) {
    HandOverMode = true;
    OriginalCoding = HandOverCoding;
    SetStatus(std::string(Text(TextKey::SFromDiagTool)));
    Button1.SetText(std::string(Text(TextKey::STransferButton)));
    LoadExplanationFile(ExplanationFileName(params));
  } else {
    SetStatus(std::string(Text(TextKey::SStartHint)));
    Button1.SetText(std::string(Text(TextKey::SCopyButton)));
  }

  Label22.SetText(std::string(Text(TextKey::SBinaryCaption)));
  for (int k = 0; k < 8; ++k) BitExplanation[static_cast<std::size_t>(k)]->SetText(std::string(FunctionCaption(k)));
  Button2.SetText(std::string(Text(TextKey::SReadInfoButton)));
}

void MainForm::Edit1Change() {
  if (!ShortCodingMode) LongCode();
  CodingText = Edit2.Text();
  ByteCount = ByteCountOf(CodingText);
  for (EditField* field : E_Byte) field->SetText("");
  if (!IsLongCoding(CodingText)) {
    ShortCode();
    return;
  }
  ShortCodingMode = false;
  // The pass after the last whole byte shows the lone last digit of an odd-length coding.
  for (int i = 0; i <= ByteCount && i < kByteFields; ++i)
    E_Byte[static_cast<std::size_t>(i)]->SetText(Copy(CodingText, 2 * i + 1, 2));
  Label2.SetText(" " + std::to_string(CodingText.size() / 2) + std::string(Text(TextKey::SByteTooLong)));
  Label35.SetText(" Byte " + std::to_string(SelectedByte - 1));
}

namespace {

// The controls of the long layout that the short layout hides.
template <class Form>
std::vector<Control*> LongLayoutControls(Form& form) {
  std::vector<Control*> controls = {&form.Edit3, &form.Label19, &form.Label22, &form.Label26,
                                    &form.Edit1, &form.Label35};
  controls.insert(controls.end(), form.BitCaption.begin(), form.BitCaption.end());
  controls.insert(controls.end(), form.BitExplanation.begin(), form.BitExplanation.end());
  controls.insert(controls.end(), form.CB.begin(), form.CB.end());
  return controls;
}

}  // namespace

void MainForm::ShortCode() {
  Caption = std::string(Text(TextKey::SCaptionShort));
  Label36.place.left = 390;
  Label36.place.top = 32;
  Button1.place.left = 407;
  Button1.place.top = 29;
  ShortCodingMode = true;
  for (Control* control : LongLayoutControls(*this)) control->visible = false;
  Label20.visible = true;
  CiaURL2.visible = true;
  Label20.SetText(std::string(Text(TextKey::SExampleHint)));
  for (Control* row : L_SCode) row->visible = false;
  Label2.SetText(" ");
}

void MainForm::LongCode() {
  ShortCodingMode = false;
  ShortTextsActive = false;
  Label36.place.left = 17;
  Label36.place.top = 244;
  Button1.place.left = 36;
  Button1.place.top = 240;
  for (Control* control : LongLayoutControls(*this)) control->visible = true;
  Label20.visible = false;
  CiaURL2.visible = false;
  for (Control* row : L_SCode) row->visible = false;
}

// Start-up's reset of the short-coding rows. The mode stays as the coding field's change handler set
// it: a short coding from the command line stays a short coding, shown in the short layout.
void MainForm::ResetShortCoding() {
  ShortRowUsed.fill(false);
  ShortTextsActive = false;
  for (Control* row : L_SCode) row->visible = false;
  Label20.visible = false;
  CiaURL2.visible = false;
}

}  // namespace tarvo
