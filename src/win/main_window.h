#pragma once
// The main window of the Windows API bound to the form model: one child window per model control,
// drawn from the model after every user event; keys, mouse and notifications reach the model once
// each. It holds no rules of its own.

#include <windows.h>

#include <functional>
#include <memory>
#include <string>

#include "ui/main_form.h"
#include "win/changes_window.h"
#include "win/overview_window.h"
#include "win/control_set.h"

namespace tarvo::win {

class MainWindow {
 public:
  // modalsShown counts the message boxes and dialogs shown so far.
  MainWindow(MainForm& form, std::function<int()> modalsShown);
  ~MainWindow();
  MainWindow(const MainWindow&) = delete;
  MainWindow& operator=(const MainWindow&) = delete;

  HWND Handle() const { return hwnd_; }
  // Copies the whole model onto the windows.
  void Render();
  // Shows the window with its outer frame at the model's place, once; start-up's message boxes then
  // stand over it.
  void ShowAtStoredPlace();
  // After every user event: shows the new state, and closes if the model asks for it.
  void AfterEvent();
  // The window's look at a key or a mouse press or move in one of its controls before the control gets
  // it (the key preview); true when it was used and the control must not get it.
  bool Preview(MSG& msg);

 private:
  static LRESULT CALLBACK Proc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);
  LRESULT Handle(UINT message, WPARAM wParam, LPARAM lParam);
  bool PreviewKey(const MSG& msg);
  bool PreviewMouse(Control& control, UINT message);
  void Command(WORD code, HWND child);
  void Close();

  MainForm& form_;
  std::function<int()> modalsShown_;
  HWND hwnd_ = nullptr;
  ControlSet controls_;
  std::unique_ptr<ChangesWindow> changes_;
  std::unique_ptr<OverviewWindow> overview_;
  std::string shownCaption_;
  bool closePosted_ = false;
};

}  // namespace tarvo::win
