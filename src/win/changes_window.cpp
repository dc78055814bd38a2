#include "win/changes_window.h"

#include <algorithm>
#include <string_view>
#include <utility>

#include "texts/texts.h"
#include "ui/system_colors.h"
#include "win/changes_layout.h"
#include "win/control_set.h"
#include "win/high_contrast.h"
#include "win/text_conversion.h"

namespace tarvo::win {

namespace {

// The timer that puts the next part of the reference list in: a timer waits for the user's keys and
// clicks and for the drawing, as a posted message would not.
constexpr UINT_PTR kFillTimer = 1;
enum : int { kReferencesCaption = 101, kReferences, kFieldCaption, kField, kList, kTake, kTakeAll, kSaveRecipe };

bool Held(int virtualKey) {
  return GetKeyState(virtualKey) < 0;
}

// The width of a text as the control draws it in its font, an "&" marking its letter.
int TextWidth(HWND control, const std::wstring& text) {
  HDC dc = GetDC(control);
  const HGDIOBJ old = SelectObject(dc, reinterpret_cast<HFONT>(SendMessageW(control, WM_GETFONT, 0, 0)));
  RECT rect{};
  DrawTextW(dc, text.c_str(), -1, &rect, DT_CALCRECT | DT_SINGLELINE);
  SelectObject(dc, old);
  ReleaseDC(control, dc);
  return rect.right - rect.left;
}

// An item taken in the drop-down list: picked from its open list, or stepped to with the keys while it
// is closed. Moving through the open list is no choice yet.
bool ItemChosen(WORD code, HWND list) {
  return code == CBN_SELENDOK || (code == CBN_SELCHANGE && !SendMessageW(list, CB_GETDROPPEDSTATE, 0, 0));
}

// The list's keys the model may answer; those it leaves (Shift or Ctrl with the arrows) the list moves by
// itself, and tells its new selection.
bool IsModelListKey(WPARAM key) {
  return key == VK_UP || key == VK_DOWN || key == VK_SPACE || key == VK_RETURN || key == 'A';
}

std::vector<std::size_t> SelectedLines(HWND list) {
  const auto count = SendMessageW(list, LB_GETSELCOUNT, 0, 0);
  std::vector<int> items(static_cast<std::size_t>(std::max<LRESULT>(count, 0)));
  if (!items.empty())
    SendMessageW(list, LB_GETSELITEMS, static_cast<WPARAM>(items.size()), reinterpret_cast<LPARAM>(items.data()));
  return {items.begin(), items.end()};
}

}  // namespace

ChangesWindow::ChangesWindow(MainForm& form, HWND owner, std::function<void()> afterEvent)
    : ToolWindow(owner, ToWide(Text(TextKey::SChangesTitle)), {ChangesView::kWidth, ChangesView::kHeight},
                 {ChangesView::kUsableWidth, ChangesView::kUsableHeight}),
      form_(form),
      afterEvent_(std::move(afterEvent)) {
  // Each caption stands before its control in the Tab order: its Alt letter puts the focus there.
  const std::string_view referencesCaption = Text(TextKey::SReferenceCaption),
                         fieldCaption = Text(TextKey::SReferenceFieldCaption);
  referencesCaption_ =
      AddChild(L"STATIC", ToWide(referencesCaption), SS_LEFT | SS_CENTERIMAGE, 0, kReferencesCaption);
  references_ = AddChild(L"COMBOBOX", L"", CBS_DROPDOWNLIST | WS_VSCROLL, 0, kReferences);
  fieldCaption_ = AddChild(L"STATIC", ToWide(fieldCaption), SS_LEFT | SS_CENTERIMAGE, 0, kFieldCaption);
  field_ = AddChild(L"EDIT", L"", ES_AUTOHSCROLL, WS_EX_CLIENTEDGE, kField);
  list_ = AddChild(L"LISTBOX", L"", LBS_NOTIFY | LBS_EXTENDEDSEL | LBS_NOINTEGRALHEIGHT | WS_VSCROLL | WS_HSCROLL,
                   WS_EX_CLIENTEDGE, kList);
  for (const int id : {kTake, kTakeAll}) buttons_.push_back(AddChild(L"BUTTON", L"", BS_PUSHBUTTON, 0, id));
  buttons_.push_back(
      AddChild(L"BUTTON", ToWide(Text(TextKey::SSaveRecipeButton)), BS_PUSHBUTTON, 0, kSaveRecipe));
  // The drop-down list and the field read as their captions, the field with why its text is refused as
  // its description; the list as the window's title, its lines as they read.
  referencesText_ = std::make_shared<AccessibleText>(AccessibleText{ToWide(CaptionedControlName(referencesCaption))});
  ProvideAccessibleText(references_, referencesText_);
  fieldText_ = std::make_shared<AccessibleText>(AccessibleText{ToWide(CaptionedControlName(fieldCaption))});
  ProvideAccessibleText(field_, fieldText_);
  listText_ = std::make_shared<AccessibleText>(AccessibleText{ToWide(Text(TextKey::SChangesTitle))});
  ProvideAccessibleText(list_, listText_);
}

void ChangesWindow::Layout(SIZE client) {
  const int captionText = std::max(TextWidth(referencesCaption_, WindowText(referencesCaption_)),
                                   TextWidth(fieldCaption_, WindowText(fieldCaption_)));
  std::vector<int> buttonTexts;
  for (HWND button : buttons_) buttonTexts.push_back(TextWidth(button, WindowText(button)));
  const ChangesLayout layout = LayOutChangesWindow(client, pixels_, captionText, buttonTexts);
  const auto place = [](HWND control, const RECT& rect, int extraHeight = 0) {
    MoveWindow(control, rect.left, rect.top, rect.right - rect.left, rect.bottom - rect.top + extraHeight, TRUE);
  };
  place(referencesCaption_, layout.referencesCaption);
  // A drop-down list's height is that of its open list: down to the window's bottom. Its closed box
  // keeps to the row.
  place(references_, layout.references, static_cast<int>(client.cy) - layout.references.bottom);
  constexpr int kComboFrame = 6;
  SendMessageW(references_, CB_SETITEMHEIGHT, static_cast<WPARAM>(-1),
               layout.references.bottom - layout.references.top - pixels_.Length(kComboFrame));
  place(fieldCaption_, layout.fieldCaption);
  place(field_, layout.field);
  place(list_, layout.lines);
  for (std::size_t i = 0; i < buttons_.size(); ++i) place(buttons_[i], layout.buttons[i]);
}

void ChangesWindow::Render(const ChangesView& view) {
  if (!view.open) {
    Hide();
    return;
  }
  filling_ = true;
  RenderReferences(view);
  RenderLines(view);
  RenderButtons(view);
  filling_ = false;
  drawn_ = view;
  if (!IsWindowVisible(hwnd_)) Show(view.frame, form_.View());
}

// The drop-down list is filled anew only for a new list. There may be a hundred thousand hand-overs:
// the first of them go in at once, the rest a part at a time whenever the user leaves the window idle, so
// that it opens without delay and answers meanwhile. Until the last part is in, the list's last item
// (and its description) says that it is still filling.
void ChangesWindow::RenderReferences(const ChangesView& view) {
  if (!drawn_ || drawn_->references != view.references) {
    SendMessageW(references_, CB_RESETCONTENT, 0, 0);
    SendMessageW(references_, CB_INITSTORAGE, view.references->size(), 0);
    referencesList_ = view.references;
    referencesFilled_ = 0;
    widestReference_ = 0;
    FillReferences();
  }
  const WPARAM item = view.reference ? static_cast<WPARAM>(*view.reference) : static_cast<WPARAM>(-1);
  while (view.reference && *view.reference >= referencesFilled_ && FillReferences()) {
  }
  if (SendMessageW(references_, CB_GETCURSEL, 0, 0) != static_cast<LRESULT>(item))
    SendMessageW(references_, CB_SETCURSEL, item, 0);

  // What the user typed stays as typed: the field is set only where the model's text differs.
  if (const std::wstring text = ToWide(view.referenceText); WindowText(field_) != text)
    SetWindowTextW(field_, text.c_str());
  if (const std::wstring problem = ToWide(view.referenceProblem); fieldText_->description != problem) {
    fieldText_->description = problem;
    NotifyWinEvent(EVENT_OBJECT_DESCRIPTIONCHANGE, field_, OBJID_CLIENT, CHILDID_SELF);
  }
}

bool ChangesWindow::FillReferences() {
  constexpr std::size_t kPart = 5000;
  const std::size_t end = std::min(referencesList_->size(), referencesFilled_ + kPart);
  if (referencesFilled_ == end) return false;
  const bool first = referencesFilled_ == 0;
  // The items go to the drop-down's own list: each message through the box passes its subclass (its
  // accessible text), which under Wine costs a call to the window server, a hundred times the item.
  COMBOBOXINFO box{};
  box.cbSize = sizeof box;
  GetComboBoxInfo(references_, &box);
  SendMessageW(references_, WM_SETREDRAW, FALSE, 0);
  // The open list is as wide as its widest item, so that no hand-over's marks are cut.
  HDC dc = GetDC(references_);
  const HGDIOBJ oldFont = SelectObject(dc, reinterpret_cast<HFONT>(SendMessageW(references_, WM_GETFONT, 0, 0)));
  for (; referencesFilled_ < end; ++referencesFilled_) {
    const std::wstring item = ToWide((*referencesList_)[referencesFilled_].text);
    // Before the last item, which says that the list is still filling.
    SendMessageW(box.hwndList, LB_INSERTSTRING, first ? static_cast<WPARAM>(-1) : referencesFilled_,
                 reinterpret_cast<LPARAM>(item.c_str()));
    SIZE size{};
    GetTextExtentPoint32W(dc, item.c_str(), static_cast<int>(item.size()), &size);
    widestReference_ = std::max(widestReference_, static_cast<int>(size.cx));
  }
  SelectObject(dc, oldFont);
  ReleaseDC(references_, dc);
  const bool whole = referencesFilled_ == referencesList_->size();
  const std::wstring loading = ToWide(Text(TextKey::SReferencesLoading));
  if (first && !whole) SendMessageW(references_, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(loading.c_str()));
  if (!first && whole) SendMessageW(references_, CB_DELETESTRING, referencesFilled_, 0);
  if (const std::wstring description = whole ? L"" : loading; referencesText_->description != description) {
    referencesText_->description = description;
    NotifyWinEvent(EVENT_OBJECT_DESCRIPTIONCHANGE, references_, OBJID_CLIENT, CHILDID_SELF);
  }
  constexpr int kScrollBarAndMargins = 25;  // at 96 dpi
  SendMessageW(references_, CB_SETDROPPEDWIDTH, widestReference_ + pixels_.Length(kScrollBarAndMargins), 0);
  SendMessageW(references_, WM_SETREDRAW, TRUE, 0);
  if (whole)
    KillTimer(hwnd_, kFillTimer);
  else
    SetTimer(hwnd_, kFillTimer, USER_TIMER_MINIMUM, nullptr);
  return true;
}

void ChangesWindow::FillAllReferences() {
  while (FillReferences()) {
  }
}

void ChangesWindow::RenderLines(const ChangesView& view) {
  if (!drawn_ || drawn_->lines != view.lines) {
    SendMessageW(list_, WM_SETREDRAW, FALSE, 0);
    SendMessageW(list_, LB_RESETCONTENT, 0, 0);
    listText_->lines.clear();
    int widest = 0;
    for (const ListLineView& line : view.lines) {
      const std::wstring text = ToWide(line.text);
      SendMessageW(list_, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(text.c_str()));
      listText_->lines.push_back(ToWide(line.accessibleText));
      widest = std::max(widest, TextWidth(list_, text));
    }
    // A line wider than the list is scrolled to, not cut.
    SendMessageW(list_, LB_SETHORIZONTALEXTENT, static_cast<WPARAM>(widest + pixels_.Length(8)), 0);
    SendMessageW(list_, WM_SETREDRAW, TRUE, 0);
    InvalidateRect(list_, nullptr, TRUE);
  }
  if (SelectedLines(list_) != view.chosen) {
    SendMessageW(list_, LB_SETSEL, FALSE, -1);
    for (const std::size_t line : view.chosen) SendMessageW(list_, LB_SETSEL, TRUE, static_cast<LPARAM>(line));
  }
  if (view.current && SendMessageW(list_, LB_GETCARETINDEX, 0, 0) != static_cast<LRESULT>(*view.current)) {
    // Shift with a click chooses from the current line on.
    SendMessageW(list_, LB_SETANCHORINDEX, *view.current, 0);
    SendMessageW(list_, LB_SETCARETINDEX, *view.current, FALSE);
  }
}

void ChangesWindow::RenderButtons(const ChangesView& view) {
  const std::pair<std::string_view, bool> states[] = {{view.takeButtonText, view.canTake},
                                                      {view.takeAllButtonText, view.canTakeAll},
                                                      {Text(TextKey::SSaveRecipeButton), view.canSaveRecipe}};
  bool textsChanged = false;
  for (std::size_t i = 0; i < buttons_.size(); ++i) {
    const auto& [text, enabled] = states[i];
    if (const std::wstring wide = ToWide(text); WindowText(buttons_[i]) != wide) {
      SetWindowTextW(buttons_[i], wide.c_str());
      textsChanged = true;
    }
    // A button about to be disabled (pressed by its Alt letter, it has the focus) gives the keyboard to
    // the list, which always takes it.
    if (!enabled && GetFocus() == buttons_[i]) SetFocus(list_);
    EnableWindow(buttons_[i], enabled);
  }
  if (textsChanged) LayoutNow();  // "Vratit" and "Prevzit" need room of their own
}

void ChangesWindow::Activate() {
  SetForegroundWindow(hwnd_);
  SetFocus(list_);
}

void ChangesWindow::Activated() {
  if (form_.UserActivatesWindow(FormWindow::Changes)) afterEvent_();
}

template <typename Event>
void ChangesWindow::Run(Event&& event) {
  std::forward<Event>(event)();
  afterEvent_();
}

// The model's keys: those of the list, and Ctrl+V anywhere but in the field (which pastes there itself)
// and an open drop-down list.
bool ChangesWindow::ModelKey(const MSG& msg) {
  if (msg.message != WM_KEYDOWN || !Holds(msg.hwnd)) return false;
  const Modifiers modifiers{.shift = Held(VK_SHIFT), .alt = false, .ctrl = Held(VK_CONTROL)};
  if (msg.hwnd == list_ && IsModelListKey(msg.wParam))
    return form_.UserKeyInChangesList(static_cast<Key>(msg.wParam), modifiers);
  const bool paste = msg.wParam == 'V' && modifiers.ctrl && !modifiers.shift && msg.hwnd != field_ &&
                     !SendMessageW(references_, CB_GETDROPPEDSTATE, 0, 0);
  return paste && form_.UserPastesReference();
}

// A key in the reference list while it still fills (End, Page Down, a letter, …) acts on the whole
// list: the rest is put in first. Tab and Escape leave it, and need none of it.
void ChangesWindow::FillBeforeListKey(const MSG& msg) {
  const bool inList = msg.hwnd == references_ || IsChild(references_, msg.hwnd);
  if ((msg.message == WM_KEYDOWN || msg.message == WM_SYSKEYDOWN) && inList && msg.wParam != VK_TAB &&
      msg.wParam != VK_ESCAPE && msg.wParam != VK_SHIFT && msg.wParam != VK_CONTROL && msg.wParam != VK_MENU)
    FillAllReferences();
}

bool ChangesWindow::DialogMessage(MSG& msg) {
  FillBeforeListKey(msg);
  if (ModelKey(msg)) {
    afterEvent_();
    return true;
  }
  return ToolWindow::DialogMessage(msg);
}

// The selection as the user left it: a click, Ctrl or Shift with a click, the list's own keys.
void ChangesWindow::ListSelectionChanged() {
  const LRESULT caret = SendMessageW(list_, LB_GETCARETINDEX, 0, 0);
  const std::optional<std::size_t> current =
      caret >= 0 ? std::optional<std::size_t>(static_cast<std::size_t>(caret)) : std::nullopt;
  Run([&] { form_.UserChoosesChanges(SelectedLines(list_), current); });
}

void ChangesWindow::Command(WORD id, WORD code) {
  switch (id) {
    case kReferences:
      if (ItemChosen(code, references_))
        if (const LRESULT item = SendMessageW(references_, CB_GETCURSEL, 0, 0); item >= 0) {
          // The item that says the list still fills is no reference: the rest goes in, and the choice
          // stays as it was.
          if (static_cast<std::size_t>(item) >= referencesFilled_) {
            FillAllReferences();
            const LRESULT kept = drawn_ && drawn_->reference ? static_cast<LRESULT>(*drawn_->reference) : -1;
            SendMessageW(references_, CB_SETCURSEL, static_cast<WPARAM>(kept), 0);
            return;
          }
          Run([&] { form_.UserChoosesReference(static_cast<std::size_t>(item)); });
        }
      return;
    case kField:
      if (code == EN_CHANGE) Run([&] { form_.UserTypesReference(FromWide(WindowText(field_))); });
      return;
    case kList:
      if (code == LBN_SELCHANGE) ListSelectionChanged();
      if (code == LBN_DBLCLK)
        if (const LRESULT line = SendMessageW(list_, LB_GETCARETINDEX, 0, 0); line >= 0)
          Run([&] { form_.UserTakesOverChange(static_cast<std::size_t>(line)); });
      return;
    case kTake:
      if (code == BN_CLICKED) Run([&] { form_.UserTakesOverChosenChanges(); });
      return;
    case kTakeAll:
      if (code == BN_CLICKED) Run([&] { form_.UserTakesOverAllChanges(); });
      return;
    case kSaveRecipe:
      if (code == BN_CLICKED) Run([&] { form_.UserSavesChangesAsRecipe(); });
      return;
    default:  // Enter elsewhere (IDOK) takes over nothing
      return;
  }
}

LRESULT ChangesWindow::HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_COMMAND:
      if (!filling_) Command(LOWORD(wParam), HIWORD(wParam));
      return 0;
    case WM_CTLCOLORSTATIC: {  // the captions, on the window's colour
      const auto caption = reinterpret_cast<HWND>(lParam);
      if (caption != referencesCaption_ && caption != fieldCaption_) break;
      const std::optional<SystemColors>& system = HighContrastColors();
      const Rgb text = system ? system->windowText : colors::kBlack, background = WindowColor(system);
      const auto dc = reinterpret_cast<HDC>(wParam);
      SetTextColor(dc, RGB(text.r, text.g, text.b));
      SetBkColor(dc, RGB(background.r, background.g, background.b));
      return reinterpret_cast<LRESULT>(ControlSet::BrushOf(background));
    }
    case WM_TIMER:
      if (wParam == kFillTimer) FillReferences();
      return 0;
    case WM_CLOSE:  // the close box
      form_.UserClosesChangesView(Frame());
      afterEvent_();
      return 0;
    default:
      break;
  }
  return ToolWindow::HandleMessage(message, wParam, lParam);
}

}  // namespace tarvo::win
