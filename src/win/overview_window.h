#pragma once
// The overview on Windows: every described bit with its state and text, a search field that filters
// them, Enter or a double click to go to a bit in the main window, a check box per line that toggles
// the bit there. It follows the coding as the user edits; a line that differs from the original is red.

#include <windows.h>
// commctrl.h needs windows.h first.
#include <commctrl.h>

#include <functional>
#include <memory>
#include <optional>

#include "ui/form_view.h"
#include "ui/main_form.h"
#include "win/accessible_text.h"
#include "win/tool_window.h"

namespace tarvo::win {

class OverviewWindow : public ToolWindow {
 public:
  // afterEvent runs after each action, as after any other user event of the main window.
  OverviewWindow(MainForm& form, HWND owner, std::function<void()> afterEvent);

  // Shows, hides and fills the window as the view says.
  void Render(const OverviewView& view);
  // Brings the window up with the keyboard in its search field, its text selected.
  void Activate();
  bool DialogMessage(MSG& msg) override;

 private:
  void Activated() override;
  LRESULT HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) override;
  void Layout(SIZE client) override;
  int CurrentRow() const;
  void ChooseCurrent();

  MainForm& form_;
  std::function<void()> afterEvent_;
  HWND search_ = nullptr, list_ = nullptr;
  std::shared_ptr<AccessibleText> listText_;  // what a screen reader reads of the list and its lines
  std::optional<OverviewView> drawn_;
  bool filling_ = false;  // the program's own check marks are no user's toggle
};

}  // namespace tarvo::win
