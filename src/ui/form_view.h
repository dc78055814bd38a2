#pragma once
// What the window shows, as one value: every control with its kind, place (at 96 dpi), text, colours,
// font and state, and the two tool windows with their lines. One function makes it from the form;
// both front ends draw by comparing the view they drew last with the new one, and tests compare views.

#include <cstddef>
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

// One line of a tool window's list.
struct ListLineView {
  std::string text;
  bool checked = false;  // overview lines carry a check box
  bool marked = false;   // drawn in red: differs from the original
  std::string accessibleText;  // the line as a screen reader reads it, a changed one with its mark in words
  friend bool operator==(const ListLineView&, const ListLineView&) = default;
};

// The changes view: one line per changed bit; without changes, one line that says why.
struct ChangesView {
  static constexpr int kWidth = 520, kHeight = 220;  // its client area when first opened, at 96 dpi
  bool open = false;
  std::optional<Place> frame;  // its outer frame where the user left it; none: beside the main window
  std::vector<ListLineView> lines;
  std::optional<std::size_t> chosen;  // the line the user chose; none when the view is opened
  bool canRevertLine = false, canRevertAll = false;  // reverting one line needs a chosen line
  bool canSaveRecipe = false;  // against the original, with changes
  friend bool operator==(const ChangesView&, const ChangesView&) = default;
};

struct OverviewView {
  static constexpr int kWidth = 560, kHeight = 420;  // its client area when first opened, at 96 dpi
  bool open = false;
  std::optional<Place> frame;  // its outer frame where the user left it; none: beside the main window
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
  bool open = false;
  std::optional<Place> frame;  // its outer frame where the user left it; none: beside the main window
  std::string name, note;      // code page; name: the recipe's own, else its file name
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
