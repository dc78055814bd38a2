#pragma once
// A tool window's outer frame as Tarvo.ini keeps it: the stored one until the user leaves the window
// somewhere in this run, and only then stored again, so that a window never opened leaves its stored
// values as they are.

#include <optional>

#include "handover/program_settings.h"
#include "ui/controls.h"

namespace tarvo {

class KeptToolFrame {
 public:
  void Load(const std::optional<WindowFrame>& stored) {
    if (stored) frame_ = Place{stored->left, stored->top, stored->width, stored->height};
  }
  // Where the user left the window; none: it was not opened.
  void Report(const std::optional<Place>& frame) {
    if (!frame) return;
    frame_ = frame;
    reported_ = true;
  }
  // Where the window opens; none: beside the main window.
  const std::optional<Place>& Frame() const { return frame_; }
  // What is to be stored: none when the window was not opened in this run.
  std::optional<WindowFrame> ToStore() const {
    if (!reported_) return std::nullopt;
    return WindowFrame{frame_->left, frame_->top, frame_->width, frame_->height};
  }

 private:
  std::optional<Place> frame_;
  bool reported_ = false;
};

}  // namespace tarvo
