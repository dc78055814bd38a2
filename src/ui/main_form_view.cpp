// What the window shows, as one value made from the form.
#include "ui/main_form.h"

namespace tarvo {

FormView MainForm::View() const {
  FormView view;
  view.caption = caption_;
  view.frame = {left_, top_, kClientWidth, kClientHeight};
  for (const auto& control : controls_) {
    view.controls.push_back(ViewOf(*control));
    view.controls.back().focused = control.get() == focus_;
  }
  NameControls(view);
  view.focusByKeyboard = focusByKeyboard_;
  view.statusMessages = statusMessages_;
  view.selectedByte = selectedByte_;
  view.changes = MakeChangesView();
  view.overview = MakeOverviewView();
  view.recipe = MakeRecipeView();
  view.activeWindow = activeWindow_;
  return view;
}

// Row i of lines is worded from targets[i]; the two must keep the same order and length.
OverviewView MainForm::MakeOverviewView() const {
  OverviewView view;
  view.open = overviewOpen_;
  view.frame = overviewFrame_.Frame();
  view.query = overview_.Query();
  view.targets = Overview::Lines(coding_, original_, labelTexts_, shortTexts_, overview_.Query(), parameters_);
  for (const OverviewLine& line : view.targets)
    view.lines.push_back({Overview::Text(line), line.set, line.changed, Overview::AccessibleText(line)});
  // The stored line can lie past the end once the coding or labels change, so it is cut to the
  // last row, or 0 without rows.
  view.current = overview_.Current(view.lines.size());
  view.toggles = overviewToggles_;
  return view;
}

// Builds the lines again from the inputs the view uses, so a row means the line shown there only
// while coding, labels and query are unchanged. A row past the end gives nothing.
std::optional<OverviewLine> MainForm::OverviewLineAt(std::size_t row) const {
  const std::vector<OverviewLine> lines =
      Overview::Lines(coding_, original_, labelTexts_, shortTexts_, overview_.Query(), parameters_);
  if (row >= lines.size()) return std::nullopt;
  return lines[row];
}

}  // namespace tarvo
