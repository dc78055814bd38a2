#pragma once
// What the window shows, as one value: every control with its kind, place (at 96 dpi), text, colours,
// font and state, and the two tool windows with their lines. One function makes it from the form;
// both front ends draw by comparing the view they drew last with the new one, and tests compare views.

#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "ui/controls.h"
#include "ui/overview.h"

namespace tarvo {

// The windows that take the keyboard: the main window and its tool windows.
enum class FormWindow { Main, Changes, Overview, Recipe };

struct ControlView {
  std::string id;
  ControlKind kind = ControlKind::Label;
  Place place;
  std::string text;  // code page
  std::string tooltip;  // code page; buttons: their name and keys, "Zmeny (Ctrl+D, Alt+Z)"
  // What a screen reader reads (code page): "Bit 5: Parking aid", "Byte 3" with "40, zmeneno".
  std::string accessibleName, accessibleDescription;
  FontSpec font;
  Rgb color;
  std::optional<Rgb> background;
  std::optional<Rgb> highlight;  // links: the colour under the mouse
  Align align = Align::Left;
  bool wordWrap = false;
  bool visible = true, enabled = true, checked = false, focused = false;
  bool canFocus = false;  // edit fields, buttons, boxes and lists take the focus
  // Edit fields: the whole text is selected when the field gets the focus by the keyboard, and now.
  bool selectAllOnKeyboardEntry = false, selectAllNow = false;
  std::vector<std::string> items;  // drop-down lists
  int selected = -1;
  friend bool operator==(const ControlView&, const ControlView&) = default;
};

ControlView ViewOf(const Control& control);

// The name a caption gives the control it stands for, as a screen reader reads it: without the mark of its Alt
// letter, the colon after it and the blanks around it ("&Reference:" reads "Reference").
std::string CaptionedControlName(std::string_view caption);

// One line of a tool window's list.
struct ListLineView {
  std::string text;
  bool checked = false;  // overview lines carry a check box
  bool marked = false;   // drawn in red: differs from the original
  std::string accessibleText;  // the line as a screen reader reads it, a changed one with its mark in words
  friend bool operator==(const ListLineView&, const ListLineView&) = default;
};

// The changes view: the coding compared with a reference of the user's choice (the original by default),
// one line per bit or parameter that differs; without lines, one line that says why.
struct ChangesView {
  static constexpr int kWidth = 560, kHeight = 300;  // its client area when first opened, at 96 dpi
  // The least client area at 96 dpi at which it is of use, where the screen leaves no more room beside
  // the main window: the two reference rows, five lines of the list and its buttons in one row. (The
  // main window's part below the byte fields, right of the hand-over button, holds it where the main
  // window does not stand at the bottom of the screen.)
  static constexpr int kUsableWidth = 400, kUsableHeight = 185;
  bool open = false;
  std::optional<ScaledFrame> frame;  // its outer frame where the user left it; none: beside the main window
  // The reference list: item 0 the original, then this module's hand-overs newest first, then one line per log
  // problem. Made once when the view opens or the log grows; an unchanged list keeps its pointer (front ends
  // refill their drop-down only when the pointer changes). Never null.
  std::shared_ptr<const std::vector<ListLineView>> references;
  std::optional<std::size_t> reference;  // the chosen item; none while the reference is the field's own coding
  std::string referenceText;             // the reference field: the chosen item's coding, or what the user typed
  std::string referenceProblem;          // why the field's text is refused; empty when it is taken
  bool againstOriginal = true;
  std::string takeButtonText, takeAllButtonText;  // code page, with their & letter
  std::vector<ListLineView> lines;       // without lines (or with a refused reference): one line that says why
  std::vector<std::size_t> chosen;       // the chosen lines, ascending
  std::optional<std::size_t> current;    // the line the keyboard is on
  bool canTake = false, canTakeAll = false;
  bool canSaveRecipe = false;            // against the original with changes: they can be kept as a recipe
  friend bool operator==(const ChangesView&, const ChangesView&) = default;
};

struct OverviewView {
  static constexpr int kWidth = 560, kHeight = 420;  // its client area when first opened, at 96 dpi
  static constexpr int kUsableWidth = 400, kUsableHeight = 180;  // the search field and seven lines
  bool open = false;
  std::optional<ScaledFrame> frame;  // its outer frame where the user left it; none: beside the main window
  std::string query;
  std::vector<ListLineView> lines;
  std::vector<OverviewLine> targets;  // what each line stands for
  std::size_t current = 0;
  int toggles = 0;  // counts the user's toggles: each one has the lines drawn anew
  friend bool operator==(const OverviewView&, const OverviewView&) = default;
};

// The preview of a recipe: its steps as they stand against the coding now.
struct RecipeView {
  static constexpr int kWidth = 560, kHeight = 300;  // its client area when first opened, at 96 dpi
  // Its name, a note of two lines, four steps and the button; as wide as a refused step's line with its
  // reason (the sample recipe's) is read whole.
  static constexpr int kUsableWidth = 525, kUsableHeight = 180;
  bool open = false;
  std::optional<ScaledFrame> frame;  // its outer frame where the user left it; none: beside the main window
  std::string name, note;      // code page; name: the recipe's own, else its file name
  std::string title;           // code page: the window's title, "Recept: NAME"
  std::vector<ListLineView> lines;  // one per step (or per fault); marked: refused (or a fault)
  bool canApply = false;            // no fault, and some step will change
  std::string applyButtonText;      // "&Pouzit" (code page, with its & letter)
  friend bool operator==(const RecipeView&, const RecipeView&) = default;
};

struct FormView {
  std::string caption;                // in UTF-8
  Place frame;                        // left and top of the outer frame; width and height of the client area
  std::vector<ControlView> controls;  // in the window's drawing order; each found by its id
  bool focusByKeyboard = false;
  // The byte the value fields and the boxes stand for, counted from 1 (its field is the yellow one).
  int selectedByte = 1;
  // Counts the messages put into the status bar (not the hints under the mouse): a screen reader is told
  // of each new one, even when it reads as the one before.
  int statusMessages = 0;
  ChangesView changes;
  OverviewView overview;
  RecipeView recipe;
  // The window with the keyboard: the front ends activate it when it changes.
  FormWindow activeWindow = FormWindow::Main;
  friend bool operator==(const FormView&, const FormView&) = default;

  const ControlView* Find(std::string_view id) const;
};

// The view as JSON (texts converted to UTF-8), for tests and scripts that look at the window.
std::string ViewJson(const FormView& view);

}  // namespace tarvo
