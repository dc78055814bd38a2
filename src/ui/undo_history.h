#pragma once
// Undo and redo: the coding (and its original) after each completed edit. Typing in the coding field
// is one step until something else happens.

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

namespace tarvo {

class UndoHistory {
 public:
  struct Step {
    std::string coding, original;
    friend bool operator==(const Step&, const Step&) = default;
  };

  // The state at start-up, the first step.
  void Start(Step first);
  bool Started() const { return !steps_.empty(); }
  // After an event: a step when the coding or its original changed. typing: the event typed in the
  // coding field, so a run of such events is one step.
  void Record(const Step& now, bool typing);
  // The step before (after) the current one, which becomes current; nothing at either end.
  std::optional<Step> Back();
  std::optional<Step> Forward();
  // The coding of the current step as the window shows it after going there.
  void Retake(std::string coding);

 private:
  std::vector<Step> steps_;
  std::size_t at_ = 0;
  bool lastStepTyped_ = false;
};

}  // namespace tarvo
