#pragma once
// The window's controls as plain data with the event semantics the handlers rely on: setting an edit
// field to a different text runs its change handler at once, setting a check box to a different state
// runs its click handler at once; the same text or state runs nothing. Each control carries an id that
// stays the same for the life of the program, and the handlers of what the user does to it.

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "texts/text_key.h"
#include "ui/display_scale.h"

namespace tarvo {

struct Rgb {
  std::uint8_t r = 0, g = 0, b = 0;
  friend bool operator==(const Rgb&, const Rgb&) = default;
};

namespace colors {
inline constexpr Rgb kBlack{0, 0, 0};
inline constexpr Rgb kBlue{0, 0, 255};
inline constexpr Rgb kRed{255, 0, 0};
inline constexpr Rgb kLime{0, 255, 0};
inline constexpr Rgb kYellow{255, 255, 0};
inline constexpr Rgb kAqua{0, 255, 255};
inline constexpr Rgb kTeal{0, 128, 128};
inline constexpr Rgb kWindow{205, 224, 226};  // the window colour, value 14868685
}  // namespace colors

struct FontSpec {
  std::string face = "MS Sans Serif";
  int pixelHeight = 11;
  bool bold = false;
  bool underline = false;
  friend bool operator==(const FontSpec&, const FontSpec&) = default;
};

struct Place {
  int left = 0, top = 0, width = 0, height = 0;
  friend bool operator==(const Place&, const Place&) = default;
};

// A window's outer frame on the screen in the pixels of the scale it was drawn at: a front end that
// works in device-independent pixels gives them at 96 dpi.
struct ScaledFrame {
  Place place;
  int dpi = kBaseDpi;
  friend bool operator==(const ScaledFrame&, const ScaledFrame&) = default;
};

enum class ControlKind { Edit, Label, Button, CheckBox, Link, StatusBar, Panel, DropDown };
enum class Align { Left, Right };
// Which layout shows a control: both, or only the long-coding one.
enum class Layouts { Both, LongOnly };

// What the user's doing to a control runs. Each runs inside a user event; an empty one does nothing.
struct ControlHandlers {
  std::function<void()> entered = {};    // the control got the focus
  std::function<void()> left = {};       // the control loses the focus; a throw keeps the focus in it
  std::function<void()> pressed = {};    // a mouse press, after the focus has moved there
  std::function<void()> activated = {};  // a button pressed or a box toggled: mouse, space bar or Alt key
  std::optional<TextKey> hint = {};      // the status-bar text while the mouse is over it
};

class Control {
  std::string id_;
  ControlKind kind_;

 public:
  Control(std::string id, ControlKind kind, Place place) : id_(std::move(id)), kind_(kind), place(place) {}
  Control(const Control&) = delete;
  Control& operator=(const Control&) = delete;
  virtual ~Control() = default;

  const std::string& Id() const { return id_; }
  ControlKind Kind() const { return kind_; }
  bool CanFocus() const {
    return kind_ == ControlKind::Edit || kind_ == ControlKind::Button || kind_ == ControlKind::CheckBox ||
           kind_ == ControlKind::DropDown;
  }

  const std::string& Text() const { return text_; }
  virtual void SetText(std::string text) { text_ = std::move(text); }

  Place place;
  FontSpec font;
  Rgb color = colors::kBlack;     // text colour
  std::optional<Rgb> background;  // none: the colour of what lies behind
  bool visible = true;
  bool enabled = true;
  Align align = Align::Left;
  bool wordWrap = false;
  Layouts layouts = Layouts::Both;
  int tabPosition = -1;  // its place in the Tab order; -1: Tab passes it by
  std::string shortcut;  // a key that works it besides its Alt letter ("Ctrl+D"), named in its tooltip
  // What a screen reader reads for it where its text alone does not say it; empty: its text.
  std::string accessibleName;
  ControlHandlers handlers;

 protected:
  std::string text_;
};

class EditField : public Control {
 public:
  EditField(std::string id, Place place) : Control(std::move(id), ControlKind::Edit, place) {}

  // A different text is stored and the change handler runs; the same text runs nothing. Either way the
  // text is the program's from now on, no longer one the user typed.
  void SetText(std::string text) override {
    typed = false;
    if (text == text_) return;
    text_ = std::move(text);
    if (OnChange) OnChange();
  }

  std::function<void()> OnChange;
  // The user typed the text and no handler has taken it yet: only such a value is written into the coding.
  bool typed = false;
  bool selectAllOnKeyboardEntry = false;
  bool selectAllPending = false;  // the whole text is to be shown selected (set by the hand-over)
};

class CheckBox : public Control {
 public:
  CheckBox(std::string id, Place place) : Control(std::move(id), ControlKind::CheckBox, place) {}

  bool Checked() const { return checked_; }
  // A different state is stored and the click handler runs, whether code or the user changed it.
  void SetChecked(bool checked) {
    if (checked == checked_) return;
    checked_ = checked;
    if (OnClick) OnClick();
  }

  std::function<void()> OnClick;

 private:
  bool checked_ = false;
};

class LinkLabel : public Control {
 public:
  LinkLabel(std::string id, Place place) : Control(std::move(id), ControlKind::Link, place) {
    color = colors::kBlue;
    font.underline = true;
  }
  std::string url;
  Rgb highlightColor = colors::kRed;
};

// A drop-down list of fixed items: the user picks one of them (its index), or none is shown (-1).
class DropDown : public Control {
 public:
  DropDown(std::string id, Place place) : Control(std::move(id), ControlKind::DropDown, place) {}
  std::vector<std::string> items;
  int selected = -1;
};

}  // namespace tarvo
