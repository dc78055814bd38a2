// The keyboard reaches every window: Ctrl+D and Ctrl+F bring up a tool window, F6 goes round the open
// ones, Escape closes one and gives the keyboard back to the main window; the changes list chooses and
// reverts by the keys.
#include <cctype>
#include <cstdint>
#include <fstream>

#include "handover/program_files.h"
#include "ui/form_fixture.h"

namespace tarvo::testing {
namespace {

class ToolWindows : public FormTest {
 protected:
  void SetUp() override {
    std::string labels;
    for (int k = 0; k < 8; ++k) labels += "Byte 01 Bit " + std::to_string(k) + (k == 5 ? " Parking aid\n" : " \n");
    folder.Write("Labels/19-CAN Gateway-7Byte.xpl", labels);
    Start({"3D0F0340078002", "19", "CAN Gateway"});
  }
  // Two changes: byte 1 bit 5 and byte 6 bit 0, the focus left on box 5.
  void MakeTwoChanges() {
    ClickByte(6);
    Toggle(0);
    ClickByte(1);
    Toggle(5);
  }
  FormWindow Active() const { return View().activeWindow; }
  bool ListKey(tarvo::Key key, Modifiers modifiers = {}) { return form->UserKeyInChangesList(key, modifiers); }
  bool ToolKey(FormWindow window, tarvo::Key key, bool shift = false) {
    return form->UserKeyInToolWindow(window, key, {.shift = shift});
  }
};

TEST_F(ToolWindows, F6GoesRoundTheOpenWindows) {
  Key(Key::F6);  // no tool window open: the main window keeps the keyboard
  EXPECT_EQ(Active(), FormWindow::Main);

  Key(Key::D, {.ctrl = true});
  EXPECT_TRUE(View().changes.open);
  EXPECT_EQ(Active(), FormWindow::Changes);
  EXPECT_TRUE(ToolKey(FormWindow::Changes, Key::F6));
  EXPECT_EQ(Active(), FormWindow::Main);
  Key(Key::F6);
  EXPECT_EQ(Active(), FormWindow::Changes);

  Key(Key::F6);  // from the changes view back to the main window, where Ctrl+F opens the overview
  Key(Key::F, {.ctrl = true});
  EXPECT_EQ(Active(), FormWindow::Overview);
  ToolKey(FormWindow::Overview, Key::F6);
  EXPECT_EQ(Active(), FormWindow::Main);
  Key(Key::F6);
  EXPECT_EQ(Active(), FormWindow::Changes);
  ToolKey(FormWindow::Changes, Key::F6);
  EXPECT_EQ(Active(), FormWindow::Overview);
  EXPECT_TRUE(ToolKey(FormWindow::Overview, Key::F6, true));  // Shift+F6: backwards
  EXPECT_EQ(Active(), FormWindow::Changes);
  ToolKey(FormWindow::Changes, Key::F6, true);
  Key(Key::F6, {.shift = true});
  EXPECT_EQ(Active(), FormWindow::Overview);
  // A key from a window that the model did not know was active counts from there.
  ToolKey(FormWindow::Changes, Key::F6);
  EXPECT_EQ(Active(), FormWindow::Overview);
}

TEST_F(ToolWindows, CtrlDAndCtrlFBringUpTheOtherToolWindowFromAToolWindow) {
  Key(Key::D, {.ctrl = true});
  EXPECT_TRUE(form->UserKeyInToolWindow(FormWindow::Changes, Key::F, {.ctrl = true}));
  EXPECT_TRUE(View().overview.open);
  EXPECT_EQ(Active(), FormWindow::Overview);
  EXPECT_TRUE(form->UserKeyInToolWindow(FormWindow::Overview, Key::D, {.ctrl = true}));
  EXPECT_EQ(Active(), FormWindow::Changes);
}

// Ctrl+Z and Ctrl+Y undo and redo the coding from the tool windows too, where take-overs and toggles
// are made; a text field there keeps its own undo.
TEST_F(ToolWindows, UndoAndRedoWorkFromTheToolWindows) {
  MakeTwoChanges();
  const std::string twoChanges = Coding();
  Key(Key::D, {.ctrl = true});
  form->UserTakesOverChange(0);
  const std::string takenOver = Coding();
  ASSERT_NE(takenOver, twoChanges);
  const auto key = [this](FormWindow window, tarvo::Key key, Modifiers modifiers, bool textField = false) {
    return form->UserKeyInToolWindow(window, key, modifiers, std::nullopt, textField);
  };
  EXPECT_TRUE(key(FormWindow::Changes, Key::Z, {.ctrl = true}));
  EXPECT_EQ(Coding(), twoChanges);
  EXPECT_TRUE(key(FormWindow::Changes, Key::Y, {.ctrl = true}));
  EXPECT_EQ(Coding(), takenOver);
  EXPECT_TRUE(key(FormWindow::Changes, Key::Z, {.ctrl = true}));
  EXPECT_TRUE(key(FormWindow::Changes, Key::Z, {.shift = true, .ctrl = true}));  // Ctrl+Shift+Z: redo
  EXPECT_EQ(Coding(), takenOver);
  EXPECT_EQ(Active(), FormWindow::Changes);

  Key(Key::F, {.ctrl = true});
  EXPECT_FALSE(key(FormWindow::Overview, Key::Z, {.ctrl = true}, true));  // the search field's own undo
  EXPECT_EQ(Coding(), takenOver);
  EXPECT_TRUE(key(FormWindow::Overview, Key::Z, {.ctrl = true}));  // from its list
  EXPECT_EQ(Coding(), twoChanges);
  EXPECT_FALSE(key(FormWindow::Changes, Key::Y, {.ctrl = true}, true));  // the reference field's own
  EXPECT_EQ(Coding(), twoChanges);
}

// A value left typed in a main window's field while the user goes to a tool window: Ctrl+Z there
// takes it first, as its own step, and undoes it; a value that cannot be taken is refused with a
// message and stays in its field, the coding as it was.
TEST_F(ToolWindows, UndoFromAToolWindowWhileAValueFieldHoldsTyping) {
  ClickByte(6);
  Toggle(0);
  const std::string oneChange = Coding();
  ClickByte(1);
  Toggle(5);
  const std::string twoChanges = Coding();
  Key(Key::D, {.ctrl = true});
  const auto undo = [this](tarvo::Key key = Key::Z) {
    return form->UserKeyInToolWindow(FormWindow::Changes, key, {.ctrl = true});
  };
  TypeInto(kDecimalField, "255");  // never left
  ASSERT_EQ(Coding(), twoChanges);
  EXPECT_TRUE(undo());
  EXPECT_EQ(Coding(), twoChanges);
  EXPECT_EQ(Text(kDecimalField), "47");  // byte 1 as it is again: 2F
  EXPECT_TRUE(undo(Key::Y));  // the typed value was a step of its own
  EXPECT_EQ(Coding().substr(0, 4), "3DFF");
  EXPECT_TRUE(undo());
  EXPECT_TRUE(undo());
  EXPECT_EQ(Coding(), oneChange);
  EXPECT_TRUE(platform.errors.empty());

  for (const tarvo::Key key : {Key::Z, Key::Y}) {
    TypeInto(kDecimalField, "300");
    const std::string before = Coding();
    platform.errors.clear();
    undo(key);
    EXPECT_EQ(platform.errors, std::vector<std::string>{T(TextKey::SValueOutOfRange)});
    EXPECT_EQ(Coding(), before);
    EXPECT_EQ(Text(kDecimalField), "300");
  }
}

// A log far too big for memory (64 GB, sparse) ends no event: Ctrl+D from the overview opens the
// changes view, whose reference list names the log with its path and why it was not read.
TEST_F(ToolWindows, ALogTooBigForMemoryIsNamedInTheReferenceList) {
  const std::filesystem::path log = folder.path() / "Tarvo-log.csv";
  {
    std::ofstream sparse(log, std::ios::binary);  // one byte at its end (resize_file stops at 2 GB on Windows)
    sparse.seekp(static_cast<std::streamoff>(std::int64_t{1} << 36) - 1);
    sparse.put('\n');
  }
  ASSERT_EQ(std::filesystem::file_size(log), std::uintmax_t{1} << 36);
  Key(Key::F, {.ctrl = true});
  EXPECT_TRUE(form->UserKeyInToolWindow(FormWindow::Overview, Key::D, {.ctrl = true}));
  const ChangesView changes = View().changes;
  EXPECT_TRUE(changes.open);
  ASSERT_EQ(changes.references->size(), 2u);
  EXPECT_EQ((*changes.references)[1].text, "Nelze cist soubor \"" + Utf8Of(log) + "\": soubor je vetsi nez 64 MB");
  EXPECT_TRUE(platform.errors.empty());
}

TEST_F(ToolWindows, EscapeClosesOnlyTheToolWindowAndTheFocusStaysInTheMainWindow) {
  MakeTwoChanges();
  const std::string focused = Focused();
  Key(Key::D, {.ctrl = true});
  Key(Key::F, {.ctrl = true});
  EXPECT_TRUE(ToolKey(FormWindow::Overview, Key::Escape));
  EXPECT_FALSE(View().overview.open);
  EXPECT_EQ(Active(), FormWindow::Main);
  EXPECT_TRUE(ToolKey(FormWindow::Changes, Key::Escape));  // reached by the mouse: closes all the same
  EXPECT_FALSE(View().changes.open);
  EXPECT_EQ(Active(), FormWindow::Main);
  EXPECT_EQ(Focused(), focused);
  EXPECT_EQ(Coding(), "3D2F0340078003");
  EXPECT_FALSE(form->CloseRequested());
  EXPECT_TRUE(platform.questions.empty());

  // The close box of an inactive tool window leaves the keyboard where it is; of the active one, the
  // main window takes it.
  Key(Key::F, {.ctrl = true});
  form->UserActivatesWindow(FormWindow::Main);
  Key(Key::D, {.ctrl = true});
  form->UserClosesOverview({900, 100, 400, 300});
  EXPECT_EQ(Active(), FormWindow::Changes);
  form->UserClosesChangesView({900, 500, 400, 200});
  EXPECT_EQ(Active(), FormWindow::Main);
  EXPECT_FALSE(form->UserActivatesWindow(FormWindow::Changes));  // a closed window takes no activation
  EXPECT_EQ(Active(), FormWindow::Main);
}

TEST_F(ToolWindows, EnterRevertsOnlyALineTheUserChose) {
  MakeTwoChanges();
  Key(Key::D, {.ctrl = true});
  EXPECT_TRUE(View().changes.chosen.empty());
  EXPECT_FALSE(View().changes.canTake);
  EXPECT_TRUE(ListKey(Key::Enter));  // no line chosen: nothing reverted
  EXPECT_EQ(Coding(), "3D2F0340078003");

  EXPECT_TRUE(ListKey(Key::Down));  // the first line
  EXPECT_EQ(View().changes.chosen, std::vector<std::size_t>{0});
  ListKey(Key::Down);
  ListKey(Key::Down);  // stays on the last
  EXPECT_EQ(View().changes.chosen, std::vector<std::size_t>{1});
  EXPECT_EQ(View().changes.current, 1u);
  ListKey(Key::Up);
  EXPECT_TRUE(View().changes.canTake);
  ListKey(Key::Enter);  // byte 1 bit 5 back
  EXPECT_EQ(Coding(), "3D0F0340078003");
  EXPECT_TRUE(View().changes.chosen.empty());  // the next line is not chosen for the user
  ListKey(Key::Enter);
  EXPECT_EQ(Coding(), "3D0F0340078003");
  EXPECT_FALSE(ListKey(Key::Escape));  // the window's key, not the list's
}

TEST_F(ToolWindows, AChosenLineThatNowReadsOtherwiseIsNoLongerChosen) {
  MakeTwoChanges();
  Key(Key::D, {.ctrl = true});
  form->UserChoosesChanges({0}, 0);  // byte 1 bit 5
  form->UserActivatesWindow(FormWindow::Main);
  Toggle(5);  // that change undone in the main window: line 0 is byte 6's now
  EXPECT_TRUE(View().changes.chosen.empty());
  EXPECT_EQ(View().changes.current, std::nullopt);
  form->UserActivatesWindow(FormWindow::Changes);
  ListKey(Key::Enter);
  EXPECT_EQ(Coding(), "3D0F0340078003");

  form->UserChoosesChanges({0}, 0);
  Key(Key::D, {.ctrl = true});  // opened again: no line chosen
  EXPECT_TRUE(View().changes.chosen.empty());
}

TEST_F(ToolWindows, ChoosingAnOverviewLineGivesTheKeyboardToTheMainWindow) {
  Key(Key::F, {.ctrl = true});
  const auto lines = SearchOverview("parking");
  ASSERT_EQ(lines.size(), 1u);
  form->UserChoosesOverviewLine(0);
  EXPECT_EQ(Active(), FormWindow::Main);
  EXPECT_EQ(Focused(), BitBox(5));
  EXPECT_TRUE(View().overview.open);
}

// The keys the window uses go no further: a focused list must not also step its value at Page Up.
TEST_F(ToolWindows, TheWindowsOwnKeysAreNotPassedOnToTheFocusedControl) {
  struct Case {
    tarvo::Key key;
    bool shift, used;
  };
  ClickByte(1);
  Click(BitBox(0));
  for (const Case& c : {Case{Key::PageUp, false, true}, Case{Key::PageDown, false, true}, Case{Key::F6, false, true},
                        Case{Key::F6, true, true}, Case{Key::Other, false, false}})
    EXPECT_EQ(form->UserKeyDown(c.key, {.shift = c.shift}), c.used) << static_cast<int>(c.key);
}

// Alt with a letter presses the view's buttons or puts the focus into the control of its caption: each
// has a letter of its own, none of the main window's (whose buttons answer from a tool window too, in
// the Qt front end).
TEST_F(ToolWindows, TheChangesViewsAltLettersAreItsOwn) {
  auto letterOf = [](std::string_view caption) {
    const std::size_t at = caption.find('&');
    return at == std::string_view::npos || at + 1 == caption.size()
               ? '\0'
               : static_cast<char>(std::toupper(static_cast<unsigned char>(caption[at + 1])));
  };
  for (const char* edition : {"cs", "en"}) {
    SCOPED_TRACE(edition);
    const EditionScope scope(edition);
    Start();
    std::string taken;
    for (const ControlView& control : View().controls)
      if (control.kind == ControlKind::Button && letterOf(control.text)) taken += letterOf(control.text);
    for (TextKey button : {TextKey::SRevertButton, TextKey::SRevertAllButton, TextKey::STakeButton,
                           TextKey::STakeAllButton, TextKey::SReferenceCaption, TextKey::SReferenceFieldCaption,
                           TextKey::SSaveRecipeButton}) {
      const char letter = letterOf(T(button));
      ASSERT_NE(letter, '\0') << T(button);
      EXPECT_EQ(taken.find(letter), std::string::npos) << T(button) << " beside " << taken;
      taken += letter;
    }
  }
}

}  // namespace
}  // namespace tarvo::testing
