#pragma once
// The main window of the Windows API bound to the form model: one child window per model control,
// drawn from the model after every user event; keys, mouse and notifications reach the model once
// each. It holds no rules of its own.

#include <windows.h>

#include <memory>
#include <optional>

#include "ui/form_view.h"
#include "ui/main_form.h"
#include "win/changes_window.h"
#include "win/control_set.h"
#include "win/modal_boxes.h"
#include "win/overview_window.h"
#include "win/recipe_window.h"
#include "win/top_level_window.h"

namespace tarvo::win {

class MainWindow : public TopLevelWindow, public FrontWindow {
 public:
  // A stop request closes the boxes of modals before the window.
  MainWindow(MainForm& form, ModalBoxes& modals);

  // Draws the form's view: the controls and the tool windows, changing what differs
  // from the view drawn last.
  void Render() override;
  // Shows the window with its outer frame at the model's place, once, brought onto the nearest monitor
  // when nobody could see it there; start-up's message boxes then stand over it.
  void ShowAtStoredPlace() override;
  // After every user event: shows the new state, and closes if the model asks for it.
  void AfterEvent();
  // The window's look at a key or a mouse press or move in one of its controls before the control gets
  // it (the key preview); true when it was used and the control must not get it.
  bool Preview(MSG& msg);

 private:
  // The children are made at the first render, in the state start-up left them: each is made once,
  // already showing what it holds, and start-up's texts need no second pass.
  void AddControls(const FormView& view);
  LRESULT HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) override;
  void Rescaled() override { controls_.Rescale(pixels_); }
  // A tool window is made when it is first opened: most sessions never open one, and start-up need not
  // pay for them.
  template <typename Window, typename View>
  void RenderToolWindow(std::unique_ptr<Window>& window, const View& view);
  bool PreviewKey(const MSG& msg);
  bool PreviewToolKey(const MSG& msg);
  void Activate(FormWindow window);
  bool PreviewMouse(const std::string& control, bool canFocus, UINT message);
  void Command(WORD code, HWND child);
  void Close();

  MainForm& form_;
  ModalBoxes& modals_;
  ControlSet controls_;
  std::unique_ptr<ChangesWindow> changes_;    // nullptr until first opened
  std::unique_ptr<OverviewWindow> overview_;  // nullptr until first opened
  std::unique_ptr<RecipeWindow> recipe_;      // nullptr until first opened
  std::optional<FormView> drawn_;
  bool controlsAdded_ = false;
  bool closePosted_ = false;
  std::optional<POINT> shownAt_;  // where the frame was put, when that was not the stored place
};

}  // namespace tarvo::win
