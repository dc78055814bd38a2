// Recipes in the window: opening one from Recepty, its preview against the coding, applying it as one
// edit, and the changes saved as a recipe that does them again.
#include <chrono>

#include "texts/text_fill.h"
#include "ui/form_fixture.h"

namespace tarvo::testing {
namespace {

// The sample CAN gateway's labels in brief: the transport mode stands in byte 6, not in byte 3.
std::string GatewayLabels() {
  std::string file = "CAN Gateway;Gateway\r\n";
  for (int byte = 0; byte < 7; ++byte)
    for (int k = 0; k < 8; ++k) {
      const char* text = byte == 1 && k == 5   ? "Parking aid"
                         : byte == 1 && k == 6 ? "Trailer module"
                         : byte == 3 && k == 0 ? "Door module driver"
                         : byte == 6 && k == 0 ? "Gateway in transport mode"
                                               : "";
      file += "Byte 0" + std::to_string(byte) + " Bit " + std::to_string(k) + " " + text + "\r\n";
    }
  return file;
}
constexpr const char* kOriginal = "3D0F0340078002";
// Two steps the labels allow, one they refuse: its text is that of byte 6.
constexpr const char* kGatewayRecipe =
    ";Parking aid and trailer;For the 7-byte gateway\r\n"
    "Byte 01 Bit 5 = 1 Parking aid\r\nByte 01 Bit 6 = 1 Trailer module\r\n"
    "Byte 03 Bit 0 = 1 Gateway in transport mode\r\n";

class Recipes : public FormTest {
 protected:
  void SetUp() override {
    folder.Write("Labels/19-CAN Gateway-7Byte.xpl", GatewayLabels());
    std::filesystem::create_directories(folder.path() / "Recepty");
    Start({kOriginal, "19", "CAN Gateway"});
  }
  // Ctrl+R, with the dialog answering this file of Recepty (written first when content is given).
  void OpenRecipe(const std::string& name, const char* content = nullptr) {
    if (content) folder.Write("Recepty/" + name, content);
    platform.dialogAnswers.push_back(folder.path() / "Recepty" / name);
    Key(Key::R, {.ctrl = true});
  }
  bool InPreview(tarvo::Key key) { return form->UserKeyInToolWindow(FormWindow::Recipe, key, {}); }
  RecipeView Preview() const { return View().recipe; }
  std::vector<bool> Refused() const {
    std::vector<bool> marked;
    for (const ListLineView& line : Preview().lines) marked.push_back(line.marked);
    return marked;
  }
};

TEST_F(Recipes, AStepTheLabelsRefuseIsAskedAboutAndOneUndoTakesTheRecipeBack) {
  OpenRecipe("gateway.tvr", kGatewayRecipe);
  RecipeView preview = Preview();
  ASSERT_TRUE(preview.open);
  EXPECT_EQ(View().activeWindow, FormWindow::Recipe);
  EXPECT_EQ(preview.name, "Parking aid and trailer");
  EXPECT_EQ(preview.note, "For the 7-byte gateway");
  EXPECT_EQ(Refused(), (std::vector<bool>{false, false, true}));
  EXPECT_EQ(preview.lines[0].text, "Byte 1 Bit 5 Parking aid: 0 -> 1");
  EXPECT_NE(preview.lines[2].text.find("Gateway in transport mode"), std::string::npos);
  EXPECT_TRUE(preview.canApply);
  EXPECT_EQ(preview.applyButtonText, T(TextKey::SRecipeApplyButton));

  platform.answers = {false, true};
  EXPECT_TRUE(InPreview(Key::Enter));  // No: nothing changes, the preview stays
  EXPECT_EQ(platform.questions,
            std::vector<std::string>{FillText(T(TextKey::SRecipeApplyQuestion), {"2", "3"})});
  EXPECT_EQ(Coding(), kOriginal);
  EXPECT_TRUE(Preview().open);

  InPreview(Key::Enter);  // Yes: the two steps, and the refused bit stays as it was
  EXPECT_EQ(Coding(), "3D6F0340078002");
  EXPECT_FALSE(Preview().open);
  EXPECT_EQ(View().activeWindow, FormWindow::Main);
  EXPECT_EQ(Status(), FillText(T(TextKey::SRecipeAppliedFew), {"2"}));
  EXPECT_EQ(ChangeLines().size(), 2u);

  Key(Key::Z, {.ctrl = true});
  EXPECT_EQ(Coding(), kOriginal);
  Key(Key::Y, {.ctrl = true});
  PressHandOver();
  EXPECT_EQ(folder.Read("from-lch.txt"), "3D6F0340078002\r\n19\r\nCAN Gateway\r\n");
}

TEST_F(Recipes, ARecipeWithAFaultShowsItsFaultsAndAppliesNothing) {
  OpenRecipe("faulty.tvr", "Byte 01 Bit 5 = 1 Parking aid\r\nByte 01 Bit 9 = 1 Nothing\r\n");
  const RecipeView preview = Preview();
  EXPECT_EQ(preview.name, "faulty.tvr");  // no name line: its file's name
  ASSERT_EQ(preview.lines.size(), 1u);
  EXPECT_EQ(preview.lines[0].text.rfind(FillText(T(TextKey::SRecipeFaultLine), {"2", ""}), 0), 0u);
  EXPECT_TRUE(preview.lines[0].marked);
  EXPECT_FALSE(preview.canApply);
  form->UserAppliesRecipe();
  EXPECT_EQ(Coding(), kOriginal);
  EXPECT_EQ(Status(), T(TextKey::SRecipeHasFaults));
}

TEST_F(Recipes, ThePreviewFollowsTheCodingAndHasNothingToApplyOnceAllIsSo) {
  OpenRecipe("gateway.tvr", kGatewayRecipe);
  Paste("3D6F0340078002");
  EXPECT_EQ(Refused(), (std::vector<bool>{false, false, true}));
  EXPECT_NE(Preview().lines[0].text.find(FillText(T(TextKey::SRecipeAlready), {"1"})), std::string::npos);
  EXPECT_FALSE(Preview().canApply);
  InPreview(Key::Enter);
  EXPECT_EQ(Status(), T(TextKey::SRecipeNothingToChange));
  EXPECT_TRUE(platform.questions.empty());
}

// Labels loaded while the preview is open check its steps anew, as a changed coding does.
TEST_F(Recipes, ThePreviewFollowsTheLabelsLoaded) {
  OpenRecipe("gateway.tvr", kGatewayRecipe);
  EXPECT_EQ(Refused(), (std::vector<bool>{false, false, true}));
  std::string labels = GatewayLabels();
  labels.replace(labels.find("Door module driver"), 18, "Gateway in transport mode");
  labels.replace(labels.rfind("Gateway in transport mode"), 25, "");
  folder.Write("Labels/moved.xpl", labels);
  LoadLabels("moved.xpl");
  EXPECT_EQ(Refused(), (std::vector<bool>{false, false, false}));
}

// A recipe of one long line (as long as one may be) is checked once, not for every view the window
// draws: a hundred events, each with its view, take far less than twenty openings that check it.
TEST_F(Recipes, ARecipeOfOneLongLineIsNotCheckedForEveryView) {
  using Clock = std::chrono::steady_clock;
  const std::string recipe = ";Long\r\nByte 01 Bit 5 = 1 " + std::string(kRecipeMaxLine - 18, 'x') + "\r\n";
  const Clock::time_point start = Clock::now();
  OpenRecipe("long.tvr", recipe.c_str());
  ASSERT_EQ(Preview().lines.size(), 1u);
  const Clock::duration opening = Clock::now() - start;
  const Clock::time_point eventsStart = Clock::now();
  for (int event = 0; event < 100; ++event) {
    form->UserMovesMouse(event % 2 ? kCodingField : "");
    EXPECT_TRUE(Preview().lines[0].marked);
  }
  EXPECT_LT(Clock::now() - eventsStart, opening * 20);
}

// The value typed into a field is taken before the recipe; as it changes what the preview showed,
// the user sees the preview anew before anything is applied.
TEST_F(Recipes, AValueTakenFirstThatChangesTheStepsStopsTheApplying) {
  OpenRecipe("gateway.tvr", kGatewayRecipe);
  ClickByte(1);
  TypeInto(kDecimalField, "47");  // 2F: bit 5 set, not yet taken
  form->UserAppliesRecipe();
  EXPECT_EQ(Coding(), "3D2F0340078002");
  EXPECT_EQ(Status(), T(TextKey::SRecipeChangedMeanwhile));
  EXPECT_TRUE(Preview().open);
  platform.answers = {true};
  form->UserAppliesRecipe();
  EXPECT_EQ(Coding(), "3D6F0340078002");
  EXPECT_EQ(Status(), FillText(T(TextKey::SRecipeAppliedOne), {"1"}));
}

TEST_F(Recipes, EscapeClosesThePreviewWithoutChangesAndItsFrameIsKept) {
  OpenRecipe("gateway.tvr", kGatewayRecipe);
  EXPECT_TRUE(InPreview(Key::Escape));
  EXPECT_FALSE(Preview().open);
  EXPECT_EQ(View().activeWindow, FormWindow::Main);
  EXPECT_EQ(Coding(), kOriginal);

  OpenRecipe("gateway.tvr");
  form->UserClosesRecipe({700, 50, 500, 300});
  EXPECT_EQ(Preview().frame, (ScaledFrame{{700, 50, 500, 300}}));
  form->Closing(Place{10, 20, 0, 0});
  EXPECT_NE(folder.Read("Tarvo.ini")
                .find("Recipe-x=700\r\nRecipe-y=50\r\nRecipe-width=500\r\nRecipe-height=300\r\nRecipe-dpi=96\r\n"),
            std::string::npos);
}

TEST_F(Recipes, TheButtonOpensTheDialogInRecepty) {
  EXPECT_EQ(Shown(kRecipeButton).tooltip, "Recept... (Ctrl+R, Alt+R)");
  EXPECT_GT(PlaceOf(kRecipeButton).left, PlaceOf(kChangesButton).left + PlaceOf(kChangesButton).width);
  EXPECT_LT(PlaceOf(kRecipeButton).left + PlaceOf(kRecipeButton).width, PlaceOf(kAboutButton).left);
  platform.dialogAnswers.push_back(std::nullopt);
  EXPECT_TRUE(form->UserPressesAccelerator('r'));
  ASSERT_EQ(platform.dialogs.size(), 1u);
  EXPECT_EQ(platform.dialogs[0].initialFolder, folder.path() / "Recepty");
  EXPECT_EQ(platform.dialogs[0].filter, T(TextKey::SRecipeFilter));
  EXPECT_FALSE(Preview().open);  // cancelled

  OpenRecipe("missing.tvr");  // a file that cannot be read: named in the error box
  ASSERT_EQ(platform.errors.size(), 1u);
  EXPECT_NE(platform.errors[0].find("missing.tvr"), std::string::npos);
  EXPECT_FALSE(Preview().open);
}

TEST_F(Recipes, FromAToolWindowCtrlROpensARecipeAndF6GoesRoundItToo) {
  form->UserActivates(kChangesButton);
  folder.Write("Recepty/gateway.tvr", kGatewayRecipe);
  platform.dialogAnswers.push_back(folder.path() / "Recepty" / "gateway.tvr");
  EXPECT_TRUE(form->UserKeyInToolWindow(FormWindow::Changes, Key::R, {.ctrl = true}));
  EXPECT_EQ(View().activeWindow, FormWindow::Recipe);
  InPreview(Key::F6);
  EXPECT_EQ(View().activeWindow, FormWindow::Main);
  form->UserKeyInToolWindow(FormWindow::Changes, Key::F6, {.shift = true});
  EXPECT_EQ(View().activeWindow, FormWindow::Main);
  form->UserActivatesWindow(FormWindow::Main);
  form->UserKeyInToolWindow(FormWindow::Main, Key::F6, {});
  EXPECT_TRUE(form->UserActivatesWindow(FormWindow::Recipe));
}

TEST_F(Recipes, ChangesSavedAsARecipeDoTheSameOnTheOriginal) {
  EXPECT_FALSE(View().changes.canSaveRecipe);
  form->UserSavesChangesAsRecipe();
  EXPECT_EQ(Status(), T(TextKey::SRecipeNoChangesToSave));
  EXPECT_TRUE(platform.saveDialogs.empty());

  Paste("3D6F0340078003");
  EXPECT_TRUE(View().changes.canSaveRecipe);
  const auto saved = folder.path() / "Recepty" / "mine.tvr";
  platform.dialogAnswers.push_back(saved);
  form->UserSavesChangesAsRecipe();
  ASSERT_EQ(platform.saveDialogs.size(), 1u);
  EXPECT_EQ(platform.saveDialogs[0].initialFolder, folder.path() / "Recepty");
  EXPECT_EQ(platform.saveDialogs[0].lastChosen, folder.path() / "Recepty" / "CAN Gateway.tvr");
  EXPECT_NE(Status().find("mine.tvr"), std::string::npos);

  form->UserTakesOverAllChanges();
  OpenRecipe("mine.tvr");
  EXPECT_EQ(Preview().name, "mine");
  InPreview(Key::Enter);
  EXPECT_EQ(Coding(), "3D6F0340078003");
  EXPECT_TRUE(platform.questions.empty());
}

TEST_F(Recipes, AFileThatCannotBeWrittenIsNamedInTheErrorBox) {
  Paste("3D6F0340078002");
  std::filesystem::create_directories(folder.path() / "Recepty" /
                                      "taken.tvr");  // a folder where the file would go
  platform.dialogAnswers.push_back(folder.path() / "Recepty" / "taken.tvr");
  form->UserSavesChangesAsRecipe();
  ASSERT_EQ(platform.errors.size(), 1u);
  EXPECT_EQ(platform.errors[0].rfind(T(TextKey::SRecipeNotSaved), 0), 0u);
  EXPECT_NE(platform.errors[0].find("taken.tvr"), std::string::npos);
  EXPECT_EQ(Coding(), "3D6F0340078002");
}

// The name suggested for a saved recipe comes from the module's text, with nothing in it that would
// lead the file elsewhere.
TEST(RecipeNames, TheSuggestedNameIsTheModulesTextAsAPlainFileName) {
  struct Case {
    const char* moduleText;
    const char* suggested;
  } cases[] = {{"CAN Gateway", "CAN Gateway.tvr"}, {"../Gate\\way: 7?", "-Gate-way- 7-.tvr"}, {" . ", "Recept.tvr"}};
  for (const Case& c : cases) {
    TempFolder folder;
    FakePlatform platform;
    MainForm form(platform, folder.path());
    form.Start({"3D0F0340078002", "19", c.moduleText});
    form.UserTypes(kCodingField, "3D2F0340078002");
    form.UserSavesChangesAsRecipe();
    ASSERT_EQ(platform.saveDialogs.size(), 1u) << c.moduleText;
    EXPECT_EQ(platform.saveDialogs[0].lastChosen.filename().string(), c.suggested) << c.moduleText;
  }
}

}  // namespace
}  // namespace tarvo::testing
