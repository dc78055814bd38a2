#include "win/main_window.h"

#include <commctrl.h>
#include <windowsx.h>

#include "ui/tool_placement.h"
#include "win/text_conversion.h"

namespace tarvo::win {

namespace {

constexpr wchar_t kClassName[] = L"TarvoMainWindow";
constexpr DWORD kStyle = WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX;  // fixed size, no maximize
constexpr UINT_PTR kStopTimer = 1;
constexpr UINT_PTR kTooltipTimer = 2;  // once: a timer comes after the window's first painting
constexpr int kFirstControlId = 100;

bool Held(int virtualKey) {
  return GetKeyState(virtualKey) < 0;
}

Modifiers ModifiersOf(const MSG& msg) {
  return {Held(VK_SHIFT), msg.message == WM_SYSKEYDOWN || Held(VK_MENU), Held(VK_CONTROL)};
}

// A key for a drop-down list whose list is open: the list takes every key itself, so that Escape closes
// the list and nothing else.
bool ForOpenDropDown(HWND hwnd) {
  wchar_t name[16]{};
  GetClassNameW(hwnd, name, 16);
  return lstrcmpiW(name, L"ComboBox") == 0 && SendMessageW(hwnd, CB_GETDROPPEDSTATE, 0, 0);
}

// An item taken in a drop-down list: picked from its open list, or stepped to with the keys while it is
// closed. Moving through the open list is no choice yet.
bool ListItemChosen(WORD code, HWND list) {
  return code == CBN_SELENDOK || (code == CBN_SELCHANGE && !SendMessageW(list, CB_GETDROPPEDSTATE, 0, 0));
}

// The model's keys carry their virtual key codes.
Key KeyOf(WPARAM virtualKey) {
  switch (virtualKey) {
    case VK_TAB:
    case VK_RETURN:
    case VK_ESCAPE:
    case VK_PRIOR:
    case VK_NEXT:
    case VK_LEFT:
    case VK_UP:
    case VK_RIGHT:
    case VK_DOWN:
    case VK_F1:
    case VK_F6:
    case 'D':
    case 'F':
    case 'R':
    case 'Y':
    case 'Z':
      return static_cast<Key>(virtualKey);
    default:
      return Key::Other;
  }
}

}  // namespace

MainWindow::MainWindow(MainForm& form, ModalBoxes& modals) : form_(form), modals_(modals) {
  Create(kClassName, kStyle, 0, L"", {MainForm::kClientWidth, MainForm::kClientHeight}, nullptr);
  controls_.Rescale(pixels_);
  controls_.HoldTooltips();
  controls_.SetLinkHandler([this](const std::string& id) { form_.UserClicksLink(id); });
  SetTimer(hwnd_, kStopTimer, MainForm::kTimerIntervalMs, nullptr);
}

void MainWindow::AddControls(const FormView& view) {
  controlsAdded_ = true;
  for (std::size_t i = 0; i < view.controls.size(); ++i)
    controls_.Add(view.controls[i], hwnd_, kFirstControlId + static_cast<int>(i));
}

void MainWindow::Render() {
  FormView view = form_.View();
  if (controlsAdded_)
    controls_.Render(view.controls);
  else
    AddControls(view);
  if (!drawn_ || drawn_->caption != view.caption) SetWindowTextW(hwnd_, WideFromUtf8(view.caption).c_str());
  // Each new message of the status bar is read out, even one that reads as the one before.
  if (HWND status = controls_.WindowOf(control_ids::kStatusBar);
      status && drawn_ && drawn_->statusMessages != view.statusMessages)
    NotifyWinEvent(EVENT_OBJECT_LIVEREGIONCHANGED, status, OBJID_CLIENT, CHILDID_SELF);
  // The model owns the focus. It is given only while this window is the active one: a message box
  // of the program keeps it meanwhile.
  for (const ControlView& control : view.controls) {
    HWND wanted = controls_.WindowOf(control.id);
    if (!control.focused || !wanted || !IsWindowVisible(wanted) || GetActiveWindow() != hwnd_ ||
        GetFocus() == wanted)
      continue;
    if (view.focusByKeyboard) {
      // Reached by the keyboard, a button or box shows its focus; a field that asks for it selects its text.
      SendMessageW(hwnd_, WM_CHANGEUISTATE, MAKEWPARAM(UIS_CLEAR, UISF_HIDEFOCUS), 0);
      if (control.selectAllOnKeyboardEntry) SendMessageW(wanted, EM_SETSEL, 0, -1);
    }
    SetFocus(wanted);
  }
  RenderToolWindow(changes_, view.changes);
  RenderToolWindow(overview_, view.overview);
  RenderToolWindow(recipe_, view.recipe);
  // The window the model gives the keyboard is activated once, when it changes; the render that the
  // activation itself brings finds the view drawn already.
  const bool switchWindow = drawn_ && drawn_->activeWindow != view.activeWindow;
  drawn_ = std::move(view);
  if (switchWindow) Activate(drawn_->activeWindow);
}

void MainWindow::Activate(FormWindow window) {
  switch (window) {
    case FormWindow::Main:
      SetForegroundWindow(hwnd_);  // its activation gives the focus back to the model's control
      break;
    case FormWindow::Changes:
      if (changes_) changes_->Activate();
      break;
    case FormWindow::Overview:
      if (overview_) overview_->Activate();
      break;
    case FormWindow::Recipe:
      if (recipe_) recipe_->Activate();
      break;
  }
}

template <typename Window, typename View>
void MainWindow::RenderToolWindow(std::unique_ptr<Window>& window, const View& view) {
  if (!window) {
    if (!view.open) return;
    window = std::make_unique<Window>(form_, hwnd_, [this] { AfterEvent(); });
  }
  window->Render(view);
}

void MainWindow::ShowAtStoredPlace() {
  if (IsWindowVisible(hwnd_)) return;
  Render();
  RECT frame;
  GetWindowRect(hwnd_, &frame);
  const Place stored{drawn_->frame.left, drawn_->frame.top, frame.right - frame.left, frame.bottom - frame.top};
  const RECT storedRect{stored.left, stored.top, stored.left + stored.width, stored.top + stored.height};
  MONITORINFO monitor{};
  monitor.cbSize = sizeof monitor;
  GetMonitorInfoW(MonitorFromRect(&storedRect, MONITOR_DEFAULTTONEAREST), &monitor);
  const RECT& work = monitor.rcWork;
  const Place place =
      VisibleWindowPlace(stored, {work.left, work.top, work.right - work.left, work.bottom - work.top});
  if (place != stored) shownAt_ = POINT{place.left, place.top};
  // The outer frame; the window is activated once, as it is shown.
  SetWindowPos(hwnd_, nullptr, place.left, place.top, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
  ShowWindow(hwnd_, SW_SHOWNORMAL);
  SetTimer(hwnd_, kTooltipTimer, 0, nullptr);
}

void MainWindow::AfterEvent() {
  Render();
  if (form_.CloseRequested() && !closePosted_) {
    closePosted_ = true;
    PostMessageW(hwnd_, WM_CLOSE, 0, 0);
  }
}

bool MainWindow::Preview(MSG& msg) {
  if (PreviewToolKey(msg)) return true;
  if ((changes_ && changes_->DialogMessage(msg)) || (overview_ && overview_->DialogMessage(msg)) ||
      (recipe_ && recipe_->DialogMessage(msg)))
    return true;
  if (msg.hwnd != hwnd_ && !IsChild(hwnd_, msg.hwnd)) return false;
  if (msg.message == WM_KEYDOWN || msg.message == WM_SYSKEYDOWN) return PreviewKey(msg);
  const ControlView* control = controls_.ControlOf(msg.hwnd);
  return control && PreviewMouse(control->id, control->canFocus, msg.message);
}

// A tool window's keys reach the model before the window's dialog keys: Escape closes it, F6 goes on,
// Enter applies the recipe of the preview.
bool MainWindow::PreviewToolKey(const MSG& msg) {
  if ((msg.message != WM_KEYDOWN && msg.message != WM_SYSKEYDOWN) || ForOpenDropDown(msg.hwnd)) return false;
  std::optional<FormWindow> tool;
  const ToolWindow* window = nullptr;
  for (const auto& [kind, candidate] : {std::pair<FormWindow, const ToolWindow*>{FormWindow::Changes, changes_.get()},
                                        {FormWindow::Overview, overview_.get()},
                                        {FormWindow::Recipe, recipe_.get()}})
    if (candidate && candidate->Holds(msg.hwnd)) {
      tool = kind;
      window = candidate;
    }
  // A key that closes the window keeps its frame where the user left it.
  wchar_t focusedClass[16]{};
  GetClassNameW(msg.hwnd, focusedClass, 16);
  const bool inTextField = lstrcmpiW(focusedClass, L"Edit") == 0;  // a text field keeps its own undo
  if (!tool || !form_.UserKeyInToolWindow(*tool, KeyOf(msg.wParam), ModifiersOf(msg), window->Frame(), inTextField))
    return false;
  AfterEvent();
  return true;
}

bool MainWindow::PreviewKey(const MSG& msg) {
  if (ForOpenDropDown(msg.hwnd)) return false;
  const Modifiers modifiers = ModifiersOf(msg);
  const bool letterOrDigit =
      (msg.wParam >= 'A' && msg.wParam <= 'Z') || (msg.wParam >= '0' && msg.wParam <= '9');
  if (modifiers.alt && !modifiers.ctrl && letterOrDigit) {
    if (form_.UserPressesAccelerator(static_cast<char>(msg.wParam))) {  // a click, the focus stays
      AfterEvent();
      return true;
    }
  }
  const bool used = form_.UserKeyDown(KeyOf(msg.wParam), modifiers);
  AfterEvent();
  return used;
}

LRESULT MainWindow::HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) {
  if (LRESULT result = 0; controls_.ParentMessage(message, wParam, lParam, result)) return result;
  switch (message) {
    case WM_COMMAND:
      if (lParam) Command(HIWORD(wParam), reinterpret_cast<HWND>(lParam));
      return 0;
    case WM_CTLCOLOREDIT:
    case WM_CTLCOLORSTATIC:
    case WM_CTLCOLORBTN:
      if (HBRUSH brush = controls_.Colors(reinterpret_cast<HWND>(lParam), reinterpret_cast<HDC>(wParam)))
        return reinterpret_cast<LRESULT>(brush);
      break;
    case WM_TIMER:
      if (wParam == kTooltipTimer) {
        KillTimer(hwnd_, kTooltipTimer);
        controls_.ShowTooltips();
      } else if (wParam == kStopTimer) {
        form_.TimerTick();
        // The stop asked for while a box is open closes the box unanswered; the window follows once
        // the event that opened it has ended.
        if (form_.StopPending() && modals_.Open()) modals_.CancelAll();
        AfterEvent();
      }
      return 0;
    case WM_MOUSEMOVE: {  // over a label, a link or the bare window area
      const ControlView* label = controls_.LabelAt(POINT{GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)});
      if (form_.UserMovesMouse(label ? label->id : std::string())) Render();
      return 0;
    }
    case WM_ACTIVATE: {
      const LRESULT result = DefWindowProcW(hwnd_, message, wParam, lParam);
      if (LOWORD(wParam) != WA_INACTIVE) {
        form_.UserActivatesWindow(FormWindow::Main);
        form_.WindowActivated();
        if (!form_.Busy()) AfterEvent();  // gives the focus back to the model's control
      }
      return result;
    }
    case WM_SETFOCUS:
      Render();
      return 0;
    case WM_CLOSE:
      Close();
      return 0;
    case WM_DESTROY:
      KillTimer(hwnd_, kStopTimer);
      PostQuitMessage(0);
      return 0;
    default:
      break;
  }
  return DefWindowProcW(hwnd_, message, wParam, lParam);
}

// Notifications of the children: typing, a button or box clicked (mouse, space bar), an item chosen.
void MainWindow::Command(WORD code, HWND child) {
  if (controls_.Rendering()) return;  // the render's own changes
  const ControlView* drawn = controls_.ControlOf(child);
  if (!drawn) return;
  const std::string control = drawn->id;
  const ControlKind kind = drawn->kind;
  if (code == EN_CHANGE && kind == ControlKind::Edit) {
    form_.UserTypes(control, FromWide(WindowText(child)));
    AfterEvent();
  } else if (code == BN_CLICKED && (kind == ControlKind::Button || kind == ControlKind::CheckBox)) {
    form_.UserActivates(control);
    AfterEvent();
  } else if (kind == ControlKind::DropDown && ListItemChosen(code, child)) {
    form_.UserChoosesListItem(control, static_cast<int>(SendMessageW(child, CB_GETCURSEL, 0, 0)));
    AfterEvent();
  }
}

bool MainWindow::PreviewMouse(const std::string& control, bool canFocus, UINT message) {
  switch (message) {
    case WM_LBUTTONDOWN:
    case WM_LBUTTONDBLCLK: {
      if (!canFocus) return false;
      const bool accepted = form_.UserPresses(control);
      AfterEvent();
      // A refused press does nothing more: no focus change, no click (nor when a box came up during it:
      // the box took the mouse, and the button must not stay drawn pressed).
      return !accepted;
    }
    case WM_MOUSEMOVE:
      if (form_.UserMovesMouse(control)) Render();
      return false;
    default:
      return false;
  }
}

void MainWindow::Close() {
  RECT frame{};
  GetWindowRect(hwnd_, &frame);
  // A window brought onto the screen and not moved since keeps its stored place.
  const bool moved = !shownAt_ || shownAt_->x != frame.left || shownAt_->y != frame.top;
  // The tool windows opened in this run, where the user left them.
  ToolWindowFrames toolFrames;
  if (changes_) toolFrames.changes = changes_->Frame();
  if (overview_) toolFrames.overview = overview_->Frame();
  if (recipe_) toolFrames.recipe = recipe_->Frame();
  switch (form_.WindowAsksToClose(moved ? std::optional<Place>(Place{frame.left, frame.top, 0, 0}) : std::nullopt,
                                  toolFrames)) {
    case MainForm::CloseAnswer::Later:  // the close comes again once the running handler has ended
      closePosted_ = false;
      return;
    case MainForm::CloseAnswer::Stay:
      AfterEvent();
      return;
    case MainForm::CloseAnswer::Close:
      break;
  }
  DestroyWindow(hwnd_);
}

}  // namespace tarvo::win
