#pragma once
// The marks of what differs from the original coding: the count on the changes button, a bar under
// each changed byte's field and beside each changed bit of the shown byte.

#include <array>
#include <cstdint>
#include <optional>
#include <string>

#include "explain/coding_report.h"

namespace tarvo {

inline constexpr int kMarkedByteFields = 25;

struct ChangeMarkState {
  std::optional<std::size_t> count;  // nothing: the codings cannot be compared
  std::array<bool, kMarkedByteFields> bytes{};
  std::array<bool, 8> bits{};  // of the shown byte
};

class ChangeMarks {
 public:
  // What the marks depend on; most events change none of it.
  struct Inputs {
    std::string coding, original;
    std::uint8_t selectedByte;
    bool shortMode, boxesShown;
    friend bool operator==(const Inputs&, const Inputs&) = default;
  };
  // True when the inputs differ from those of the last call: only then are the marks worked out.
  bool NeedsUpdate(const Inputs& now);

  // The marks of a comparison; shownByte is counted from 0.
  static ChangeMarkState Of(const std::optional<CodingDiff>& diff, int shownByte);

 private:
  std::optional<Inputs> shownFor_;
};

}  // namespace tarvo
