#pragma once
// The view's lines in a list-view control of one column and no header (the overview, the recipe
// preview): filled from the lines, each read to a screen reader as the view words it, a marked line
// drawn in red (under high contrast, in the highlight colour).

#include <windows.h>
// commctrl.h needs windows.h first.
#include <commctrl.h>

#include <optional>
#include <span>
#include <vector>

#include "ui/form_view.h"
#include "win/accessible_text.h"

namespace tarvo::win {

// Puts the lines into the list, one item each, and their words into what a screen reader reads of it.
void FillLineList(HWND list, const std::vector<ListLineView>& lines, AccessibleText& read);
// The list's custom drawing of the lines drawn: the answer to its NM_CUSTOMDRAW.
LRESULT DrawLineOfList(NMLVCUSTOMDRAW& draw, std::span<const ListLineView> lines);
// The lines of the view drawn last; none before the first.
template <typename View>
std::span<const ListLineView> DrawnLines(const std::optional<View>& drawn) {
  return drawn ? std::span<const ListLineView>(drawn->lines) : std::span<const ListLineView>();
}

}  // namespace tarvo::win
