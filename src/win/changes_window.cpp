#include "win/changes_window.h"

#include "texts/texts.h"
#include "win/control_set.h"
#include "win/wide_text.h"

namespace tarvo::win {

namespace {

constexpr wchar_t kClassName[] = L"TarvoChangesView";
constexpr DWORD kStyle = WS_POPUP | WS_CAPTION | WS_SYSMENU;
constexpr int kWidth = 520, kHeight = 220, kMargin = 8, kButtonHeight = 23, kButtonWidth = 130;
enum : int { kList = 101, kRevert = 102, kRevertAll = 103 };

HWND Child(const wchar_t* windowClass, const std::wstring& text, DWORD style, RECT place, HWND parent, int id) {
  HWND hwnd = CreateWindowExW(windowClass == std::wstring(L"LISTBOX") ? WS_EX_CLIENTEDGE : 0, windowClass,
                              text.c_str(), WS_CHILD | WS_VISIBLE | WS_TABSTOP | style, place.left, place.top,
                              place.right, place.bottom, parent, reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)),
                              GetModuleHandleW(nullptr), nullptr);
  SendMessageW(hwnd, WM_SETFONT, reinterpret_cast<WPARAM>(ControlSet::FontOf(FontSpec{})), FALSE);
  return hwnd;
}

}  // namespace

ChangesWindow::ChangesWindow(MainForm& form, HWND owner, std::function<void()> afterEvent)
    : form_(form), afterEvent_(std::move(afterEvent)) {
  WNDCLASSEXW windowClass{};
  windowClass.cbSize = sizeof windowClass;
  windowClass.lpfnWndProc = &ChangesWindow::Proc;
  windowClass.hInstance = GetModuleHandleW(nullptr);
  windowClass.hCursor = LoadCursorW(nullptr, IDC_ARROW);
  windowClass.hbrBackground = ControlSet::BrushOf(colors::kWindow);
  windowClass.lpszClassName = kClassName;
  RegisterClassExW(&windowClass);

  RECT frame{0, 0, kWidth, kHeight};
  AdjustWindowRectEx(&frame, kStyle, FALSE, WS_EX_TOOLWINDOW);
  hwnd_ = CreateWindowExW(WS_EX_TOOLWINDOW, kClassName, ToWide(Text(TextKey::SChangesTitle)).c_str(), kStyle, 0, 0,
                          frame.right - frame.left, frame.bottom - frame.top, owner, nullptr,
                          GetModuleHandleW(nullptr), this);
  const int buttonsTop = kHeight - kMargin - kButtonHeight;
  list_ = Child(L"LISTBOX", L"", LBS_NOTIFY | LBS_NOINTEGRALHEIGHT | WS_VSCROLL,
                {kMargin, kMargin, kWidth - 2 * kMargin, buttonsTop - 2 * kMargin}, hwnd_, kList);
  revert_ = Child(L"BUTTON", ToWide(Text(TextKey::SRevertButton)), BS_PUSHBUTTON,
                  {kMargin, buttonsTop, kButtonWidth, kButtonHeight}, hwnd_, kRevert);
  revertAll_ = Child(L"BUTTON", ToWide(Text(TextKey::SRevertAllButton)), BS_PUSHBUTTON,
                     {2 * kMargin + kButtonWidth, buttonsTop, kButtonWidth, kButtonHeight}, hwnd_, kRevertAll);
}

ChangesWindow::~ChangesWindow() {
  if (IsWindow(hwnd_)) DestroyWindow(hwnd_);
}

void ChangesWindow::Render() {
  if (!form_.ChangesViewOpen) {
    if (IsWindowVisible(hwnd_)) ShowWindow(hwnd_, SW_HIDE);
    return;
  }
  const std::vector<std::string> lines = form_.ChangeLines();
  if (lines != shownLines_ || !filled_) {
    const LRESULT selected = SendMessageW(list_, LB_GETCURSEL, 0, 0);
    SendMessageW(list_, LB_RESETCONTENT, 0, 0);
    for (const std::string& line : lines) SendMessageW(list_, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(ToWide(line).c_str()));
    // Without lines, the view says why: no changes, or the codings cannot be compared.
    if (lines.empty()) {
      const std::string problem = form_.ChangesProblem();
      SendMessageW(list_, LB_ADDSTRING, 0,
                   reinterpret_cast<LPARAM>(ToWide(problem.empty() ? Text(TextKey::SNoChanges) : problem).c_str()));
    }
    const LRESULT count = SendMessageW(list_, LB_GETCOUNT, 0, 0);
    SendMessageW(list_, LB_SETCURSEL, static_cast<WPARAM>(selected < 0 ? 0 : std::min<LRESULT>(selected, count - 1)), 0);
    shownLines_ = lines;
    filled_ = true;
  }
  EnableWindow(revert_, !lines.empty());
  EnableWindow(revertAll_, !lines.empty());
  if (IsWindowVisible(hwnd_)) return;
  if (!placed_) {
    // First shown below the main window, or above it where the screen ends, so that it covers nothing
    // of the window it explains; later where the user left it.
    HWND ownerWindow = GetWindow(hwnd_, GW_OWNER);
    RECT owner, mine;
    GetWindowRect(ownerWindow, &owner);
    GetWindowRect(hwnd_, &mine);
    MONITORINFO monitor{sizeof monitor};
    GetMonitorInfoW(MonitorFromWindow(ownerWindow, MONITOR_DEFAULTTONEAREST), &monitor);
    const LONG height = mine.bottom - mine.top;
    const LONG top = owner.bottom + height <= monitor.rcWork.bottom ? owner.bottom
                                                                    : std::max(monitor.rcWork.top, owner.top - height);
    SetWindowPos(hwnd_, nullptr, owner.left, top, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
    placed_ = true;
  }
  ShowWindow(hwnd_, SW_SHOW);
}

bool ChangesWindow::DialogMessage(MSG& msg) {
  return IsWindowVisible(hwnd_) && (msg.hwnd == hwnd_ || IsChild(hwnd_, msg.hwnd)) && IsDialogMessageW(hwnd_, &msg);
}

void ChangesWindow::RevertSelected() {
  const LRESULT line = SendMessageW(list_, LB_GETCURSEL, 0, 0);
  if (line < 0 || static_cast<std::size_t>(line) >= shownLines_.size()) return;
  form_.UserRevertsChange(static_cast<std::size_t>(line));
  afterEvent_();
}

LRESULT CALLBACK ChangesWindow::Proc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_NCCREATE) {
    auto* self = static_cast<ChangesWindow*>(reinterpret_cast<CREATESTRUCTW*>(lParam)->lpCreateParams);
    SetWindowLongPtrW(hwnd, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(self));
  }
  auto* self = reinterpret_cast<ChangesWindow*>(GetWindowLongPtrW(hwnd, GWLP_USERDATA));
  return self && self->hwnd_ ? self->Handle(message, wParam, lParam) : DefWindowProcW(hwnd, message, wParam, lParam);
}

LRESULT ChangesWindow::Handle(UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_COMMAND:
      switch (LOWORD(wParam)) {
        case kList:
          if (HIWORD(wParam) == LBN_DBLCLK) RevertSelected();
          return 0;
        case kRevert:
        case IDOK:  // Enter
          RevertSelected();
          return 0;
        case kRevertAll:
          form_.UserRevertsAllChanges();
          afterEvent_();
          return 0;
        case IDCANCEL:  // Escape
          SendMessageW(hwnd_, WM_CLOSE, 0, 0);
          return 0;
        default:
          return 0;
      }
    case WM_CLOSE:
      form_.UserClosesChangesView();
      ShowWindow(hwnd_, SW_HIDE);
      return 0;
    default:
      return DefWindowProcW(hwnd_, message, wParam, lParam);
  }
}

}  // namespace tarvo::win
