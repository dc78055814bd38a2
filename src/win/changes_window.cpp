#include "win/changes_window.h"

#include <memory>
#include <utility>

#include "texts/texts.h"
#include "win/accessible_text.h"
#include "win/text_conversion.h"

namespace tarvo::win {

namespace {

constexpr int kMargin = 8, kButtonHeight = 23, kButtonWidth = 130;
enum : int { kList = 101, kRevert = 102, kRevertAll = 103 };

}  // namespace

ChangesWindow::ChangesWindow(MainForm& form, HWND owner, std::function<void()> afterEvent)
    : ToolWindow(owner, ToWide(Text(TextKey::SChangesTitle)), {ChangesView::kWidth, ChangesView::kHeight}),
      form_(form),
      afterEvent_(std::move(afterEvent)) {
  list_ = AddChild(L"LISTBOX", L"", LBS_NOTIFY | LBS_NOINTEGRALHEIGHT | WS_VSCROLL, WS_EX_CLIENTEDGE, kList);
  // The list reads as the window's title; its lines read as they show.
  ProvideAccessibleText(list_, std::make_shared<AccessibleText>(AccessibleText{ToWide(Text(TextKey::SChangesTitle))}));
  revert_ = AddChild(L"BUTTON", ToWide(Text(TextKey::SRevertButton)), BS_PUSHBUTTON, 0, kRevert);
  revertAll_ = AddChild(L"BUTTON", ToWide(Text(TextKey::SRevertAllButton)), BS_PUSHBUTTON, 0, kRevertAll);
}

// The list takes what the buttons below it leave.
void ChangesWindow::Layout(SIZE client) {
  const int margin = pixels_.Length(kMargin), buttonWidth = pixels_.Length(kButtonWidth),
            buttonHeight = pixels_.Length(kButtonHeight);
  const int buttonsTop = client.cy - margin - buttonHeight;
  MoveWindow(list_, margin, margin, client.cx - 2 * margin, buttonsTop - 2 * margin, TRUE);
  MoveWindow(revert_, margin, buttonsTop, buttonWidth, buttonHeight, TRUE);
  MoveWindow(revertAll_, 2 * margin + buttonWidth, buttonsTop, buttonWidth, buttonHeight, TRUE);
}

void ChangesWindow::Render(const ChangesView& view) {
  if (!view.open) {
    Hide();
    return;
  }
  if (!drawn_ || drawn_->lines != view.lines) {
    SendMessageW(list_, LB_RESETCONTENT, 0, 0);
    for (const ListLineView& line : view.lines)
      SendMessageW(list_, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(ToWide(line.text).c_str()));
  }
  SendMessageW(list_, LB_SETCURSEL, view.chosen ? static_cast<WPARAM>(*view.chosen) : static_cast<WPARAM>(-1), 0);
  // A button about to be disabled (pressed by its Alt letter, it has the focus) gives the keyboard to
  // the list, which always takes it.
  for (const auto& [button, enabled] :
       {std::pair{revert_, view.canRevertLine}, std::pair{revertAll_, view.canRevertAll}}) {
    if (!enabled && GetFocus() == button) SetFocus(list_);
    EnableWindow(button, enabled);
  }
  drawn_ = view;
  if (!IsWindowVisible(hwnd_)) Show(view.frame, form_.View());
}

void ChangesWindow::Activate() {
  SetForegroundWindow(hwnd_);
  SetFocus(list_);
}

void ChangesWindow::Activated() {
  if (form_.UserActivatesWindow(FormWindow::Changes)) afterEvent_();
}

bool ChangesWindow::DialogMessage(MSG& msg) {
  const bool listKey = msg.hwnd == list_ && msg.message == WM_KEYDOWN &&
                       (msg.wParam == VK_UP || msg.wParam == VK_DOWN || msg.wParam == VK_RETURN) &&
                       GetKeyState(VK_SHIFT) >= 0 && GetKeyState(VK_CONTROL) >= 0;
  if (listKey && form_.UserKeyInChangesList(static_cast<Key>(msg.wParam))) {
    afterEvent_();
    return true;
  }
  return ToolWindow::DialogMessage(msg);
}

void ChangesWindow::Revert(LRESULT line) {
  if (line < 0) return;
  form_.UserRevertsChange(static_cast<std::size_t>(line));
  afterEvent_();
}

LRESULT ChangesWindow::HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_COMMAND:
      switch (LOWORD(wParam)) {
        case kList:
          // A click or the list's own keys (Home, End, the pages) choose; a double click reverts.
          if (HIWORD(wParam) == LBN_SELCHANGE) {
            if (const LRESULT line = SendMessageW(list_, LB_GETCURSEL, 0, 0); line >= 0) {
              form_.UserChoosesChange(static_cast<std::size_t>(line));
              afterEvent_();
            }
          }
          if (HIWORD(wParam) == LBN_DBLCLK) Revert(SendMessageW(list_, LB_GETCURSEL, 0, 0));
          return 0;
        case kRevert:
          if (drawn_ && drawn_->chosen) Revert(static_cast<LRESULT>(*drawn_->chosen));
          return 0;
        case kRevertAll:
          form_.UserRevertsAllChanges();
          afterEvent_();
          return 0;
        default:  // Enter elsewhere (IDOK) reverts nothing
          return 0;
      }
    case WM_CLOSE:  // the close box
      form_.UserClosesChangesView(Frame());
      afterEvent_();
      return 0;
    default:
      return ToolWindow::HandleMessage(message, wParam, lParam);
  }
}

}  // namespace tarvo::win
