#pragma once
// The changes view on Windows: lists every bit that differs from the original coding, kept up to date
// while the user edits; a line or all of them can be reverted. Up and Down choose a line, Enter
// reverts the chosen one; the buttons are no default buttons.

#include <functional>
#include <optional>

#include "ui/form_view.h"
#include "ui/main_form.h"
#include "win/tool_window.h"

namespace tarvo::win {

class ChangesWindow : public ToolWindow {
 public:
  // afterEvent runs after each revert, as after any other user event of the main window.
  ChangesWindow(MainForm& form, HWND owner, std::function<void()> afterEvent);

  // Shows, hides and fills the window as the view says.
  void Render(const ChangesView& view);
  // Brings the window up with the keyboard in its list.
  void Activate();
  // Up, Down and Enter in the list go to the model; the rest to the dialog keys.
  bool DialogMessage(MSG& msg) override;

 private:
  LRESULT HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) override;
  void Layout(SIZE client) override;
  void Activated() override;
  void Revert(LRESULT line);

  MainForm& form_;
  std::function<void()> afterEvent_;
  HWND list_ = nullptr, revert_ = nullptr, revertAll_ = nullptr;
  std::optional<ChangesView> drawn_;
};

}  // namespace tarvo::win
