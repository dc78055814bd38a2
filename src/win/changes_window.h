#pragma once
// The changes view on Windows: a window owned by the main window that lists every bit that differs
// from the original coding, kept up to date while the user edits; a line or all can be reverted.

#include <windows.h>

#include <functional>
#include <string>
#include <vector>

#include "ui/main_form.h"

namespace tarvo::win {

class ChangesWindow {
 public:
  // afterEvent runs after each revert, as after any other user event of the main window.
  ChangesWindow(MainForm& form, HWND owner, std::function<void()> afterEvent);
  ~ChangesWindow();
  ChangesWindow(const ChangesWindow&) = delete;
  ChangesWindow& operator=(const ChangesWindow&) = delete;

  // Shows, hides and fills the view as the model says.
  void Render();
  // The dialog keys of the view (Tab, Enter, Escape); true when msg was one of its messages and used.
  bool DialogMessage(MSG& msg);

 private:
  static LRESULT CALLBACK Proc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);
  LRESULT Handle(UINT message, WPARAM wParam, LPARAM lParam);
  void RevertSelected();

  MainForm& form_;
  std::function<void()> afterEvent_;
  HWND hwnd_ = nullptr;
  HWND list_ = nullptr, revert_ = nullptr, revertAll_ = nullptr;
  std::vector<std::string> shownLines_;
  bool filled_ = false;
  bool placed_ = false;
};

}  // namespace tarvo::win
