#include "handover/program_settings.h"

#include <array>

#include "coding/integer_conversion.h"
#include "handover/program_files.h"
#include "handover/settings_file.h"
#include "texts/texts.h"

namespace tarvo {

namespace {

constexpr std::string_view kSection = "Software";

struct NumberSetting {
  std::string_view key;
  // A pointer to member, so that one loop can reach a different field for each row.
  int ProgramSettings::*value;
};
// The window position: read at start-up, written when the window closes. Defaults: ProgramSettings.
constexpr std::array<NumberSetting, 2> kWindowPosition{{{"Screen-x", &ProgramSettings::screenX},
                                                        {"Screen-y", &ProgramSettings::screenY}}};
// The tool windows' outer frames: each key is the window's name and the value's, as "Changes-width".
struct FrameSetting {
  std::string_view window;
  std::optional<WindowFrame> ProgramSettings::*frame;
};
constexpr std::array<FrameSetting, 3> kToolWindowFrames{{{"Changes", &ProgramSettings::changesFrame},
                                                         {"Overview", &ProgramSettings::overviewFrame},
                                                         {"Recipe", &ProgramSettings::recipeFrame}}};
struct FrameValue {
  std::string_view name;
  int WindowFrame::*value;
};
constexpr std::array<FrameValue, 4> kFrameValues{{{"x", &WindowFrame::left},
                                                  {"y", &WindowFrame::top},
                                                  {"width", &WindowFrame::width},
                                                  {"height", &WindowFrame::height}}};
// The scale the frame was drawn at, as "Changes-dpi".
constexpr std::string_view kFrameDpi = "dpi";
constexpr std::string_view kLanguageKey = "Language";  // read only: the user sets it

std::string FrameKey(const FrameSetting& setting, std::string_view value) {
  return std::string(setting.window) + "-" + std::string(value);
}

std::optional<WindowFrame> ReadFrame(const std::filesystem::path& file, const FrameSetting& setting) {
  WindowFrame frame;
  for (const FrameValue& value : kFrameValues) {
    const auto text = ReadSetting(file, kSection, FrameKey(setting, value.name));
    const auto number = text ? TryStrToInt(*text) : std::nullopt;
    if (!number) return std::nullopt;
    frame.*value.value = *number;
  }
  if (frame.width <= 0 || frame.height <= 0) return std::nullopt;
  const auto dpiText = ReadSetting(file, kSection, FrameKey(setting, kFrameDpi));
  if (const auto dpi = dpiText ? TryStrToInt(*dpiText) : std::nullopt; dpi && *dpi > 0) frame.dpi = *dpi;
  return frame;
}

}  // namespace

ProgramSettings LoadProgramSettings(const std::filesystem::path& programFolder) {
  const std::filesystem::path file = PathInFolder(programFolder, kSettingsFileName);
  ProgramSettings settings;
  for (const NumberSetting& setting : kWindowPosition)
    if (const auto text = ReadSetting(file, kSection, setting.key))
      if (const auto value = TryStrToInt(*text)) settings.*setting.value = *value;
  for (const FrameSetting& setting : kToolWindowFrames) settings.*setting.frame = ReadFrame(file, setting);
  if (const auto language = ReadSetting(file, kSection, kLanguageKey)) settings.language = *language;
  return settings;
}

bool SaveProgramSettings(const std::filesystem::path& programFolder, const ProgramSettings& settings) {
  std::vector<std::pair<std::string, std::string>> values;
  for (const NumberSetting& setting : kWindowPosition)
    values.emplace_back(setting.key, std::to_string(settings.*setting.value));
  for (const FrameSetting& setting : kToolWindowFrames)
    if (const auto& frame = settings.*setting.frame) {
      for (const FrameValue& value : kFrameValues)
        values.emplace_back(FrameKey(setting, value.name), std::to_string((*frame).*value.value));
      values.emplace_back(FrameKey(setting, kFrameDpi), std::to_string(frame->dpi));
    }
  return WriteSettings(PathInFolder(programFolder, kSettingsFileName), kSection, values);
}

void ApplyLanguageSetting(const std::filesystem::path& programFolder) {
  const ProgramSettings settings = LoadProgramSettings(programFolder);
  if (!settings.language.empty()) SelectEdition(settings.language);
}

}  // namespace tarvo
