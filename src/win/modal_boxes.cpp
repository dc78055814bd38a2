#include "win/modal_boxes.h"

namespace tarvo::win {

namespace {

// The shown, enabled top-level windows of the program (all on this thread).
std::vector<HWND> UsableWindows() {
  std::vector<HWND> windows;
  EnumThreadWindows(
      GetCurrentThreadId(),
      [](HWND hwnd, LPARAM found) {
        if (IsWindowVisible(hwnd) && IsWindowEnabled(hwnd))
          reinterpret_cast<std::vector<HWND>*>(found)->push_back(hwnd);
        return TRUE;
      },
      reinterpret_cast<LPARAM>(&windows));
  return windows;
}

}  // namespace

ModalBoxes::Scope::Scope(ModalBoxes& boxes, HWND owner, int cancelCommand)
    : boxes_(boxes), outerCancelCommand_(boxes.cancelCommand_) {
  for (HWND hwnd : UsableWindows()) {
    if (hwnd == owner) continue;
    EnableWindow(hwnd, FALSE);
    disabled_.push_back(hwnd);
  }
  boxes_.cancelCommand_ = cancelCommand;
}

ModalBoxes::Scope::~Scope() {
  boxes_.cancelCommand_ = outerCancelCommand_;
  for (auto at = disabled_.rbegin(); at != disabled_.rend(); ++at)
    if (IsWindow(*at)) EnableWindow(*at, TRUE);
}

void ModalBoxes::CancelAll() {
  if (!Open()) return;
  // The box is the program's one window that still takes input.
  for (HWND box : UsableWindows()) PostMessageW(box, WM_COMMAND, MAKEWPARAM(cancelCommand_, BN_CLICKED), 0);
}

}  // namespace tarvo::win
