#pragma once
// While a box of the program is open (a message box, the file dialog, the about box) no other window
// of the program takes input, so that nothing the box asks about changes behind it; and the stop request
// of the diagnostic program can close it unanswered.

#include <windows.h>

#include <vector>

namespace tarvo::win {

class ModalBoxes {
 public:
  // Keeps every shown window of the program but owner disabled while it lives (the box disables and
  // enables its owner itself, so that the owner is active again when it closes). cancelCommand is the
  // box's command that answers nothing: IDCANCEL, or IDNO for a question.
  class Scope {
   public:
    Scope(ModalBoxes& boxes, HWND owner, int cancelCommand);
    ~Scope();
    Scope(const Scope&) = delete;
    Scope& operator=(const Scope&) = delete;

   private:
    ModalBoxes& boxes_;
    int outerCancelCommand_;
    std::vector<HWND> disabled_;
  };

  bool Open() const { return cancelCommand_ != 0; }
  // Closes the open box with its cancel command (the form opens none after the stop).
  void CancelAll();

 private:
  int cancelCommand_ = 0;  // 0: no box open
};

}  // namespace tarvo::win
