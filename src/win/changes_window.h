#pragma once
// The changes view on Windows: lists every bit that differs from the original coding, kept up to date
// while the user edits; a line or all of them can be reverted.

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

 private:
  LRESULT HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) override;
  void Layout(SIZE client) override;
  void RevertSelected();

  MainForm& form_;
  std::function<void()> afterEvent_;
  HWND list_ = nullptr, revert_ = nullptr, revertAll_ = nullptr;
  std::optional<ChangesView> drawn_;
};

}  // namespace tarvo::win
