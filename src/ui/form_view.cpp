#include "ui/form_view.h"

#include <cctype>

#include "texts/code_page.h"
#include "texts/json_writer.h"
#include "texts/texts.h"

namespace tarvo {

namespace {

// A button's name and the keys that press it: its caption without the Alt letter's mark, up to a colon
// (the changes button's count follows it), and its shortcut and Alt letter. Empty for other controls.
std::string TooltipOf(const Control& control) {
  if (control.Kind() != ControlKind::Button) return {};
  const std::string& caption = control.Text();
  std::string name, altKey;
  for (std::size_t i = 0; i < caption.size() && caption[i] != ':'; ++i) {
    if (caption[i] == '&' && i + 1 < caption.size()) {
      const auto letter = static_cast<unsigned char>(caption[++i]);
      altKey = std::string("Alt+") + static_cast<char>(std::toupper(letter));
    }
    name += caption[i];
  }
  name.erase(0, name.find_first_not_of(' '));
  name.erase(name.find_last_not_of(' ') + 1);
  std::string keys = control.shortcut;
  if (!altKey.empty()) keys += (keys.empty() ? "" : ", ") + altKey;
  return keys.empty() ? name : name + " (" + keys + ")";
}

}  // namespace

ControlView ViewOf(const Control& control) {
  ControlView view;
  view.id = control.Id();
  view.kind = control.Kind();
  view.place = control.place;
  view.text = control.Text();
  view.tooltip = TooltipOf(control);
  view.font = control.font;
  view.color = control.color;
  view.background = control.background;
  view.align = control.align;
  view.wordWrap = control.wordWrap;
  view.visible = control.visible;
  view.enabled = control.enabled;
  view.canFocus = control.CanFocus();
  if (const auto* box = dynamic_cast<const CheckBox*>(&control)) view.checked = box->Checked();
  if (const auto* link = dynamic_cast<const LinkLabel*>(&control)) view.highlight = link->highlightColor;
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

const ControlView* FormView::Find(std::string_view id) const {
  for (const ControlView& control : controls)
    if (control.id == id) return &control;
  return nullptr;
}

namespace {

void WritePlace(JsonWriter& json, const Place& place) {
  json.Key("left").Number(place.left).Key("top").Number(place.top);
  json.Key("width").Number(place.width).Key("height").Number(place.height);
}

// Lines with check boxes (the overview's) write their state.
void WriteLines(JsonWriter& json, const std::vector<ListLineView>& lines, CodePage codePage, bool checkBoxes) {
  json.Key("lines").BeginArray();
  for (const ListLineView& line : lines) {
    json.BeginObject().Key("text").String(CodePageToUtf8(line.text, codePage));
    if (checkBoxes) json.Key("checked").Bool(line.checked);
    json.Key("marked").Bool(line.marked).EndObject();
  }
  json.EndArray();
}

}  // namespace

std::string ViewJson(const FormView& view) {
  const CodePage codePage = CurrentEdition().codePage;
  JsonWriter json;
  json.BeginObject().Key("caption").String(view.caption);
  json.Key("frame").BeginObject();
  WritePlace(json, view.frame);
  json.EndObject().Key("focusByKeyboard").Bool(view.focusByKeyboard);
  json.Key("selectedByte").Number(view.selectedByte);
  json.Key("controls").BeginArray();
  for (const ControlView& control : view.controls) {
    json.BeginObject().Key("id").String(control.id);
    WritePlace(json, control.place);
    json.Key("text").String(CodePageToUtf8(control.text, codePage));
    if (!control.tooltip.empty()) json.Key("tooltip").String(CodePageToUtf8(control.tooltip, codePage));
    json.Key("visible").Bool(control.visible).Key("enabled").Bool(control.enabled);
    if (control.kind == ControlKind::CheckBox) json.Key("checked").Bool(control.checked);
    if (control.focused) json.Key("focused").Bool(true);
    if (control.kind == ControlKind::DropDown) {
      json.Key("items").BeginArray();
      for (const std::string& item : control.items) json.String(CodePageToUtf8(item, codePage));
      json.EndArray().Key("selected").Number(control.selected);
    }
    json.EndObject();
  }
  json.EndArray();
  json.Key("changes").BeginObject().Key("open").Bool(view.changes.open);
  WriteLines(json, view.changes.lines, codePage, false);
  if (view.changes.chosen) json.Key("chosen").Number(static_cast<long long>(*view.changes.chosen));
  json.EndObject();
  json.Key("overview").BeginObject().Key("open").Bool(view.overview.open);
  json.Key("query").String(CodePageToUtf8(view.overview.query, codePage));
  WriteLines(json, view.overview.lines, codePage, true);
  json.Key("current").Number(static_cast<long long>(view.overview.current));
  json.EndObject();
  constexpr const char* kWindowNames[] = {"main", "changes", "overview"};
  json.Key("activeWindow").String(kWindowNames[static_cast<int>(view.activeWindow)]);
  json.EndObject();
  return json.Text();
}

}  // namespace tarvo
