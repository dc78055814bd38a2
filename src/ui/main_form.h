#pragma once
// The main window as a model: its controls, the coding state and every handler. Its public face is
// what the user does (the User… events, each naming its control by id) and what the window shows
// (View); a front end draws the one and feeds the other, and tests drive it the same way.

#include <array>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "explain/coding_report.h"
#include "explain/label_parameters.h"
#include "explain/label_tables.h"
#include "explain/recipe.h"
#include "ui/about_box.h"
#include "ui/change_marks.h"
#include "ui/changes_reference.h"
#include "ui/changes_selection.h"
#include "ui/controls.h"
#include "ui/counting_platform.h"
#include "ui/form_view.h"
#include "ui/front_window.h"
#include "ui/kept_tool_frame.h"
#include "ui/overview.h"
#include "ui/platform.h"
#include "ui/recipe_check_cache.h"
#include "ui/undo_history.h"

namespace tarvo {

struct RecipeLabels;

// Keys the window acts on, by their virtual key codes: those of the window's key handler, and the
// dialog keys of the platform (Enter presses the focused button, the arrows move between buttons and boxes).
enum class Key : int {
  Tab = 9,
  Enter = 13,
  Escape = 27,
  PageUp = 33,
  PageDown = 34,
  Left = 37,
  Up = 38,
  Right = 39,
  Down = 40,
  Space = 32,
  A = 65,
  D = 68,
  F = 70,
  R = 82,
  V = 86,
  Y = 89,
  Z = 90,
  F1 = 112,
  F6 = 117,
  Other = 0
};
struct Modifiers {
  bool shift = false, alt = false, ctrl = false;
};

// The ids of the window's controls. A family is one id with the number after it: "byteField3".
namespace control_ids {
inline constexpr std::string_view kCodingField = "codingField";
inline constexpr std::string_view kByteCount = "byteCount";
inline constexpr std::string_view kReadLabelsButton = "readLabelsButton";
inline constexpr std::string_view kChangesButton = "changesButton";
inline constexpr std::string_view kRecipeButton = "recipeButton";
inline constexpr std::string_view kAboutButton = "aboutButton";
inline constexpr std::string_view kByteField = "byteField";
inline constexpr std::string_view kByteMark = "byteMark";
inline constexpr std::string_view kByteCaption = "byteCaption";
inline constexpr std::string_view kBinaryCaption = "binaryCaption";
inline constexpr std::string_view kBinaryField = "binaryField";
inline constexpr std::string_view kDecimalCaption = "decimalCaption";
inline constexpr std::string_view kDecimalField = "decimalField";
inline constexpr std::string_view kExampleHint = "exampleHint";
inline constexpr std::string_view kExampleLink = "exampleLink";
inline constexpr std::string_view kStepNumber = "stepNumber";
inline constexpr std::string_view kBitCaption = "bitCaption";
inline constexpr std::string_view kBitBox = "bitBox";
inline constexpr std::string_view kBitMark = "bitMark";
inline constexpr std::string_view kBitText = "bitText";
inline constexpr std::string_view kParameterList = "parameterList";
inline constexpr std::string_view kShortRow = "shortRow";
inline constexpr std::string_view kHandOverButton = "handOverButton";
inline constexpr std::string_view kStatusBar = "statusBar";
// The id of member number of a family.
inline std::string Numbered(std::string_view family, int number) {
  return std::string(family) + std::to_string(number);
}
}  // namespace control_ids

// The outer frames of the tool windows as the window closes; none for one not opened in this run.
struct ToolWindowFrames {
  std::optional<ScaledFrame> changes = std::nullopt, overview = std::nullopt, recipe = std::nullopt;
};

class MainForm {
 public:
  static constexpr int kClientWidth = 684;
  static constexpr int kClientHeight = 282;
  static constexpr int kByteFields = 25;
  static constexpr int kShortBitFields = 22;  // byte fields 0 … 21 carry bits 21 … 0 of a short coding
  static constexpr std::string_view kExampleCoding = "3D0F0340078002";
  static constexpr std::string_view kApplicationTitle = "Long Coding";
  static constexpr int kTimerIntervalMs = 1000;
  // The short-coding layout's example link: caption and target.
  static constexpr std::string_view kExampleLinkAddress = "https://tarvo.example.org/a6";
  // The list of row k stands at the right end of the row's text, which then ends before it.
  static Place ParameterListPlace(int k) { return {480, 112 + 16 * k, 196, 16}; }
  static constexpr int kBitTextWidth = 629, kTextBesideListWidth = 421;

  MainForm(Platform& platform, std::filesystem::path programFolder);
  MainForm(const MainForm&) = delete;
  MainForm& operator=(const MainForm&) = delete;

  // ---- What the window shows.
  FormView View() const;

  // ---- User events: the outermost entry points. Each catches the errors of its handlers and shows
  // them in the error box. Texts are in the edition's code page; a control is named by its id.
  // The window that draws the model; without one (tests), nothing is drawn.
  void AttachWindow(FrontWindow& window) { window_ = &window; }
  // Start-up; the window is then shown at its stored place and drawn. The arguments in UTF-8.
  void Start(const std::vector<std::string>& args);
  // The first activation puts the focus into the coding field (once the running event has ended, if
  // one runs).
  void WindowActivated();
  void UserTypes(std::string_view control, std::string text);
  // Mouse press on a control: moves the focus there, then runs its press handler. False when the
  // control that had the focus refused to let it go, or when a box opened during the press: the press
  // then does nothing more in the window (no focus change, no click).
  bool UserPresses(std::string_view control);
  // A button pressed or a check box toggled by the user (mouse, space bar or accelerator).
  void UserActivates(std::string_view control);
  // Alt with a letter: presses the visible button whose caption marks that letter with "&", the focus
  // staying where it is. False when no button carries it.
  bool UserPressesAccelerator(char letter);
  // The close box: true when the window may close (asked first when changes were not handed over).
  bool UserClosesWindow();
  void UserTabs(bool forward);
  // Every key the window gets, before its focused control. True when the window used it (Tab and
  // Shift+Tab move the focus, a shortcut, a dialog key); the focused control must not get it then.
  bool UserKeyDown(Key key, Modifiers modifiers);
  // The mouse over a control (empty: the bare window area). True when the window must be drawn again
  // (the status bar's hint changed); most moves change nothing.
  bool UserMovesMouse(std::string_view control);
  void UserClicksLink(std::string_view control);
  // The user picks item index of a parameter's drop-down list: the parameter takes that value.
  void UserChoosesListItem(std::string_view control, int index);
  // The changes view compares the coding with a reference: the original, a hand-over of the coding log, or
  // a coding the user typed. Its lines are taken over from the reference (with the original: reverted), each
  // take-over one step to undo, put in as typing in the coding field would.
  void UserChoosesReference(std::size_t item);      // an item of the reference list (a problem line: nothing)
  void UserTypesReference(std::string text);        // the reference field's whole text after each edit
  bool UserPastesReference();                       // Ctrl+V in the view outside a text field; true when used
  // The list's selection as the user left it: a click, Ctrl/Shift with a click, the list's own keys.
  void UserChoosesChanges(std::vector<std::size_t> lines, std::optional<std::size_t> current);
  // Up/Down move the current line and choose it alone; Space toggles the current line; Ctrl+A chooses every
  // line; Enter takes over (reverts) the chosen lines. True when used.
  bool UserKeyInChangesList(Key key, Modifiers modifiers);
  void UserTakesOverChange(std::size_t line);       // a double click on a line
  void UserTakesOverChosenChanges();                // the first button
  void UserTakesOverAllChanges();                   // the second button
  void UserClosesChangesView(ScaledFrame frame);
  // A key in a tool window before its focused control: Escape closes it and the main window takes the
  // keyboard again; F6 (Shift+F6: backwards) goes on to the next open window; Enter in the recipe's
  // preview applies it; Ctrl+D, Ctrl+F, Ctrl+R, and Ctrl+Z and Ctrl+Y (Ctrl+Shift+Z) for undo and redo
  // do what they do in the main window, except that a text field with the keyboard (textFieldFocused)
  // keeps its own undo. True when used.
  // frame: where the window's outer frame stands, kept when the key closes it.
  bool UserKeyInToolWindow(FormWindow window, Key key, Modifiers modifiers, std::optional<ScaledFrame> frame = std::nullopt,
                           bool textFieldFocused = false);
  // The user activated a window (a click, the window manager). True when that changed the active one.
  bool UserActivatesWindow(FormWindow window);
  // The overview (see ui/overview.h). A line is named by its row in the view's overview; a row that
  // is no line does nothing.
  void UserSearchesOverview(std::string query);
  void UserSelectsOverviewLine(std::size_t line);
  // A key in the overview's search field. Down: the first line becomes the current one and the list
  // takes the keyboard focus (true); false for any other key, or without lines (the field keeps it).
  bool UserKeyInOverviewSearch(Key key);
  // Enter or a double click on a line: its byte is selected as a click on its byte field selects it,
  // and the focus goes to its box (a short coding's bit field).
  void UserChoosesOverviewLine(std::size_t row);
  // The line's check box: the bit toggles through the same handlers as the window's own box or field.
  // The lines are then drawn anew, so that a box the model did not follow (a ticked value) shows its
  // state again.
  void UserTogglesOverviewLine(std::size_t row);
  void UserClosesOverview(ScaledFrame frame);
  // Recipes. Opening: the "Recept…" button or Ctrl+R (anywhere) chooses a file in Recepty and shows
  // its preview. Applying: "Pouzit" or Enter in the preview; it asks first when some step is refused.
  // The close box of the preview (frame: where the user left it). Saving: the changes view's button
  // writes the changes against the original as a recipe.
  void UserOpensRecipe();
  void UserAppliesRecipe();
  void UserClosesRecipe(ScaledFrame frame);
  void UserSavesChangesAsRecipe();
  void TimerTick();
  // The window is closing; movedTo: where the user moved its outer frame, if anywhere.
  void Closing(std::optional<Place> movedTo, const ToolWindowFrames& toolFrames = {});
  // The window system asks to close the window (its close box, or a close the model asked for). Later:
  // a handler still runs, the close comes again once it has ended. Stay: the user kept the window.
  // Close: the place is stored and the window closes now.
  enum class CloseAnswer { Later, Stay, Close };
  CloseAnswer WindowAsksToClose(std::optional<Place> movedTo, const ToolWindowFrames& toolFrames = {});

  // True once the window is to close: by Escape or by the stop file, never while a handler runs.
  bool CloseRequested() const { return closeRequested_; }
  // The diagnostic program asked for the stop while an event still runs (a box of the program is open).
  bool StopPending() const { return stopPending_; }
  bool Busy() const { return eventDepth_ > 0; }

 private:
  // ---- Making the controls.
  void BuildLayout();
  template <class C>
  C& Add(std::string id, Place place, ControlHandlers handlers = {}, ControlKind kind = ControlKind::Label);
  Control* Find(std::string_view id);
  // The visible button whose caption marks this letter with "&" (Alt+letter presses it); none: nullptr.
  Control* AcceleratorTarget(char letter);
  std::vector<Control*> TabOrder();
  bool IsTabStop(const Control& control) const;

  void UserClicksLink(const LinkLabel& link);  // a link of the window or of the about box

  // ---- The running of events and the focus.
  template <class Handler>
  void RunEvent(Handler&& handler);
  // An event the user made with a key, a click or typing (not a mouse move, nor the timer).
  template <class Handler>
  void RunUserAction(Handler&& handler);
  bool ConfirmClose();
  bool IsPendingValue(const Control& control) const;
  void TakePendingValue();
  void KeepFocusVisible();
  // Moves the focus: the leave handler of the control losing it, then the enter handler of the new one.
  // An exception from the leave handler leaves the focus where it was.
  void MoveFocus(Control* target, bool byKeyboard);
  void MoveFocusInTabOrder(bool forward);
  bool DialogKey(Key key, Modifiers modifiers);
  bool ShortcutKey(Key key, Modifiers modifiers);

  // ---- Start-up, the coding field and the layouts.
  void StartUp(const std::vector<std::string>& args);
  void CodingEdited();
  void CodingFieldEntered();
  void CodingFieldLeft();
  void ShowShortLayout();
  void ShowLongLayout();
  void ResetShortRows();

  // ---- The refresh: what the window shows of the coding.
  void Refresh();
  void ShowSelectedByte();
  bool ShowBitsOfSelectedByte();
  void ReportSelectedPair() const;
  void ShowBitTexts();
  void ShowShortRowText(std::uint8_t row, const std::string& weightText);
  void UnmarkByteFields();
  void EnableShortBitFields();
  // Shows a byte's bits in the boxes (none: no byte, cleared boxes that take no clicks).
  void SetBoxes(std::optional<std::uint8_t> byte, std::int32_t value);
  bool SelectedByteHasField() const { return selectedByte_ >= 1 && selectedByte_ <= kByteFields; }
  // The last byte the keyboard steps to: the coding's last whole byte, or the one its lone last digit
  // begins where a field shows that digit.
  int LastByte() const;
  // The byte field that is the Tab stop of a long coding: the selected byte's while it shows a byte or
  // the lone last digit (the last field's for a byte beyond the fields), else, when the coding has got
  // shorter than the selection, the last field that shows one.
  int ByteFieldStop() const;

  // ---- Choosing and editing a byte.
  void ByteFieldChosen(int i);
  void StepByte(int direction);
  void BitBoxToggled(int k);
  // Writes the toggled boxes into the byte they show; without a box edit, the typed value of byte n's field.
  void WriteBoxesIntoByte(int n);
  void ByteFieldLeft(int i);
  void DecimalFieldPressed();
  void BinaryFieldPressed();
  void DecimalFieldLeft();
  void BinaryFieldLeft();
  void CommitTypedByte(std::uint8_t value, EditField& from);
  void RecomposeShortBit(int fieldIndex);
  // Puts a byte (counted from 1) into the coding and shows it.
  void WriteByte(int n, std::uint8_t value);

  // ---- Parameters in the window: their rows for the shown byte, their lists, and setting a value.
  void ShowParameterRows();
  void ParameterListsFollowLayout();
  void ListItemChosen(int row, int index);
  void SetParameterValue(const LabelParameter& parameter, int value);
  std::optional<int> ByteOfCoding(int byte) const;

  // ---- Label files.
  void LoadModuleLabels(const std::string& utf8Name);
  void ReadLabelsChosen();
  bool ReadLongCodingLabels(LineReader& lines);

  // ---- Keys, hints, the about box, the hand-over, the stop file.
  // True when the window used the key (the focused control must not get it as well).
  bool KeyPreview(Key key, Modifiers modifiers);
  void ShowHint(const Control& control);
  void ShowFocusHint(const Control& control);
  void MouseOverWindow();
  void ShowAbout();
  void HandOver();
  void LogHandOver(const std::string& coding);
  void CheckStopFile();
  void StoreWindowPlace();
  // A message of a handler: it stands in the status bar until the next user action, whatever the mouse
  // moves over; a hint then takes its place again. One about the coding or byte as shown now (a hand-over)
  // goes at the next action even where no hint takes its place.
  void SetStatus(std::string text, bool endsWithNextAction = false) {
    messageStands_ = !text.empty();
    messageEndsWithAction_ = endsWithNextAction && messageStands_;
    if (messageStands_) ++statusMessages_;
    statusBar_->SetText(std::move(text));
  }

  // ---- Changes, undo and redo.
  // The diff of the coding against this reference; none when the codings cannot be compared or label texts
  // cannot be read (problem: why; nothing of it leaves as an exception: the views ask outside any event).
  std::optional<CodingDiff> DiffWith(const std::string& reference, std::string* problem = nullptr) const;
  std::optional<CodingDiff> Changes() const { return DiffWith(original_); }
  // The coding compared with the changes view's reference.
  struct Comparison {
    std::optional<std::string> reference;  // the coding compared with; none: the reference is refused
    std::string problem;                   // why it is refused, or why the codings cannot be compared
    std::optional<CodingDiff> diff;
    std::vector<std::string> lines;        // the diff in words, one per line
  };
  Comparison CompareWithReference() const;
  ChangesView MakeChangesView() const;
  // Gives the controls of the view the names a screen reader reads where their text does not say it.
  void NameControls(FormView& view) const;
  OverviewView MakeOverviewView() const;
  std::optional<OverviewLine> OverviewLineAt(std::size_t row) const;
  void ShowChanges();
  // Puts a coding into the coding field as typing there would, and shows it; the original stays.
  void SetCoding(const std::string& coding);
  // The lines (of the view as the user saw it) set to the reference's values; a value still pending in a
  // field is taken first.
  void TakeOverLines(const std::vector<std::size_t>& lines);
  void TakeOverAll();
  void ReadReferences();
  void ChooseChanges(std::vector<std::size_t> lines, std::optional<std::size_t> current);
  bool KeyInChangesList(Key key, Modifiers modifiers);
  bool ChooseOverviewLine(const OverviewLine& line);
  void ToggleOverviewLine(const OverviewLine& line);
  // ---- The windows with the keyboard: the tool windows opened, closed and gone through by F6.
  void OpenChangesView();
  void OpenOverview();
  // frame: where the user left the window's outer frame, kept for its next opening and for Tarvo.ini.
  void CloseToolWindow(FormWindow window, std::optional<ScaledFrame> frame = std::nullopt);
  bool ToolWindowOpen(FormWindow window) const;
  void SwitchWindow(bool forward);
  bool KeyInToolWindow(FormWindow window, Key key, Modifiers modifiers, std::optional<ScaledFrame> frame,
                       bool textFieldFocused);

  // ---- Recipes: the preview, applying it, and the changes saved as one.
  void OpenRecipe();
  void ApplyRecipe();
  RecipeLabels Labels() const;  // the loaded label tables a recipe is checked against
  RecipeView MakeRecipeView() const;
  void SaveChangesAsRecipe();
  std::string SuggestedRecipeFileName() const;

  bool Undo();
  bool Redo();
  void GoToStep(const UndoHistory::Step& step);

  CountingPlatform platform_;
  std::filesystem::path programFolder_;
  FrontWindow* window_ = nullptr;
  void ShowWindow();

  // ---- The controls, in the order the window makes them (its drawing order).
  std::vector<std::unique_ptr<Control>> controls_;
  EditField* codingField_ = nullptr;
  Control* byteCountLabel_ = nullptr;
  Control* readLabelsButton_ = nullptr;
  Control* changesButton_ = nullptr;
  Control* recipeButton_ = nullptr;
  Control* aboutButton_ = nullptr;
  std::array<EditField*, kByteFields> byteFields_{};
  std::array<Control*, kByteFields> byteMarks_{};
  Control* byteCaption_ = nullptr;
  Control* binaryCaption_ = nullptr;
  EditField* binaryField_ = nullptr;
  Control* decimalCaption_ = nullptr;
  EditField* decimalField_ = nullptr;
  Control* exampleHint_ = nullptr;
  LinkLabel* exampleLink_ = nullptr;
  std::array<Control*, 5> stepNumbers_{};  // "1)" … "5)"
  std::array<Control*, 8> bitCaptions_{};  // "Bit 0" … "Bit 7"
  std::array<CheckBox*, 8> bitBoxes_{};
  std::array<Control*, 8> bitMarks_{};
  std::array<Control*, 8> bitTexts_{};  // the label text of bit k
  // On the row of a parameter's lowest bit, the list of its named values.
  std::array<DropDown*, 8> parameterLists_{};
  std::array<Control*, kShortBits> shortRows_{};  // row r shows weight 2^r
  Control* handOverButton_ = nullptr;
  Control* statusBar_ = nullptr;
  AboutBox aboutBox_;

  // ---- Window.
  std::string caption_;  // in UTF-8: it shows the module text as received
  std::string longCaption_;  // the long layout's caption, put back when the short layout's ends
  std::string moduleCaption_;  // the long layout's caption while no label file's texts are shown
  int left_ = 0, top_ = 0;
  Control* focus_ = nullptr;
  bool focusByKeyboard_ = false;
  bool messageStands_ = false;  // the status bar holds a handler's message, not a hint
  bool messageEndsWithAction_ = false;  // the standing message goes at the next action, hint or none
  bool keyLeftToControl_ = false;  // the running key goes on to the focused control, unused by the window
  int statusMessages_ = 0;
  bool activatedOnce_ = false;
  bool activationPending_ = false;
  int eventDepth_ = 0;
  bool stopPending_ = false;  // the stop file was seen while an event still ran
  bool closeRequested_ = false;
  bool changesViewOpen_ = false;
  bool overviewOpen_ = false;
  FormWindow activeWindow_ = FormWindow::Main;
  ChangesReference reference_;
  ChangesSelection chosenChanges_;
  KeptToolFrame changesFrame_, overviewFrame_, recipeFrame_;
  // The recipe in the preview as read from its file, the file's name (code page) and the last one chosen.
  bool recipeOpen_ = false;
  RecipeReading recipe_;
  mutable RecipeCheckCache recipeCheck_;  // the preview's check, kept while nothing it depends on changes
  std::string recipeFileName_;
  std::filesystem::path lastRecipeFile_;

  // ---- Coding state.
  std::string coding_;
  std::uint8_t byteCount_ = 0;
  std::uint8_t selectedByte_ = 1;  // counted from 1
  std::string selectedPair_;       // the selected byte's two digits
  bool shortLayout_ = false;
  bool fromDiagnosticProgram_ = false;  // the coding came on the command line
  bool boxEditPending_ = false;         // a box was toggled and its byte is not yet written
  bool shortTextsSearched_ = false;     // short rows show the label texts, not only their weights
  std::array<bool, 26> shortRowTaken_{};
  BitTextTable labelTexts_;
  LabelParameters parameters_;
  ShortTextSlots shortTexts_;
  std::size_t shortTextSearchStart_ = 0;
  // The byte (counted from 1) whose bits the boxes show; none while no byte is shown.
  std::optional<std::uint8_t> boxesByte_;
  bool settingBoxes_ = false;  // the refresh sets the boxes
  // The parameter of each row's list as it was shown (row: its lowest bit).
  std::array<std::optional<LabelParameter>, 8> listParameter_;
  std::filesystem::path lastChosenFile_;

  // ---- Hand-over.
  std::string handOverCoding_;  // the coding field's text, in the edition's code page
  // As received on the command line, in UTF-8: they go back out unchanged.
  std::string moduleKey_, moduleText_;
  // The coding the changes are counted from: the diagnostic program's; without one, the coding as the
  // user last entered it in the coding field (typed, pasted or the example filled in).
  std::string original_;
  // The last hand-over and the original it was counted from: changes not yet handed over are counted
  // from it while the original stays, from the original otherwise.
  struct HandedOver {
    std::string original, coding;
  };
  std::optional<HandedOver> handedOver_;

  // ---- Changes.
  UndoHistory history_;
  bool typingInCodingField_ = false;  // the running event types in the coding field
  ChangeMarks changeMarks_;
  Overview overview_;
  int overviewToggles_ = 0;  // the lines are drawn anew after each toggle
};

}  // namespace tarvo
