#pragma once
// The recipe preview on Windows: the recipe's name and note, one line per step with what it will do
// (a refused step, or a fault of the file, in red), and the button that applies it. It follows the
// coding as the user edits; Enter applies, Escape closes it and changes nothing.

#include <windows.h>

#include <functional>
#include <memory>
#include <optional>

#include "ui/form_view.h"
#include "ui/main_form.h"
#include "win/accessible_text.h"
#include "win/tool_window.h"

namespace tarvo::win {

class RecipeWindow : public ToolWindow {
 public:
  // afterEvent runs after each action, as after any other user event of the main window.
  RecipeWindow(MainForm& form, HWND owner, std::function<void()> afterEvent);

  // Shows, hides and fills the window as the view says.
  void Render(const RecipeView& view);
  // Brings the window up with the keyboard in its list of steps.
  void Activate();

 private:
  LRESULT HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) override;
  void Layout(SIZE client) override;
  void Activated() override;
  // The height a text of the window takes at this width, wrapped at its blanks; none when it is empty.
  int WrappedHeight(HWND label, int width) const;
  // The one column as wide as the list, or as its longest line, which then scrolls sideways.
  void FitColumn();

  MainForm& form_;
  std::function<void()> afterEvent_;
  HWND name_ = nullptr, note_ = nullptr, list_ = nullptr, apply_ = nullptr;
  std::shared_ptr<AccessibleText> listText_;  // what a screen reader reads of the list and its lines
  std::optional<RecipeView> drawn_;
};

}  // namespace tarvo::win
