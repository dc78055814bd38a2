/*
 * Keeps the steps in one vector with at_ as the cursor: recording cuts off what lies after it, and
 * going back or forward only moves it. Start must run first, since Record and Retake use the step
 * at the cursor.
 */
#include "ui/undo_history.h"

#include <utility>

namespace tarvo {

void UndoHistory::Start(Step first) {
  steps_ = {std::move(first)};
  at_ = 0;
  lastStepTyped_ = false;
}

void UndoHistory::Record(const Step& now, bool typing) {
  if (now == steps_[at_]) {
    if (!typing) lastStepTyped_ = false;  // any other event ends a run of typing
    return;
  }
  // Typing "a" and then "ab" after Start pushes step 1 and then overwrites it, so one Back returns
  // to step 0.
  const bool continuesTyping = typing && lastStepTyped_ && at_ > 0;
  steps_.resize(at_ + 1);
  if (continuesTyping) {
    steps_[at_] = now;
  } else {
    steps_.push_back(now);
    ++at_;
  }
  lastStepTyped_ = typing;
}

std::optional<UndoHistory::Step> UndoHistory::Back() {
  if (at_ == 0) return std::nullopt;
  --at_;
  lastStepTyped_ = false;
  return steps_[at_];
}

std::optional<UndoHistory::Step> UndoHistory::Forward() {
  if (at_ + 1 >= steps_.size()) return std::nullopt;
  ++at_;
  lastStepTyped_ = false;
  return steps_[at_];
}

void UndoHistory::Retake(std::string coding) {
  steps_[at_].coding = std::move(coding);
}

}  // namespace tarvo
