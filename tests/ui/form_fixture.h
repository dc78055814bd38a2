#pragma once
// A fresh form model in a private program folder, driven as a user drives the window: the actions are
// user events on controls named by their ids, and what a test checks is read from the view.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "coding/integer_conversion.h"
#include "coding/text_rules.h"
#include "handover/temp_folder.h"
#include "texts/edition_scope.h"
#include "texts/texts.h"
#include "ui/fake_platform.h"
#include "ui/form_view.h"
#include "ui/main_form.h"

namespace tarvo::testing {

using namespace tarvo::control_ids;

// The ids of the members of the window's families of controls.
// clang-format off
inline std::string ByteField(int i) { return Numbered(kByteField, i); }
inline std::string ByteMark(int i) { return Numbered(kByteMark, i); }
inline std::string BitBox(int k) { return Numbered(kBitBox, k); }
inline std::string BitMark(int k) { return Numbered(kBitMark, k); }
inline std::string BitText(int k) { return Numbered(kBitText, k); }
inline std::string BitCaption(int k) { return Numbered(kBitCaption, k); }
inline std::string ParameterList(int k) { return Numbered(kParameterList, k); }
inline std::string ShortRow(int r) { return Numbered(kShortRow, r); }
inline std::string StepNumber(int n) { return Numbered(kStepNumber, n); }
// clang-format on

// A long coding of this many bytes that count up from 00: each byte names its own place.
inline std::string CountingBytes(int count) {
  std::string coding;
  for (int i = 0; i < count; ++i) coding += UpperHex(static_cast<std::uint32_t>(i), 2);
  return coding;
}

class FormTest : public ::testing::Test {
 protected:
  // ---- What the user does.

  // Starts the program with these arguments; the window then gets its first activation.
  void Start(const std::vector<std::string>& args = {}) {
    form = std::make_unique<MainForm>(platform, folder.path());
    form->Start(args);
    form->WindowActivated();
  }
  // Pastes a coding into the coding field, as Ctrl+V does.
  void Paste(const std::string& coding) { form->UserTypes(kCodingField, coding); }
  // Clicks a control with the mouse: focus, then the press; false when the press did nothing.
  bool Click(std::string_view id) { return form->UserPresses(id); }
  // Selects byte i + 1 by a click on its field.
  void ClickByte(int i) { Click(ByteField(i)); }
  // Ticks or clears box k by a click.
  void Toggle(int k) {
    Click(BitBox(k));
    form->UserActivates(BitBox(k));
  }
  void TypeInto(std::string_view id, const std::string& text) {
    Click(id);
    form->UserTypes(id, text);
  }
  void Key(tarvo::Key key, Modifiers modifiers = {}) { form->UserKeyDown(key, modifiers); }
  // Leaves the focused control by Tab (Shift+Tab: backwards): its exit handler runs, as a click elsewhere
  // would run it.
  void Tab(bool forward = true) { form->UserTabs(forward); }
  // The read-labels button, with the file dialog answering the file in the Labels folder (none: the
  // dialog is cancelled).
  void LoadLabels(const std::string& file) {
    platform.dialogAnswers.push_back(folder.path() / "Labels" / file);
    form->UserActivates(kReadLabelsButton);
  }
  void CancelLabelDialog() {
    platform.dialogAnswers.push_back(std::nullopt);
    form->UserActivates(kReadLabelsButton);
  }
  void PressHandOver() { form->UserActivates(kHandOverButton); }
  // Types the query into the overview's search field; its lines then.
  std::vector<OverviewLine> SearchOverview(const std::string& query) {
    form->UserSearchesOverview(query);
    return View().overview.targets;
  }

  // ---- What the window shows.

  FormView View() const { return form->View(); }
  // A control of a view; a test fails on an id the window does not have.
  static const ControlView& Of(const FormView& view, std::string_view id) {
    static const ControlView kNone;
    if (const ControlView* control = view.Find(id)) return *control;
    ADD_FAILURE() << "no control " << id;
    return kNone;
  }
  ControlView Shown(std::string_view id) const { return Of(View(), id); }
  std::string Text(std::string_view id) const { return Shown(id).text; }
  bool Visible(std::string_view id) const { return Shown(id).visible; }
  bool Enabled(std::string_view id) const { return Shown(id).enabled; }
  bool Checked(std::string_view id) const { return Shown(id).checked; }
  Rgb Color(std::string_view id) const { return Shown(id).color; }
  Place PlaceOf(std::string_view id) const { return Shown(id).place; }
  // The id of the control with the focus; empty when none has it.
  std::string Focused() const {
    for (const ControlView& control : View().controls)
      if (control.focused) return control.id;
    return {};
  }

  std::string Caption() const { return View().caption; }
  std::string Status() const { return Text(kStatusBar); }
  std::string Coding() const { return Text(kCodingField); }
  int SelectedByte() const { return View().selectedByte; }
  // The short layout moves the hand-over button up beside the read-labels button.
  bool ShortLayout() const { return PlaceOf(kHandOverButton).top == PlaceOf(kReadLabelsButton).top; }
  std::string Boxes() const {  // box 7 … box 0
    const FormView view = View();
    std::string bits;
    for (int k = 7; k >= 0; --k) bits += Of(view, BitBox(k)).checked ? '1' : '0';
    return bits;
  }
  std::vector<std::string> ByteFields() const {
    const FormView view = View();
    std::vector<std::string> texts;
    for (int i = 0; i < MainForm::kByteFields; ++i) texts.push_back(Of(view, ByteField(i)).text);
    return texts;
  }
  std::vector<int> YellowFields() const {
    const FormView view = View();
    std::vector<int> yellow;
    for (int i = 0; i < MainForm::kByteFields; ++i)
      if (Of(view, ByteField(i)).color == colors::kYellow) yellow.push_back(i);
    return yellow;
  }
  // The lines of the changes view, one per change; none when it has nothing to revert (its one line
  // then says why).
  std::vector<std::string> ChangeLines() const {
    const ChangesView changes = View().changes;
    std::vector<std::string> lines;
    if (changes.canTakeAll)
      for (const ListLineView& line : changes.lines) lines.push_back(line.text);
    return lines;
  }
  // The label text of a bit as the overview lists it (byte -1: a short coding's weight); empty for a
  // bit the label files do not describe.
  std::string LabelText(int byte, int bit) const {
    for (const OverviewLine& line : View().overview.targets)
      if (line.byte == byte && line.bit == bit && !line.value) return line.text;
    return {};
  }
  static std::string T(TextKey key) { return std::string(tarvo::Text(key)); }

  TempFolder folder;
  FakePlatform platform;
  std::unique_ptr<MainForm> form;
};

}  // namespace tarvo::testing
