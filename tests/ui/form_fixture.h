#pragma once
// A fresh form model in a private program folder, driven as a user would drive the window.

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
#include "ui/main_form.h"

namespace tarvo::testing {

class FormTest : public ::testing::Test {
 protected:
  void Start(const std::vector<std::string>& args = {}) {
    form = std::make_unique<MainForm>(platform, folder.path());
    form->Start(args);
    form->WindowActivated();
  }
  // Pastes a coding into the coding field, as Ctrl+V does.
  void Paste(const std::string& coding) { form->UserTypes(form->Edit2, coding); }
  // Clicks a control with the mouse: focus, then the click.
  void Click(Control& control) { form->UserPresses(control); }
  void ClickByte(int i) { Click(*form->E_Byte[static_cast<std::size_t>(i)]); }
  void Toggle(int k) {
    Click(*form->CB[static_cast<std::size_t>(k)]);
    form->UserActivates(*form->CB[static_cast<std::size_t>(k)]);
  }
  void TypeInto(EditField& field, const std::string& text) {
    Click(field);
    form->UserTypes(field, text);
  }
  void Key(tarvo::Key key, Modifiers modifiers = {}) { form->UserKeyDown(key, modifiers); }

  std::string Status() const { return form->StatusBar1.Text(); }
  std::string Coding() const { return form->Edit2.Text(); }
  std::string Boxes() const {  // CB7 … CB0
    std::string bits;
    for (int k = 7; k >= 0; --k) bits += form->CB[static_cast<std::size_t>(k)]->Checked() ? '1' : '0';
    return bits;
  }
  std::vector<std::string> ByteFields() const {
    std::vector<std::string> texts;
    for (const EditField* field : form->E_Byte) texts.push_back(field->Text());
    return texts;
  }
  std::vector<int> YellowFields() const {
    std::vector<int> yellow;
    for (int i = 0; i < MainForm::kByteFields; ++i)
      if (form->E_Byte[static_cast<std::size_t>(i)]->color == colors::kYellow) yellow.push_back(i);
    return yellow;
  }
  static std::string T(TextKey key) { return std::string(Text(key)); }

  TempFolder folder;
  FakePlatform platform;
  std::unique_ptr<MainForm> form;
};

}  // namespace tarvo::testing
