#pragma once
// The main window as a model: its controls, the coding state and every handler. The Qt front end draws
// it and feeds it what the user does; tests drive it directly.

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
#include "ui/about_box.h"
#include "ui/change_marks.h"
#include "ui/controls.h"
#include "ui/counting_platform.h"
#include "ui/overview.h"
#include "ui/platform.h"
#include "ui/undo_history.h"

namespace tarvo {

// Keys the window acts on, by their virtual key codes: those of the window's key handler, and the
// dialog keys of the platform (Enter presses the focused button, the arrows move between buttons and boxes).
enum class Key : int {
  Enter = 13,
  Escape = 27,
  PageUp = 33,
  PageDown = 34,
  Left = 37,
  Up = 38,
  Right = 39,
  Down = 40,
  D = 68,
  F = 70,
  Y = 89,
  Z = 90,
  F1 = 112,
  Other = 0
};
struct Modifiers {
  bool shift = false, alt = false, ctrl = false;
};

class MainForm {
 public:
  static constexpr int kClientWidth = 684;
  static constexpr int kClientHeight = 282;
  static constexpr int kByteFields = 25;
  static constexpr std::string_view kExampleCoding = "3D0F0340078002";
  static constexpr std::string_view kApplicationTitle = "Long Coding";
  static constexpr int kTimerIntervalMs = 1000;
  // The short-coding layout's example link: caption and target.
  static constexpr std::string_view kExampleLinkAddress = "https://tarvo.example.org/a6";

  MainForm(Platform& platform, std::filesystem::path programFolder);
  MainForm(const MainForm&) = delete;
  MainForm& operator=(const MainForm&) = delete;

  // ---- User events: the outermost entry points. Each catches the errors of its handlers and shows
  // them in the error box. Texts are in the edition's code page.
  void Start(const std::vector<std::string>& args);  // runs FormCreate; the arguments in UTF-8
  // The first activation puts the focus into Edit2 (once the running event has ended, if one runs).
  void WindowActivated();
  void UserTypes(EditField& field, std::string text);
  // Mouse press on a control: moves the focus there (edit fields then run their click handler).
  // False when the control that had the focus refused to let it go, or when a box opened during the
  // press: the press then does nothing more in the window (no focus change, no click).
  bool UserPresses(Control& control);
  // A button pressed or a check box toggled by the user (mouse, space bar or accelerator).
  void UserActivates(Control& control);
  // The close box: true when the window may close (asked first when changes were not handed over).
  bool UserClosesWindow();
  void UserTabs(bool forward);
  // True when the window used the key as a dialog key; the focused control must not get it then.
  bool UserKeyDown(Key key, Modifiers modifiers);
  void UserMovesMouse(const Control* over);  // nullptr: the bare window area
  void UserClicksLink(const LinkLabel& link);
  // The changes view: its lines (one per changed bit), reverting one or all, closing it.
  void UserRevertsChange(std::size_t line);
  void UserRevertsAllChanges();
  void UserClosesChangesView();
  // The user picks item index of a parameter's drop-down list: the parameter takes that value.
  void UserChoosesDropDownItem(DropDown& list, int index);

  // ---- The overview (see ui/overview.h).
  using OverviewLine = tarvo::OverviewLine;
  bool OverviewOpen = false;
  // The overview's lines for a query; the overview's own search text when none is given.
  std::vector<OverviewLine> OverviewLines(std::string_view query) const;
  std::vector<OverviewLine> OverviewLines() const { return OverviewLines(overview_.Query()); }
  const Overview& OverviewState() const { return overview_; }
  void UserSearchesOverview(std::string query) { overview_.Search(std::move(query)); }
  void UserSelectsOverviewLine(std::size_t line) { overview_.SetCurrent(line); }
  // A key in the overview's search field. Down: the first line becomes the current one and the list
  // takes the keyboard focus (true); false for any other key, or without lines (the field keeps it).
  bool UserKeyInOverviewSearch(Key key);
  // Enter or a double click on a line: its byte is selected as a click on its byte field selects it,
  // and the focus goes to its box (a short coding's bit field).
  void UserChoosesOverviewLine(const OverviewLine& line);
  // The line's check box: the bit toggles through the same handlers as the window's own box or field.
  void UserTogglesOverviewLine(const OverviewLine& line);
  void UserClosesOverview();
  void TimerTick();
  // The window is closing: stores its position. Left and Top must hold where it is.
  void Closing();

  // True once the window is to close: by Escape or by the stop file, never while a handler runs.
  bool CloseRequested() const { return closeRequested_; }
  // The diagnostic program asked for the stop while an event still runs (a box of the program is open).
  bool StopPending() const { return stopPending_; }
  bool Busy() const { return eventDepth_ > 0; }

  // ---- Controls.
  static constexpr int kShortBitFields = 22;  // E_Byte0 … E_Byte21 carry bits 21 … 0 of a short coding
  // Every control of the window, in the order the window makes them.
  std::vector<const Control*> AllControls() const;
  std::vector<Control*> AllControls();
  // The visible button whose caption marks this letter with "&" (Alt+letter presses it); none: nullptr.
  Control* AcceleratorTarget(char letter);
  const Control* Focused() const { return focus_; }
  bool FocusByKeyboard() const { return focusByKeyboard_; }

  EditField Edit2{"Edit2", {35, 8, 507, 19}};
  Control Label34{"Label34", ControlKind::Label, {13, 10, 15, 13}};
  Control Label2{"Label2", ControlKind::Label, {544, 9, 115, 17}};
  Control Button2{"Button2", ControlKind::Button, {35, 29, 135, 21}};
  Control Label33{"Label33", ControlKind::Label, {13, 33, 15, 13}};
  Control Button4{"Button4", ControlKind::Button, {544, 29, 115, 21}};
  Control Label1{"Label1", ControlKind::Label, {13, 55, 15, 13}};
  std::array<EditField*, kByteFields> E_Byte{};  // E_Byte0 … E_Byte24
  Control Label35{"Label35", ControlKind::Label, {35, 76, 115, 17}};
  Control Label22{"Label22", ControlKind::Label, {153, 78, 40, 13}};
  EditField Edit3{"Edit3", {195, 76, 68, 19}};
  Control Label26{"Label26", ControlKind::Label, {272, 78, 54, 13}};
  EditField Edit1{"Edit1", {328, 76, 33, 19}};
  Control Label20{"Label20", ControlKind::Label, {8, 79, 466, 13}};
  LinkLabel CiaURL2{"CiaURL2", {478, 79, 202, 13}};
  Control Label19{"Label19", ControlKind::Label, {13, 97, 15, 13}};
  std::array<Control*, 8> BitCaption{};        // Label3 … Label10: "Bit 0" … "Bit 7"
  std::array<CheckBox*, 8> CB{};               // CB0 … CB7
  std::array<Control*, 8> BitExplanation{};    // Label11 … Label18: the text of bit k
  std::array<Control*, kShortBits> L_SCode{};  // row r is L_SCode<2^r>
  Control Label36{"Label36", ControlKind::Label, {17, 244, 15, 13}};
  Control Button1{"Button1", ControlKind::Button, {36, 240, 135, 21}};
  Control StatusBar1{"StatusBar1", ControlKind::StatusBar, {0, 262, 684, 20}};
  // Beside the specified layout: the changes against the original coding. The button names how many
  // bits differ and opens the changes view; a red bar marks a changed byte under its field and a
  // changed bit beside its box.
  Control ButtonChanges{"ButtonChanges", ControlKind::Button, {175, 29, 130, 21}};
  std::array<Control*, kByteFields> ByteMark{};
  std::array<Control*, 8> BitMark{};
  // Beside the specified layout: on the row of a parameter's lowest bit, the list of its named values.
  std::array<DropDown*, 8> ParameterList{};
  // The list of row k stands at the right end of the row's text, which then ends before it.
  static Place ParameterListPlace(int k) { return {480, 112 + 16 * k, 196, 16}; }
  static constexpr int kBitTextWidth = 629, kTextBesideListWidth = 421;

  AboutBox aboutBox;

  // ---- Window.
  std::string Caption;  // in UTF-8: it shows the module text as received
  int Left = 0, Top = 0;

  // ---- Coding state.
  std::string CodingText;
  std::uint8_t ByteCount = 0;
  std::uint8_t SelectedByte = 1;  // counted from 1
  std::string SelectedByteHex;
  bool ShortCodingMode = false;
  bool HandOverMode = false;
  bool BitEditPending = false;
  bool ShortTextsActive = false;
  std::array<bool, 26> ShortRowUsed{};
  BitTextTable ExplanationTable;
  LabelParameters Parameters;
  ShortTextSlots ShortCodingTexts;
  std::size_t ShortTextSearchStart = 0;

  // ---- Hand-over parameters.
  std::string HandOverCoding;  // the coding field's text, in the edition's code page
  // As received on the command line, in UTF-8: they go back out unchanged.
  std::string HandOverModuleKey, HandOverModuleText;
  // The coding the changes are counted from: the diagnostic program's; without one, the coding as the
  // user last entered it in the coding field (typed, pasted or the example filled in).
  std::string OriginalCoding;
  bool ChangesViewOpen = false;
  // The changed bits in words, one line each, as the changes view lists them; empty without changes
  // or when a coding cannot be compared (ChangesProblem then says why).
  std::vector<std::string> ChangeLines() const;
  std::string ChangesProblem() const;

  // ---- Handlers, named as the window wires them.
  void FormCreate(const std::vector<std::string>& args);
  void Edit1Change();  // change handler of the coding field Edit2
  void ShortCode();
  void LongCode();
  void ResetShortCoding();
  void EditChange();
  void ResetFontcolor();
  void ShowShortCodeText(std::uint8_t row, const std::string& weightText);
  void E_ByteClick(int i);
  void Edit2Enter();
  void Edit2Exit();
  void CBClick(int k);
  void Button3Click();
  void Edit1Click();
  void Edit3Click();
  void Edit1Exit();
  void Edit3Exit();
  void Edit11Exit();
  void FormKeyDown(Key key, Modifiers modifiers);
  void ShowHint(const Control& control);
  void FormMouseMove();
  void Button1Click();
  void Button2Click();
  void Button4Click();
  void Timer1Timer();
  void FormClose();
  void LoadExplanationFile(const std::string& utf8Name);

 private:
  void BuildLayout();
  std::vector<Control*> TabOrder();
  void Activate(Control& control);
  bool ConfirmClose();
  bool IsPendingValue(const Control& control) const;
  void TakePendingValue();
  void KeepFocusVisible();
  // Moves the focus to the next or the previous visible control in tab order.
  void MoveFocusInTabOrder(bool forward);
  bool DialogKey(Key key, Modifiers modifiers);
  template <class Handler>
  void RunEvent(Handler&& handler);
  // Moves the focus: the exit handler of the control losing it, then the enter handler of the new one.
  // An exception from the exit handler leaves the focus where it was.
  void MoveFocus(Control* target, bool byKeyboard);
  void RunExitHandler(Control& control);
  void RunEnterHandler(Control& control);
  void StepByte(int direction);
  void RecomposeShortBit(int fieldIndex);
  void CommitTypedByte(std::int32_t value, EditField& from);
  // Puts a byte (counted from 1) into the coding and shows it.
  void WriteByte(int n, std::uint32_t value);
  void ShowTableRow();
  void ShowSelectedByte();
  void ForgetStaleBoxes();
  void EnableShortBitFields();
  // Shows a byte's bits in the boxes (none: no byte, cleared boxes that take no clicks).
  void SetBoxes(std::optional<std::uint8_t> byte, std::int32_t value);
  // Parameters in the window: their rows for the shown byte, their lists, and setting a value.
  void ShowParameterRows();
  void ParameterListsFollowLayout();
  void ChooseListItem(const DropDown& list, int index);
  void SetParameterValue(const LabelParameter& parameter, int value);
  std::optional<int> ByteOfCoding(int byte) const;
  bool ReadParameterLabels(LineReader& lines);
  void ReadLabelFile(const std::filesystem::path& path, bool shortCoding);
  void LogHandOver(const std::string& coding);
  // Changes, undo and redo.
  std::optional<CodingDiff> Changes() const;
  void ShowChanges();
  bool ShortcutKey(Key key, Modifiers modifiers);
  // Puts a coding into the coding field as typing there would, and shows it; the original stays.
  void SetCoding(const std::string& coding);
  void RevertChange(std::size_t line);
  void RevertAllChanges();
  bool ChooseOverviewLine(const OverviewLine& line);
  void ToggleOverviewLine(const OverviewLine& line);
  bool Undo();
  bool Redo();
  void GoToStep(const UndoHistory::Step& step);
  void SetStatus(std::string text) { StatusBar1.SetText(std::move(text)); }
  int ByteFieldIndex(const Control& control) const;
  int CheckBoxIndex(const Control& control) const;
  bool SelectedByteHasField() const { return SelectedByte >= 1 && SelectedByte <= kByteFields; }

  CountingPlatform platform_;
  // The byte (counted from 1) whose bits the boxes show; none while no byte is shown.
  std::optional<std::uint8_t> boxesByte_;
  bool settingBoxes_ = false;  // the refresh sets the boxes
  std::filesystem::path programFolder_;
  std::filesystem::path lastChosenFile_;
  std::vector<std::unique_ptr<Control>> owned_;  // the controls made in loops
  Control* focus_ = nullptr;
  bool focusByKeyboard_ = false;
  bool activatedOnce_ = false;
  bool activationPending_ = false;
  int eventDepth_ = 0;
  UndoHistory history_;
  bool typingInCodingField_ = false;  // the running event types in the coding field
  ChangeMarks changeMarks_;
  Overview overview_;
  // The last hand-over and the original it was counted from: changes not yet handed over are counted
  // from it while the original stays, from the original otherwise.
  struct HandedOver {
    std::string original, coding;
  };
  std::optional<HandedOver> handedOver_;
  // The parameter of each row's list as it was shown (row: its lowest bit).
  std::array<std::optional<LabelParameter>, 8> listParameter_;
  bool stopPending_ = false;
  bool closeRequested_ = false;
};

}  // namespace tarvo
