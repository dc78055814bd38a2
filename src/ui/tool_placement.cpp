#include "ui/tool_placement.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <tuple>

#include "ui/main_form.h"

namespace tarvo {

namespace {

// A place's numbers may come from Tarvo.ini as edited by hand: sums of any of them are taken in wide
// arithmetic, and an edge beyond what an int holds stays at its end.
int Saturated(std::int64_t value) {
  return static_cast<int>(std::clamp<std::int64_t>(value, std::numeric_limits<int>::min(),
                                                   std::numeric_limits<int>::max()));
}
int Right(const Place& p) {
  return Saturated(std::int64_t{p.left} + p.width);
}
int Bottom(const Place& p) {
  return Saturated(std::int64_t{p.top} + p.height);
}

std::int64_t Overlap(const Place& a, const Place& b) {
  const std::int64_t width = std::int64_t{std::min(Right(a), Right(b))} - std::max(a.left, b.left);
  const std::int64_t height = std::int64_t{std::min(Bottom(a), Bottom(b))} - std::max(a.top, b.top);
  return width > 0 && height > 0 ? width * height : 0;
}

std::int64_t OverlapWithAny(const Place& p, const std::vector<Place>& windows) {
  std::int64_t covered = 0;
  for (const Place& window : windows) covered += Overlap(p, window);
  return covered;
}

bool Inside(const Place& p, const Place& area) {
  return p.left >= area.left && p.top >= area.top && Right(p) <= Right(area) && Bottom(p) <= Bottom(area);
}

// The value within low … high; low where the range is empty.
int Clamp(int value, int low, int high) {
  return std::max(low, std::min(value, high));
}

// Moved just far enough to lie in the area; one larger than the area keeps its top left corner there.
Place MovedInto(Place p, const Place& area) {
  p.left = Clamp(p.left, area.left, Saturated(std::int64_t{Right(area)} - p.width));
  p.top = Clamp(p.top, area.top, Saturated(std::int64_t{Bottom(area)} - p.height));
  return p;
}

// The parts of the area that none of the windows covers, each as large as it can be: a part that lies
// inside another is left out.
std::vector<Place> FreeParts(const Place& area, const std::vector<Place>& taken) {
  std::vector<Place> parts{area};
  for (const Place& window : taken) {
    std::vector<Place> split;
    for (const Place& part : parts) {
      if (Overlap(part, window) == 0) {
        split.push_back(part);
        continue;
      }
      if (window.left > part.left)
        split.push_back({part.left, part.top, window.left - part.left, part.height});
      if (Right(window) < Right(part))
        split.push_back({Right(window), part.top, Right(part) - Right(window), part.height});
      if (window.top > part.top) split.push_back({part.left, part.top, part.width, window.top - part.top});
      if (Bottom(window) < Bottom(part))
        split.push_back({part.left, Bottom(window), part.width, Bottom(part) - Bottom(window)});
    }
    parts.clear();
    for (std::size_t i = 0; i < split.size(); ++i) {
      bool within = false;
      for (std::size_t j = 0; j < split.size() && !within; ++j)
        within = j != i && Inside(split[i], split[j]) && (split[i] != split[j] || j < i);
      if (!within) parts.push_back(split[i]);
    }
  }
  return parts;
}

// At its preferred size beside one of the windows taken, slid along the screen's edge where needed.
std::optional<Place> BesideAtPreferredSize(const ToolWindowSurroundings& around,
                                           const std::vector<Place>& taken) {
  const auto [width, height] = around.preferred;
  for (const Place& beside : taken) {
    const Place sides[] = {{beside.left, Bottom(beside), width, height},
                           {Right(beside), beside.top, width, height},
                           {beside.left, beside.top - height, width, height},
                           {beside.left - width, beside.top, width, height}};
    for (const Place& side : sides) {
      const Place candidate = MovedInto(side, around.workArea);
      if (Inside(candidate, around.workArea) && OverlapWithAny(candidate, taken) == 0) return candidate;
    }
  }
  return std::nullopt;
}

// As large as the largest free part of the screen allows, no larger than preferred and no smaller than
// the minimum; in that part as near the main window's top left corner as it goes.
std::optional<Place> ShrunkIntoFreePart(const ToolWindowSurroundings& around,
                                        const std::vector<Place>& taken) {
  std::optional<Place> best;
  for (const Place& part : FreeParts(around.workArea, taken)) {
    const int width = std::min(around.preferred.width, part.width);
    const int height = std::min(around.preferred.height, part.height);
    if (width < around.minimum.width || height < around.minimum.height) continue;
    if (best && width * height <= best->width * best->height) continue;
    best = Place{Clamp(around.mainFrame.left, part.left, Right(part) - width),
                 Clamp(around.mainFrame.top, part.top, Bottom(part) - height), width, height};
  }
  return best;
}

// At its minimum size (as far as the screen holds it) where it covers least of the controls to keep
// clear, then of the main window, then of the other tool windows. The best place has each edge on an
// edge of the screen or beside an edge of one of these, so those are the places tried.
Place LeastCovering(const ToolWindowSurroundings& around) {
  const Place& work = around.workArea;
  const int width = std::min(around.minimum.width, work.width);
  const int height = std::min(around.minimum.height, work.height);
  std::vector<Place> edges{around.mainFrame};
  edges.insert(edges.end(), around.keepClear.begin(), around.keepClear.end());
  edges.insert(edges.end(), around.otherTools.begin(), around.otherTools.end());
  std::vector<int> lefts{work.left, Right(work) - width}, tops{work.top, Bottom(work) - height};
  for (const Place& p : edges) {
    lefts.insert(lefts.end(), {Right(p), p.left - width});
    tops.insert(tops.end(), {Bottom(p), p.top - height});
  }
  std::optional<Place> best;
  std::tuple<std::int64_t, std::int64_t, std::int64_t> bestCover;
  for (const int left : lefts)
    for (const int top : tops) {
      const Place candidate = MovedInto({left, top, width, height}, work);
      const std::tuple cover{OverlapWithAny(candidate, around.keepClear),
                             Overlap(candidate, around.mainFrame),
                             OverlapWithAny(candidate, around.otherTools)};
      if (!best || cover < bestCover) {
        best = candidate;
        bestCover = cover;
      }
    }
  return *best;
}

// Where even the minimum size covers a control to keep clear, smaller still, down to half the minimum,
// in the largest part of the screen that none of them lies in; in that part at the corner that covers
// least of the main window, then of the other tool windows.
std::optional<Place> ShrunkBesideKeptControls(const ToolWindowSurroundings& around) {
  const Size smallest = SmallestToolWindow(around.minimum);
  std::optional<Place> best;
  std::tuple<std::int64_t, std::int64_t, std::int64_t> bestRank;
  for (const Place& part : FreeParts(around.workArea, around.keepClear)) {
    const int width = std::min(around.minimum.width, part.width);
    const int height = std::min(around.minimum.height, part.height);
    if (width < smallest.width || height < smallest.height) continue;
    for (const int left : {part.left, Right(part) - width})
      for (const int top : {part.top, Bottom(part) - height}) {
        const Place candidate{left, top, width, height};
        const std::tuple rank{-std::int64_t{width} * height, Overlap(candidate, around.mainFrame),
                              OverlapWithAny(candidate, around.otherTools)};
        if (!best || rank < bestRank) {
          best = candidate;
          bestRank = rank;
        }
      }
  }
  return best;
}

}  // namespace

Place ToolWindowPlace(const ToolWindowSurroundings& around) {
  std::vector<Place> taken{around.mainFrame};
  taken.insert(taken.end(), around.otherTools.begin(), around.otherTools.end());
  if (const auto beside = BesideAtPreferredSize(around, taken)) return *beside;
  if (const auto shrunk = ShrunkIntoFreePart(around, taken)) return *shrunk;
  const Place least = LeastCovering(around);
  if (OverlapWithAny(least, around.keepClear) == 0) return least;
  if (const auto beside = ShrunkBesideKeptControls(around)) return *beside;
  return least;
}

std::vector<Place> ToolWindowKeepClear(const FormView& view) {
  using namespace control_ids;
  std::vector<std::string> ids{std::string(kCodingField), std::string(kHandOverButton)};
  for (int i = 0; i < MainForm::kByteFields; ++i) ids.push_back(Numbered(kByteField, i));
  std::vector<Place> places;
  for (const std::string& id : ids)
    if (const ControlView* control = view.Find(id)) places.push_back(control->place);
  return places;
}

Place VisibleWindowPlace(const Place& frame, const Place& workArea) {
  // Enough of the title bar to take it by the mouse: its top 20 pixels, 40 of them wide.
  constexpr int kGripWidth = 40, kGripHeight = 20;
  const Place titleBar{frame.left, frame.top, frame.width, std::min(frame.height, kGripHeight)};
  const std::int64_t widthSeen =
      std::int64_t{std::min(Right(titleBar), Right(workArea))} - std::max(titleBar.left, workArea.left);
  const bool reachable = frame.top >= workArea.top && Bottom(titleBar) <= Bottom(workArea) &&
                         widthSeen >= std::min(kGripWidth, frame.width);
  return reachable ? frame : MovedInto(frame, workArea);
}

Place ReopenedToolWindowPlace(const ScaledFrame& stored, int dpi, const Place& workArea,
                              const ToolWindowSurroundings& around) {
  // At most the screen's length, whatever the stored one.
  const auto scaled = [&](int length, int screen) {
    return static_cast<int>(std::min<std::int64_t>((std::int64_t{length} * dpi + stored.dpi / 2) / stored.dpi, screen));
  };
  const Size smallest = SmallestToolWindow(around.minimum);
  Place sized = stored.place;
  sized.width = std::max(smallest.width, scaled(stored.place.width, workArea.width));
  sized.height = std::max(smallest.height, scaled(stored.place.height, workArea.height));
  const Place place = VisibleWindowPlace(sized, workArea);
  return OverlapWithAny(place, around.keepClear) == 0 ? place : ToolWindowPlace(around);
}

}  // namespace tarvo
