// The buttons' tooltips name their keys, the about box lists the keys no control carries, and the
// texts of the window and of the about box stand clear of one another.
#include "ui/form_fixture.h"

namespace tarvo::testing {
namespace {

class Tooltips : public FormTest {};

TEST_F(Tooltips, EveryButtonNamesItsShortcutAndAltLetterInBothEditions) {
  struct Case {
    const char* edition;
    std::vector<std::pair<std::string_view, std::string>> tooltips;
  };
  const std::vector<Case> cases{
      {"cs",
       {{kChangesButton, "Zmeny (Ctrl+D, Alt+Z)"},
        {kAboutButton, "About (F1, Alt+A)"},
        {kReadLabelsButton, "Cti info ze souboru (Alt+C)"},
        {kHandOverButton, "Kopiruj novy kod (Alt+K)"}}},
      {"en",
       {{kChangesButton, "Changes (Ctrl+D, Alt+H)"},
        {kAboutButton, "About (F1, Alt+A)"},
        {kReadLabelsButton, "Read labels from file (Alt+R)"},
        {kHandOverButton, "Copy new coding (Alt+C)"}}},
  };
  for (const Case& c : cases) {
    EditionScope edition(c.edition);
    Start();
    Paste("3D0F0340078002");
    Toggle(3);  // the changes button's count changes; its name does not
    for (const auto& [id, tooltip] : c.tooltips)
      EXPECT_EQ(Shown(id).tooltip, tooltip) << c.edition << " " << id;
  }
}

TEST_F(Tooltips, ControlsOtherThanButtonsCarryNone) {
  Start();
  Paste("3D0F0340078002");
  for (const ControlView& control : View().controls)
    if (control.kind != ControlKind::Button) {
      EXPECT_EQ(control.tooltip, "") << control.id;
    }
}

TEST_F(Tooltips, TheAboutBoxListsTheKeysWithoutAControlOfTheirOwn) {
  for (const char* edition : {"cs", "en"}) {
    EditionScope scope(edition);
    Start();
    Key(Key::F1);
    ASSERT_TRUE(platform.aboutBox);
    const std::string& keys = platform.aboutBox->keyList.Text();
    for (const char* key : {"Ctrl+F", "Ctrl+Z", "Ctrl+Y", "Page Up", "Page Down", "F1"})
      EXPECT_NE(keys.find(key), std::string::npos) << edition << ": " << key;
  }
}

bool Overlap(const Place& a, const Place& b) {
  return a.left < b.left + b.width && b.left < a.left + a.width && a.top < b.top + b.height &&
         b.top < a.top + a.height;
}

// The texts of the about box's frame, its two-coloured logo taken as one.
TEST_F(Tooltips, TheAboutBoxTextsStandClearOfOneAnother) {
  Start();
  Key(Key::F1);
  ASSERT_TRUE(platform.aboutBox);
  std::vector<const Control*> texts;
  for (const Control* control : platform.aboutBox->FrameControls())
    if (control != &platform.aboutBox->logoEnd) texts.push_back(control);
  for (std::size_t i = 0; i < texts.size(); ++i)
    for (std::size_t j = i + 1; j < texts.size(); ++j)
      EXPECT_FALSE(Overlap(texts[i]->place, texts[j]->place)) << texts[i]->Id() << " and " << texts[j]->Id();
}

// Every visible control of either layout keeps to its own room, so that a text a little wider at some
// scale than at 96 dpi runs into nothing. The byte fields share their borders. (The short layout moves
// the hand-over button up beside the read-labels button, into the recipe button's room.)
TEST_F(Tooltips, TheControlsOfEachLayoutStandClearOfOneAnother) {
  for (const char* coding : {"3D0F0340078002", "524288"}) {
    SCOPED_TRACE(coding);
    Start();
    Paste(coding);
    if (ShortLayout())
      Click(kCodingField);
    else
      Toggle(3);  // shows the marks
    const FormView view = View();
    for (std::size_t i = 0; i < view.controls.size(); ++i)
      for (std::size_t j = i + 1; j < view.controls.size(); ++j) {
        const ControlView& a = view.controls[i];
        const ControlView& b = view.controls[j];
        const bool byteFields = a.id.starts_with(kByteField) && b.id.starts_with(kByteField);
        if (a.visible && b.visible && !byteFields) {
          EXPECT_FALSE(Overlap(a.place, b.place)) << a.id << " and " << b.id;
        }
      }
  }
}

}  // namespace
}  // namespace tarvo::testing
