#pragma once
// The changes view on Windows: the coding compared with a reference of the user's choice (the original,
// an earlier hand-over from the coding log, or a coding typed or pasted into the reference field), one
// line per difference, kept up to date while the user edits. Lines are chosen with the mouse (Ctrl and
// Shift as in any list) or the keyboard, and the chosen ones or all are taken over (reverted against the
// original), or the changes against the original saved as a recipe. Up, Down, Space, Ctrl+A and Enter in
// the list and Ctrl+V outside the field go to the model; the buttons are no default buttons.

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "ui/form_view.h"
#include "ui/main_form.h"
#include "win/accessible_text.h"
#include "win/tool_window.h"

namespace tarvo::win {

class ChangesWindow : public ToolWindow {
 public:
  // afterEvent runs after each user event here, as after any other user event of the main window.
  ChangesWindow(MainForm& form, HWND owner, std::function<void()> afterEvent);

  // Shows, hides and fills the window as the view says.
  void Render(const ChangesView& view);
  // Brings the window up with the keyboard in its list.
  void Activate();
  // The list's keys and Ctrl+V go to the model; the rest to the dialog keys.
  bool DialogMessage(MSG& msg) override;

 private:
  LRESULT HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) override;
  void Layout(SIZE client) override;
  void Activated() override;
  void RenderReferences(const ChangesView& view);
  // Puts the next part of the reference list into the drop-down list; false when all of it is there.
  bool FillReferences();
  void FillAllReferences();
  void FillBeforeListKey(const MSG& msg);
  void RenderLines(const ChangesView& view);
  void RenderButtons(const ChangesView& view);
  bool ModelKey(const MSG& msg);
  void Command(WORD id, WORD code);
  void ListSelectionChanged();
  // Runs a user event of the model, then afterEvent.
  template <typename Event>
  void Run(Event&& event);

  MainForm& form_;
  std::function<void()> afterEvent_;
  HWND referencesCaption_ = nullptr, references_ = nullptr, fieldCaption_ = nullptr, field_ = nullptr,
       list_ = nullptr;
  std::vector<HWND> buttons_;  // take over (revert), take over all (revert all), save as a recipe
  std::shared_ptr<AccessibleText> fieldText_, listText_;  // what a screen reader reads of them
  std::optional<ChangesView> drawn_;
  std::shared_ptr<const std::vector<ListLineView>> referencesList_;  // being put into the drop-down list
  std::size_t referencesFilled_ = 0;                                 // its items there so far
  int widestReference_ = 0;                                          // the widest of them, in pixels
  std::shared_ptr<AccessibleText> referencesText_;                   // says while the list still fills
  bool filling_ = false;  // the program's own text and selections are no user's
};

}  // namespace tarvo::win
