/*
 * Moves values between the settings file and ProgramSettings. The table kWindowPosition drives
 * both loading and saving, so a number added there is handled in both directions, while the
 * language is loaded on its own and never handed to WriteSettings.
 */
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
constexpr std::string_view kLanguageKey = "Language";  // read only: the user sets it

}  // namespace

ProgramSettings LoadProgramSettings(const std::filesystem::path& programFolder) {
  const std::filesystem::path file = PathInFolder(programFolder, kSettingsFileName);
  ProgramSettings settings;
  // Each number stands alone: if Screen-x is no integer it stays 200, and Screen-y is still read.
  for (const NumberSetting& setting : kWindowPosition)
    if (const auto text = ReadSetting(file, kSection, setting.key))
      if (const auto value = TryStrToInt(*text)) settings.*setting.value = *value;
  // An empty value gives an empty string, which ApplyLanguageSetting treats like a missing key.
  if (const auto language = ReadSetting(file, kSection, kLanguageKey)) settings.language = *language;
  return settings;
}

bool SaveProgramSettings(const std::filesystem::path& programFolder, const ProgramSettings& settings) {
  std::vector<std::pair<std::string, std::string>> values;
  for (const NumberSetting& setting : kWindowPosition)
    values.emplace_back(setting.key, std::to_string(settings.*setting.value));
  return WriteSettings(PathInFolder(programFolder, kSettingsFileName), kSection, values);
}

void ApplyLanguageSetting(const std::filesystem::path& programFolder) {
  const ProgramSettings settings = LoadProgramSettings(programFolder);
  if (!settings.language.empty()) SelectEdition(settings.language);
}

}  // namespace tarvo
