#pragma once
// The coding log as the history of a module: its hand-overs newest first with this car's chain, and the
// lines the reference drop-down lists for them.

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "explain/change_count.h"
#include "explain/label_tables.h"
#include "handover/coding_log.h"

namespace tarvo {

struct HistoryEntry {
  std::size_t record;                 // index into LogReading::records
  std::optional<ChangeCount> changes; // original -> coding; nothing when the two cannot be compared
  bool lastHandOver = false;          // the newest record whose new coding is the coding received now
  bool chain = false;                 // leads back from the chain's start: this car's hand-overs
};

// The records of moduleKey (UTF-8, as the log holds it), newest first by their place in the file (the
// log is appended; the time field is not used to order, as a PC's clock can be wrong). With a received
// coding, the newest record whose new coding is it comes first, marked as the last hand-over, and starts
// the chain; without one, the newest record starts it. The chain goes from a record to the newest older
// one whose new coding is its original, and on from there. Hex codings compare case-insensitively.
std::vector<HistoryEntry> ModuleHistory(const LogReading& log, std::string_view moduleKey,
                                        const std::optional<std::string>& received,
                                        const LabelParameters& parameters);

// The module keys of the log, each once, in the order they first appear.
std::vector<std::string> ModuleKeys(const LogReading& log);

// What the reference drop-down lists for the history: one choice per entry, "2026-12-30 14:02  3D0F0340078002
// 3 bity, 1 parametr" and its marks in words, then one per problem of the log ("Tarvo-log.csv, radek 17: ...",
// "Tarvo-log.csv nelze cist: ..."). Made once when the view opens or the log grows.
struct ReferenceChoice {
  std::string text;                   // code page
  std::optional<std::string> coding;  // the hand-over's new coding it compares with; nothing for a problem
};
std::vector<ReferenceChoice> HistoryChoices(const LogReading& log, const std::vector<HistoryEntry>& history,
                                            std::string_view fileName = kCodingLogFileName);

}  // namespace tarvo
