#include "win/overview_window.h"

#include <commctrl.h>

#include <utility>

#include "texts/texts.h"
#include "win/line_list.h"
#include "win/text_conversion.h"

namespace tarvo::win {

namespace {

constexpr int kMargin = 8, kSearchHeight = 21;
enum : int { kSearch = 101, kList = 102 };

}  // namespace

OverviewWindow::OverviewWindow(MainForm& form, HWND owner, std::function<void()> afterEvent)
    : ToolWindow(owner, ToWide(Text(TextKey::SOverviewTitle)), {OverviewView::kWidth, OverviewView::kHeight},
                 {OverviewView::kUsableWidth, OverviewView::kUsableHeight}),
      form_(form),
      afterEvent_(std::move(afterEvent)) {
  search_ = AddChild(L"EDIT", L"", ES_AUTOHSCROLL, WS_EX_CLIENTEDGE, kSearch);
  SendMessageW(search_, EM_SETCUEBANNER, TRUE,
               reinterpret_cast<LPARAM>(ToWide(Text(TextKey::SSearchHint)).c_str()));
  // The search field reads as its hint says; the list as the window's title, its lines with their marks
  // of a change in words.
  ProvideAccessibleText(search_, std::make_shared<AccessibleText>(AccessibleText{ToWide(Text(TextKey::SSearchHint))}));
  list_ = AddChild(WC_LISTVIEWW, L"", LVS_REPORT | LVS_SINGLESEL | LVS_SHOWSELALWAYS | LVS_NOCOLUMNHEADER,
                   WS_EX_CLIENTEDGE, kList);
  SendMessageW(list_, LVM_SETEXTENDEDLISTVIEWSTYLE, 0, LVS_EX_CHECKBOXES | LVS_EX_FULLROWSELECT);
  LVCOLUMNW column{};
  column.mask = LVCF_WIDTH;
  SendMessageW(list_, LVM_INSERTCOLUMNW, 0, reinterpret_cast<LPARAM>(&column));
  listText_ = std::make_shared<AccessibleText>(AccessibleText{ToWide(Text(TextKey::SOverviewTitle))});
  ProvideAccessibleText(list_, listText_);
}

// The search field across the top, the list below it in the rest; its one column as wide as the list.
void OverviewWindow::Layout(SIZE client) {
  const int margin = pixels_.Length(kMargin), searchHeight = pixels_.Length(kSearchHeight);
  // At 96 dpi a client area of 400 by 300 gives listTop 2 * 8 + 21 = 37, width 384 and a list
  // height of 300 - 37 - 8 = 255.
  const int listTop = 2 * margin + searchHeight, width = client.cx - 2 * margin;
  MoveWindow(search_, margin, margin, width, searchHeight, TRUE);
  MoveWindow(list_, margin, listTop, width, client.cy - listTop - margin, TRUE);
  // Room for the vertical scroll bar is set aside even when none is shown, so that its appearance
  // does not bring up a horizontal one.
  SendMessageW(list_, LVM_SETCOLUMNWIDTH, 0, width - GetSystemMetrics(SM_CXVSCROLL) - pixels_.Length(4));
}

void OverviewWindow::Render(const OverviewView& view) {
  if (!view.open) {
    Hide();
    return;
  }
  filling_ = true;  // the program's own text, check marks and selection are no user's
  if (FromWide(WindowText(search_)) != view.query) SetWindowTextW(search_, ToWide(view.query).c_str());
  if (!drawn_ || drawn_->lines != view.lines || drawn_->toggles != view.toggles) {
    FillLineList(list_, view.lines, *listText_);
    for (std::size_t i = 0; i < view.lines.size(); ++i)
      ListView_SetCheckState(list_, static_cast<int>(i), view.lines[i].checked);
  }
  const int current = static_cast<int>(view.current);
  if (!view.lines.empty() && CurrentRow() != current) {
    ListView_SetItemState(list_, current, LVIS_SELECTED | LVIS_FOCUSED, LVIS_SELECTED | LVIS_FOCUSED);
    SendMessageW(list_, LVM_ENSUREVISIBLE, static_cast<WPARAM>(current), FALSE);
  }
  filling_ = false;
  drawn_ = view;
  if (!IsWindowVisible(hwnd_)) Show(view.frame, form_.View());
}

void OverviewWindow::Activate() {
  SetForegroundWindow(hwnd_);
  SetFocus(search_);
  SendMessageW(search_, EM_SETSEL, 0, -1);
}

void OverviewWindow::Activated() {
  if (form_.UserActivatesWindow(FormWindow::Overview)) afterEvent_();
}

int OverviewWindow::CurrentRow() const {
  return static_cast<int>(SendMessageW(list_, LVM_GETNEXTITEM, static_cast<WPARAM>(-1), LVNI_SELECTED));
}

void OverviewWindow::ChooseCurrent() {
  const int row = CurrentRow();
  if (row < 0) return;
  form_.UserChoosesOverviewLine(static_cast<std::size_t>(row));
  afterEvent_();  // the main window takes the keyboard: the focus is on the bit's box there now
}

// Down in the search field takes the keyboard into the list, onto its first line; there the list's own
// keys move through the lines, Space toggles the current line's box and Enter chooses it.
bool OverviewWindow::DialogMessage(MSG& msg) {
  // The form is asked last, so it hears of this key only for Down in the search field. If it
  // declines, the base class gets the message as usual.
  if (msg.hwnd == search_ && msg.message == WM_KEYDOWN && msg.wParam == VK_DOWN &&
      form_.UserKeyInOverviewSearch(Key::Down)) {
    afterEvent_();
    SetFocus(list_);
    return true;
  }
  return ToolWindow::DialogMessage(msg);
}

LRESULT OverviewWindow::HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_COMMAND:
      if (LOWORD(wParam) == kSearch && HIWORD(wParam) == EN_CHANGE && !filling_) {
        form_.UserSearchesOverview(FromWide(WindowText(search_)));
        afterEvent_();
      }
      if (LOWORD(wParam) == IDOK) ChooseCurrent();  // Enter
      return 0;
    case WM_NOTIFY: {
      const auto* header = reinterpret_cast<const NMHDR*>(lParam);
      if (header->hwndFrom != list_) break;
      if (header->code == NM_CUSTOMDRAW) {
        // A line that differs from the original is marked.
        return DrawLineOfList(*reinterpret_cast<NMLVCUSTOMDRAW*>(lParam), DrawnLines(drawn_));
      }
      if (header->code == LVN_ITEMACTIVATE) {  // a double click
        ChooseCurrent();
        return 0;
      }
      const auto* change = reinterpret_cast<const NMLISTVIEW*>(lParam);
      const bool selectionChanged = header->code == LVN_ITEMCHANGED && (change->uChanged & LVIF_STATE) &&
                                    (change->uNewState & LVIS_SELECTED) &&
                                    !(change->uOldState & LVIS_SELECTED);
      if (selectionChanged && !filling_ && change->iItem >= 0)
        form_.UserSelectsOverviewLine(static_cast<std::size_t>(change->iItem));
      const bool checkChanged = header->code == LVN_ITEMCHANGED && (change->uChanged & LVIF_STATE) &&
                                ((change->uNewState ^ change->uOldState) & LVIS_STATEIMAGEMASK) != 0 &&
                                (change->uOldState & LVIS_STATEIMAGEMASK) != 0;
      if (checkChanged && !filling_ && change->iItem >= 0) {
        // The user's click or space bar on a line's box. The list is filled anew once the message
        // has been answered, not inside it.
        PostMessageW(hwnd_, WM_APP, 0, 0);
        form_.UserTogglesOverviewLine(static_cast<std::size_t>(change->iItem));
      }
      return 0;
    }
    case WM_APP:
      afterEvent_();
      return 0;
    case WM_CLOSE:  // the close box
      form_.UserClosesOverview(Frame());
      afterEvent_();
      return 0;
    default:
      break;
  }
  return ToolWindow::HandleMessage(message, wParam, lParam);
}

}  // namespace tarvo::win
