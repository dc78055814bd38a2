#include "ui/tool_placement.h"

#include <algorithm>
#include <vector>

namespace tarvo {

namespace {

int Right(const Place& p) {
  return p.left + p.width;
}
int Bottom(const Place& p) {
  return p.top + p.height;
}

int Overlap(const Place& a, const Place& b) {
  const int width = std::min(Right(a), Right(b)) - std::max(a.left, b.left);
  const int height = std::min(Bottom(a), Bottom(b)) - std::max(a.top, b.top);
  return width > 0 && height > 0 ? width * height : 0;
}

bool Inside(const Place& p, const Place& area) {
  return p.left >= area.left && p.top >= area.top && Right(p) <= Right(area) && Bottom(p) <= Bottom(area);
}

// Moved just far enough to lie in the area; one larger than the area keeps its top left corner there.
Place MovedInto(Place p, const Place& area) {
  p.left = std::max(area.left, std::min(p.left, Right(area) - p.width));
  p.top = std::max(area.top, std::min(p.top, Bottom(area) - p.height));
  return p;
}

}  // namespace

Place ToolWindowPlace(const Place& mainFrame, const Place& workArea, int toolWidth, int toolHeight,
                      std::span<const Place> otherTools) {
  std::vector<Place> taken{mainFrame};
  taken.insert(taken.end(), otherTools.begin(), otherTools.end());
  std::vector<Place> candidates;
  for (const Place& beside : taken) {
    candidates.push_back({beside.left, Bottom(beside), toolWidth, toolHeight});
    candidates.push_back({Right(beside), beside.top, toolWidth, toolHeight});
    candidates.push_back({beside.left, beside.top - toolHeight, toolWidth, toolHeight});
    candidates.push_back({beside.left - toolWidth, beside.top, toolWidth, toolHeight});
  }
  // Slid along the screen's edge, a place beside a window may still cover nothing.
  for (Place& candidate : candidates) candidate = MovedInto(candidate, workArea);
  for (const Place& candidate : candidates) {
    const bool coversNothing = std::none_of(
        taken.begin(), taken.end(), [&](const Place& window) { return Overlap(candidate, window) > 0; });
    if (coversNothing && Inside(candidate, workArea)) return candidate;
  }
  return *std::min_element(candidates.begin(), candidates.end(), [&](const Place& a, const Place& b) {
    return Overlap(a, mainFrame) < Overlap(b, mainFrame);
  });
}

Place VisibleWindowPlace(const Place& frame, const Place& workArea) {
  // Enough of the title bar to take it by the mouse: its top 20 pixels, 40 of them wide.
  constexpr int kGripWidth = 40, kGripHeight = 20;
  const Place titleBar{frame.left, frame.top, frame.width, std::min(frame.height, kGripHeight)};
  const int widthSeen = std::min(Right(titleBar), Right(workArea)) - std::max(titleBar.left, workArea.left);
  const bool reachable = frame.top >= workArea.top && Bottom(titleBar) <= Bottom(workArea) &&
                         widthSeen >= std::min(kGripWidth, frame.width);
  return reachable ? frame : MovedInto(frame, workArea);
}

}  // namespace tarvo
