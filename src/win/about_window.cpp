/*
 * Runs the about box as a modal dialog on an ordinary window. The constructor makes the controls
 * once; ShowModal draws them from the model, disables the owner and pumps messages until
 * HandleMessage clears open_. At the end the window is hidden, not destroyed, so it can be shown
 * again at the place kept in the model.
 */
#include "win/about_window.h"

#include "win/text_conversion.h"

namespace tarvo::win {

namespace {

constexpr wchar_t kClassName[] = L"TarvoAboutBox";
constexpr DWORD kStyle = WS_POPUP | WS_CAPTION | WS_SYSMENU;
constexpr DWORD kExtendedStyle = WS_EX_DLGMODALFRAME;

}  // namespace

AboutWindow::AboutWindow(AboutBox& box, HWND owner)
    : box_(box), owner_(owner) {
  Create(kClassName, kStyle, kExtendedStyle, L"", {AboutBox::kClientWidth, AboutBox::kClientHeight}, owner);
  // Set before the first Add, so that the controls are made at the window's scale at once.
  controls_.Rescale(pixels_);
  controls_.SetLinkHandler([this](const std::string& id) {
    for (const Control* control : Controls())
      if (const auto* link = dynamic_cast<const LinkLabel*>(control); link && link->Id() == id) box_.onLinkClicked(*link);
  });
  int id = 100;
  controls_.Add(ViewOf(box_.frame), hwnd_, id++);
  // The panel's controls are children of this window, not of the panel, so their places need the
  // panel's corner added.
  const POINT inPanel{box_.frame.place.left, box_.frame.place.top};
  for (Control* control : box_.FrameControls()) controls_.Add(ViewOf(*control), hwnd_, id++, inPanel);
  HWND ok = controls_.Add(ViewOf(box_.okButton), hwnd_, IDOK);
  SendMessageW(ok, BM_SETSTYLE, BS_DEFPUSHBUTTON, FALSE);
}

std::vector<Control*> AboutWindow::Controls() {
  std::vector<Control*> controls{&box_.frame};
  for (Control* control : box_.FrameControls()) controls.push_back(control);
  controls.push_back(&box_.okButton);
  return controls;
}

void AboutWindow::ShowModal() {
  SetWindowTextW(hwnd_, ToWide(box_.caption).c_str());
  std::vector<ControlView> views;
  for (const Control* control : Controls()) views.push_back(ViewOf(*control));
  controls_.Render(views);
  RECT mine, owner;
  GetWindowRect(hwnd_, &mine);
  GetWindowRect(owner_, &owner);
  // First shown centred over the main window, as a dialog is.
  const Place place = box_.lastPlace.value_or(
      Place{owner.left + ((owner.right - owner.left) - (mine.right - mine.left)) / 2,
            owner.top + ((owner.bottom - owner.top) - (mine.bottom - mine.top)) / 2, 0, 0});
  // Only the position counts, hence the zero sizes in Place. With an owner from 200 to 1200 and a
  // box 400 wide, left becomes 200 + (1000 - 400) / 2 = 500.
  SetWindowPos(hwnd_, nullptr, place.left, place.top, 0, 0, SWP_NOSIZE | SWP_NOZORDER);

  EnableWindow(owner_, FALSE);
  ShowWindow(hwnd_, SW_SHOW);
  SetFocus(controls_.WindowOf(box_.okButton.Id()));
  open_ = true;
  MSG msg;
  bool quit = false;
  while (open_) {
    if (GetMessageW(&msg, nullptr, 0, 0) <= 0) {
      quit = true;
      break;
    }
    if (IsDialogMessageW(hwnd_, &msg)) continue;  // Enter, Escape and Tab, as in a dialog
    TranslateMessage(&msg);
    DispatchMessageW(&msg);
  }
  // The owner is enabled before this window is hidden: Windows does not activate a disabled window
  // and could bring another program to the front instead.
  EnableWindow(owner_, TRUE);
  GetWindowRect(hwnd_, &mine);
  box_.lastPlace = Place{mine.left, mine.top, 0, 0};
  ShowWindow(hwnd_, SW_HIDE);
  SetActiveWindow(owner_);
  // This loop has taken the WM_QUIT meant for the main loop; posting it again ends that one too,
  // with the same exit code.
  if (quit) PostQuitMessage(static_cast<int>(msg.wParam));
}

LRESULT AboutWindow::HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) {
  if (LRESULT result = 0; controls_.ParentMessage(message, wParam, lParam, result)) return result;
  switch (message) {
    case WM_COMMAND:
      // IsDialogMessageW turns Enter and Escape into these two commands, so the keys need no
      // handling of their own.
      if (LOWORD(wParam) == IDOK || LOWORD(wParam) == IDCANCEL) open_ = false;
      return 0;
    case WM_CLOSE:
      open_ = false;
      return 0;
    case WM_CTLCOLORSTATIC:
    case WM_CTLCOLORBTN:
      if (HBRUSH brush = controls_.Colors(reinterpret_cast<HWND>(lParam), reinterpret_cast<HDC>(wParam)))
        return reinterpret_cast<LRESULT>(brush);
      break;
    default:
      break;
  }
  return DefWindowProcW(hwnd_, message, wParam, lParam);
}

}  // namespace tarvo::win
