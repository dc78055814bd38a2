#include "win/changes_window.h"

#include "texts/texts.h"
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
    const LRESULT selected = SendMessageW(list_, LB_GETCURSEL, 0, 0);
    SendMessageW(list_, LB_RESETCONTENT, 0, 0);
    for (const ListLineView& line : view.lines)
      SendMessageW(list_, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(ToWide(line.text).c_str()));
    const LRESULT count = SendMessageW(list_, LB_GETCOUNT, 0, 0);
    SendMessageW(list_, LB_SETCURSEL,
                 static_cast<WPARAM>(selected < 0 ? 0 : std::min<LRESULT>(selected, count - 1)), 0);
  }
  EnableWindow(revert_, view.canRevertLine);
  EnableWindow(revertAll_, view.canRevertAll);
  drawn_ = view;
  if (!IsWindowVisible(hwnd_)) Show(view.frame, form_.View());
}

void ChangesWindow::RevertSelected() {
  const LRESULT line = SendMessageW(list_, LB_GETCURSEL, 0, 0);
  if (line < 0) return;
  form_.UserRevertsChange(static_cast<std::size_t>(line));
  afterEvent_();
}

LRESULT ChangesWindow::HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) {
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
      form_.UserClosesChangesView(Frame());
      Hide();
      return 0;
    default:
      return ToolWindow::HandleMessage(message, wParam, lParam);
  }
}

}  // namespace tarvo::win
