/*
 * Turns the form's controls into plain ControlView values and writes a whole FormView as JSON.
 * ViewOf copies one control's state and derives its tooltip and spoken name from the caption, both
 * through ButtonName, so that the two agree on how Alt marks are read. ViewJson then walks the
 * finished view without touching the controls, converting texts from the current edition's code
 * page to UTF-8 as it writes them. Values that are absent, such as an empty tooltip, mostly leave
 * their key out.
 */
#include "ui/form_view.h"

#include <cctype>

#include "coding/text_rules.h"
#include "texts/code_page.h"
#include "texts/json_writer.h"
#include "texts/texts.h"

namespace tarvo {

namespace {

// A button's caption as it reads: without the mark of its Alt letter and the blanks around it.
std::string ButtonName(std::string_view caption) {
  std::string name;
  for (std::size_t i = 0; i < caption.size(); ++i) {
    // The character after a mark is copied without being looked at, so "A && B" reads "A & B". A
    // mark at the very end has no letter to stand for and stays in the name.
    if (caption[i] == '&' && i + 1 < caption.size()) ++i;
    name += caption[i];
  }
  return std::string(Trimmed(name));
}

}  // namespace

std::string CaptionedControlName(std::string_view caption) {
  std::string name = ButtonName(caption);
  while (!name.empty() && name.back() == ':') name.pop_back();
  // Trimmed a second time because blanks may stand before the colon: "&Name :" becomes "Name :",
  // then "Name " and at last "Name".
  return std::string(Trimmed(name));
}

namespace {

// A button's name and the keys that press it: its name up to a colon (the changes button's count
// follows it), and its shortcut and Alt letter. Empty for other controls.
std::string TooltipOf(const Control& control) {
  // With the shortcut "Ctrl+D", the caption "&Changes: 3" gives "Changes (Ctrl+D, Alt+C)"; a
  // button without keys gives its bare name.
  if (control.Kind() != ControlKind::Button) return {};
  const std::string& caption = control.Text();
  // Without a colon, find gives npos and substr takes the whole caption.
  const std::string_view beforeColon = std::string_view(caption).substr(0, caption.find(':'));
  std::string altKey;
  if (const std::size_t amp = beforeColon.find('&');
      amp != std::string_view::npos && amp + 1 < beforeColon.size())
    altKey = std::string("Alt+") +
             static_cast<char>(std::toupper(static_cast<unsigned char>(beforeColon[amp + 1])));
  const std::string name = ButtonName(beforeColon);
  std::string keys = control.shortcut;
  if (!altKey.empty()) keys += (keys.empty() ? "" : ", ") + altKey;
  return keys.empty() ? name : name + " (" + keys + ")";
}

// What a screen reader reads for a control by itself: a button its caption, a text its text. Edit
// fields, boxes and lists are named by the window they stand in.
std::string AccessibleNameOf(const Control& control) {
  // A name set on the control wins for every kind, also for those that would get none below.
  if (!control.accessibleName.empty()) return control.accessibleName;
  switch (control.Kind()) {
    case ControlKind::Button:
      return ButtonName(control.Text());
    case ControlKind::Label:
    case ControlKind::Link:
    case ControlKind::StatusBar:
      return std::string(Trimmed(control.Text()));
    // The empty name makes ViewJson leave the key out, so these kinds are named only where
    // accessibleName was set.
    default:
      return {};
  }
}

}  // namespace

// The focus is not known to a control, so focused keeps its default here and has to be filled in
// by whoever builds the view.
ControlView ViewOf(const Control& control) {
  ControlView view;
  view.id = control.Id();
  view.kind = control.Kind();
  view.place = control.place;
  view.text = control.Text();
  view.tooltip = TooltipOf(control);
  view.accessibleName = AccessibleNameOf(control);
  view.font = control.font;
  view.color = control.color;
  view.background = control.background;
  view.align = control.align;
  view.wordWrap = control.wordWrap;
  view.visible = control.visible;
  view.enabled = control.enabled;
  view.canFocus = control.CanFocus();
  // Each cast gives null for a control of another class, which leaves the fields of that class at
  // their defaults: unchecked, no highlight, nothing selected.
  if (const auto* box = dynamic_cast<const CheckBox*>(&control)) view.checked = box->Checked();
  if (const auto* link = dynamic_cast<const LinkLabel*>(&control)) {
    view.highlight = link->highlightColor;
    view.accessibleDescription = link->url;
  }
  if (const auto* field = dynamic_cast<const EditField*>(&control)) {
    view.selectAllOnKeyboardEntry = field->selectAllOnKeyboardEntry;
    view.selectAllNow = field->selectAllPending;
  }
  if (const auto* list = dynamic_cast<const DropDown*>(&control)) {
    view.items = list->items;
    view.selected = list->selected;
  }
  return view;
}

// The pointer leads into controls and holds only as long as that vector is not changed; an unknown
// id gives null.
const ControlView* FormView::Find(std::string_view id) const {
  for (const ControlView& control : controls)
    if (control.id == id) return &control;
  return nullptr;
}

namespace {

// Adds its four keys to the object the caller has open; the caller begins and ends that object.
void WritePlace(JsonWriter& json, const Place& place) {
  json.Key("left").Number(place.left).Key("top").Number(place.top);
  json.Key("width").Number(place.width).Key("height").Number(place.height);
}

// Lines with check boxes (the overview's) write their state.
void WriteLines(JsonWriter& json, const std::vector<ListLineView>& lines, CodePage codePage,
                bool checkBoxes) {
  // Writes the key and its array into the object already open. The changes, overview and recipe
  // parts share it, so a key added here appears in all three.
  json.Key("lines").BeginArray();
  for (const ListLineView& line : lines) {
    json.BeginObject().Key("text").String(CodePageToUtf8(line.text, codePage));
    if (checkBoxes) json.Key("checked").Bool(line.checked);
    json.Key("marked").Bool(line.marked);
    json.Key("accessibleText").String(CodePageToUtf8(line.accessibleText, codePage)).EndObject();
  }
  json.EndArray();
}

}  // namespace

std::string ViewJson(const FormView& view) {
  const CodePage codePage = CurrentEdition().codePage;
  JsonWriter json;
  // The caption is held in UTF-8 already and goes in as it is; converting it like the other texts
  // would garble letters outside ASCII.
  json.BeginObject().Key("caption").String(view.caption);
  json.Key("frame").BeginObject();
  WritePlace(json, view.frame);
  json.EndObject().Key("focusByKeyboard").Bool(view.focusByKeyboard);
  json.Key("selectedByte").Number(view.selectedByte);
  json.Key("statusMessages").Number(view.statusMessages);
  json.Key("controls").BeginArray();
  for (const ControlView& control : view.controls) {
    json.BeginObject().Key("id").String(control.id);
    WritePlace(json, control.place);
    json.Key("text").String(CodePageToUtf8(control.text, codePage));
    if (!control.tooltip.empty()) json.Key("tooltip").String(CodePageToUtf8(control.tooltip, codePage));
    if (!control.accessibleName.empty())
      json.Key("accessibleName").String(CodePageToUtf8(control.accessibleName, codePage));
    if (!control.accessibleDescription.empty())
      json.Key("accessibleDescription").String(CodePageToUtf8(control.accessibleDescription, codePage));
    json.Key("visible").Bool(control.visible).Key("enabled").Bool(control.enabled);
    // Written for each check box, also when unchecked, while "focused" appears only on a control
    // that has the focus.
    if (control.kind == ControlKind::CheckBox) json.Key("checked").Bool(control.checked);
    if (control.focused) json.Key("focused").Bool(true);
    if (control.kind == ControlKind::DropDown) {
      json.Key("items").BeginArray();
      for (const std::string& item : control.items) json.String(CodePageToUtf8(item, codePage));
      // A list that shows no item still writes its number, -1.
      json.EndArray().Key("selected").Number(control.selected);
    }
    json.EndObject();
  }
  json.EndArray();
  json.Key("changes").BeginObject().Key("open").Bool(view.changes.open);
  json.Key("references").BeginArray();
  // A ChangesView made by default holds a null pointer here; it writes an empty array instead of
  // being followed.
  if (view.changes.references)
    for (const ListLineView& item : *view.changes.references) json.String(CodePageToUtf8(item.text, codePage));
  json.EndArray();
  // Without a chosen item the key is missing, so that a reader can tell this from item 0, the
  // original.
  if (view.changes.reference) json.Key("reference").Number(static_cast<long long>(*view.changes.reference));
  json.Key("referenceText").String(CodePageToUtf8(view.changes.referenceText, codePage));
  if (!view.changes.referenceProblem.empty())
    json.Key("referenceProblem").String(CodePageToUtf8(view.changes.referenceProblem, codePage));
  WriteLines(json, view.changes.lines, codePage, false);
  json.Key("chosen").BeginArray();
  for (const std::size_t line : view.changes.chosen) json.Number(static_cast<long long>(line));
  json.EndArray();
  if (view.changes.current) json.Key("current").Number(static_cast<long long>(*view.changes.current));
  json.EndObject();
  json.Key("overview").BeginObject().Key("open").Bool(view.overview.open);
  json.Key("query").String(CodePageToUtf8(view.overview.query, codePage));
  WriteLines(json, view.overview.lines, codePage, true);
  // Unlike the current line of the changes, this one is a plain index and is written even when
  // there are no lines, as 0 by default.
  json.Key("current").Number(static_cast<long long>(view.overview.current));
  json.EndObject();
  json.Key("recipe").BeginObject().Key("open").Bool(view.recipe.open);
  json.Key("name").String(CodePageToUtf8(view.recipe.name, codePage));
  json.Key("note").String(CodePageToUtf8(view.recipe.note, codePage));
  WriteLines(json, view.recipe.lines, codePage, false);
  json.Key("canApply").Bool(view.recipe.canApply);
  json.EndObject();
  // Indexed by the value of FormWindow, so the names must keep the order of its enumerators:
  // Overview is 2 and gives "overview". A window added there needs its name at the same place
  // here, or the index runs past the array.
  constexpr const char* kWindowNames[] = {"main", "changes", "overview", "recipe"};
  json.Key("activeWindow").String(kWindowNames[static_cast<int>(view.activeWindow)]);
  json.EndObject();
  return json.Text();
}

}  // namespace tarvo
