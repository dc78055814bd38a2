#pragma once
// What Tarvo keeps in Tarvo.ini, each value declared once with its section, key and default: one
// function loads them all, one saves those the program owns.

#include <filesystem>
#include <optional>
#include <string>

namespace tarvo {

// A window's outer frame in screen pixels at the scale it was drawn at (dpi).
struct WindowFrame {
  int left = 0, top = 0, width = 0, height = 0;
  int dpi = 96;
  friend bool operator==(const WindowFrame&, const WindowFrame&) = default;
};

struct ProgramSettings {
  int screenX = 200;  // the window's outer frame, left and top
  int screenY = 320;
  // The tool windows where the user left them. Loaded: none when the file holds no whole frame of a
  // positive size; a frame without a scale of its own (as stored before the scale was kept) or with
  // one that is no positive number is at 96 dpi. Saved: none leaves the stored values as they are.
  std::optional<WindowFrame> changesFrame, overviewFrame, recipeFrame;
  std::string language;  // an edition's name; empty: the default edition
};

// The values of the program folder's Tarvo.ini; a missing or unreadable value keeps its default.
ProgramSettings LoadProgramSettings(const std::filesystem::path& programFolder);

// Writes the values the program owns (the window position, the tool windows' frames given) and leaves
// every other byte of the file as it was. False when the file could not be written: it keeps what it held.
bool SaveProgramSettings(const std::filesystem::path& programFolder, const ProgramSettings& settings);

// Puts the edition that Language= names in force; without it, or with a name that is no edition, the
// default stays.
void ApplyLanguageSetting(const std::filesystem::path& programFolder);

}  // namespace tarvo
