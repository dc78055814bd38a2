#pragma once
// A tool window's outer frame as Tarvo.ini keeps it, with the scale it was drawn at: the stored one
// until the user leaves the window somewhere in this run, and only then stored again, so that a window
// never opened leaves its stored values as they are.

#include <optional>

#include "handover/program_settings.h"
#include "ui/controls.h"

namespace tarvo {

class KeptToolFrame {
 public:
  void Load(const std::optional<WindowFrame>& stored) {
    if (stored) frame_ = ScaledFrame{{stored->left, stored->top, stored->width, stored->height}, stored->dpi};
  }
  // Where the user left the window; none: it was not opened.
  void Report(const std::optional<ScaledFrame>& frame) {
    if (!frame) return;
    frame_ = frame;
    reported_ = true;
  }
  // Where the window opens; none: beside the main window.
  const std::optional<ScaledFrame>& Frame() const { return frame_; }
  // What is to be stored: none when the window was not opened in this run.
  std::optional<WindowFrame> ToStore() const {
    if (!reported_) return std::nullopt;
    const Place& place = frame_->place;
    return WindowFrame{place.left, place.top, place.width, place.height, frame_->dpi};
  }

 private:
  std::optional<ScaledFrame> frame_;
  bool reported_ = false;
};

}  // namespace tarvo
