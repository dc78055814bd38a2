#include "win/recipe_window.h"

#include <commctrl.h>

#include <algorithm>
#include <string>
#include <utility>

#include "texts/texts.h"
#include "ui/system_colors.h"
#include "win/control_set.h"
#include "win/high_contrast.h"
#include "win/line_list.h"
#include "win/text_conversion.h"

namespace tarvo::win {

namespace {

constexpr int kMargin = 8, kGap = 4, kButtonWidth = 100, kButtonHeight = 23;
enum : int { kName = 101, kNote = 102, kList = 103, kApply = 104 };

}  // namespace

RecipeWindow::RecipeWindow(MainForm& form, HWND owner, std::function<void()> afterEvent)
    : ToolWindow(owner, ToWide(Text(TextKey::SRecipeTitle)), {RecipeView::kWidth, RecipeView::kHeight},
                 {RecipeView::kUsableWidth, RecipeView::kUsableHeight}),
      form_(form),
      afterEvent_(std::move(afterEvent)) {
  // The recipe's own texts may hold an "&": shown as written, never as an Alt letter.
  name_ = AddChild(L"STATIC", L"", SS_LEFT | SS_NOPREFIX, 0, kName, FontSpec{.bold = true});
  note_ = AddChild(L"STATIC", L"", SS_LEFT | SS_NOPREFIX, 0, kNote);
  list_ = AddChild(WC_LISTVIEWW, L"", LVS_REPORT | LVS_SINGLESEL | LVS_SHOWSELALWAYS | LVS_NOCOLUMNHEADER,
                   WS_EX_CLIENTEDGE, kList);
  SendMessageW(list_, LVM_SETEXTENDEDLISTVIEWSTYLE, 0, LVS_EX_FULLROWSELECT);
  LVCOLUMNW column{};
  column.mask = LVCF_WIDTH;
  SendMessageW(list_, LVM_INSERTCOLUMNW, 0, reinterpret_cast<LPARAM>(&column));
  // The list reads as the steps of the recipe, its lines with what each step will do in words.
  listText_ = std::make_shared<AccessibleText>(AccessibleText{ToWide(Text(TextKey::SRecipeSteps))});
  ProvideAccessibleText(list_, listText_);
  apply_ = AddChild(L"BUTTON", L"", BS_DEFPUSHBUTTON, 0, kApply);
}

int RecipeWindow::WrappedHeight(HWND label, int width) const {
  const int length = GetWindowTextLengthW(label);
  if (length == 0) return 0;
  std::wstring text(static_cast<std::size_t>(length) + 1, L'\0');
  text.resize(static_cast<std::size_t>(GetWindowTextW(label, text.data(), length + 1)));
  HDC dc = GetDC(label);
  HGDIOBJ before = SelectObject(dc, reinterpret_cast<HFONT>(SendMessageW(label, WM_GETFONT, 0, 0)));
  RECT bounds{0, 0, width, 0};
  DrawTextW(dc, text.c_str(), static_cast<int>(text.size()), &bounds,
            DT_CALCRECT | DT_WORDBREAK | DT_EDITCONTROL | DT_NOPREFIX);
  SelectObject(dc, before);
  ReleaseDC(label, dc);
  return bounds.bottom;
}

// The name and the note across the top, as many lines as they take at this width (the note at most a
// quarter of the window); the button at the bottom on the right; the list of steps in the rest.
void RecipeWindow::Layout(SIZE client) {
  const int margin = pixels_.Length(kMargin), gap = pixels_.Length(kGap);
  const int width = std::max(0, static_cast<int>(client.cx) - 2 * margin);
  const int nameHeight = WrappedHeight(name_, width);
  const int noteHeight = std::min(WrappedHeight(note_, width), static_cast<int>(client.cy) / 4);
  MoveWindow(name_, margin, margin, width, nameHeight, TRUE);
  const int noteTop = margin + nameHeight + (nameHeight ? gap : 0);
  MoveWindow(note_, margin, noteTop, width, noteHeight, TRUE);
  const int listTop = noteTop + noteHeight + (noteHeight ? gap : 0);
  const int buttonWidth = pixels_.Length(kButtonWidth), buttonHeight = pixels_.Length(kButtonHeight);
  const int buttonTop = static_cast<int>(client.cy) - margin - buttonHeight;
  MoveWindow(list_, margin, listTop, width, std::max(0, buttonTop - margin - listTop), TRUE);
  MoveWindow(apply_, static_cast<int>(client.cx) - margin - buttonWidth, buttonTop, buttonWidth, buttonHeight,
             TRUE);
  FitColumn();
}

void RecipeWindow::FitColumn() {
  SendMessageW(list_, LVM_SETCOLUMNWIDTH, 0, LVSCW_AUTOSIZE);
  RECT inside;
  GetClientRect(list_, &inside);
  const auto longest = static_cast<int>(SendMessageW(list_, LVM_GETCOLUMNWIDTH, 0, 0));
  if (longest < inside.right) SendMessageW(list_, LVM_SETCOLUMNWIDTH, 0, inside.right);
}

void RecipeWindow::Render(const RecipeView& view) {
  if (!view.open) {
    Hide();
    return;
  }
  const bool textsChanged = !drawn_ || drawn_->name != view.name || drawn_->note != view.note;
  if (textsChanged) {
    // The title names the recipe too, as the taskbar and Alt+Tab show it.
    SetWindowTextW(hwnd_, ToWide(view.title).c_str());
    SetWindowTextW(name_, ToWide(view.name).c_str());
    SetWindowTextW(note_, ToWide(view.note).c_str());
  }
  const bool linesChanged = !drawn_ || drawn_->lines != view.lines;
  if (linesChanged) {
    const int row = static_cast<int>(SendMessageW(list_, LVM_GETNEXTITEM, static_cast<WPARAM>(-1), LVNI_FOCUSED));
    FillLineList(list_, view.lines, *listText_);
    // The keyboard stays on the line it was on as the statuses follow the coding; on the first at first.
    if (!view.lines.empty()) {
      const int current = std::clamp(row, 0, static_cast<int>(view.lines.size()) - 1);
      ListView_SetItemState(list_, current, LVIS_SELECTED | LVIS_FOCUSED, LVIS_SELECTED | LVIS_FOCUSED);
      SendMessageW(list_, LVM_ENSUREVISIBLE, static_cast<WPARAM>(current), FALSE);
    }
  }
  if (!drawn_ || drawn_->applyButtonText != view.applyButtonText)
    SetWindowTextW(apply_, ToWide(view.applyButtonText).c_str());
  // A button about to be disabled gives the keyboard to the list, which always takes it.
  if (!view.canApply && GetFocus() == apply_) SetFocus(list_);
  EnableWindow(apply_, view.canApply);
  drawn_ = view;
  if (!IsWindowVisible(hwnd_)) {
    Show(view.frame, form_.View());
  } else if (textsChanged || linesChanged) {
    RECT client;
    GetClientRect(hwnd_, &client);
    Layout({client.right, client.bottom});
  }
}

void RecipeWindow::Activate() {
  SetForegroundWindow(hwnd_);
  SetFocus(list_);
}

void RecipeWindow::Activated() {
  if (form_.UserActivatesWindow(FormWindow::Recipe)) afterEvent_();
}

LRESULT RecipeWindow::HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_COMMAND:
      // Enter reaches the model as a key before the dialog keys turn it into the default button's click.
      if (LOWORD(wParam) == kApply && HIWORD(wParam) == BN_CLICKED) {
        form_.UserAppliesRecipe();
        afterEvent_();
      }
      return 0;
    case WM_NOTIFY: {
      const auto* header = reinterpret_cast<const NMHDR*>(lParam);
      if (header->hwndFrom == list_ && header->code == NM_CUSTOMDRAW)
        return DrawLineOfList(*reinterpret_cast<NMLVCUSTOMDRAW*>(lParam), DrawnLines(drawn_));
      return 0;
    }
    case WM_CTLCOLORSTATIC: {  // the name and the note, in the window's colours
      const std::optional<SystemColors>& system = HighContrastColors();
      const Rgb text = system ? system->windowText : colors::kBlack, window = WindowColor(system);
      HDC dc = reinterpret_cast<HDC>(wParam);
      SetTextColor(dc, RGB(text.r, text.g, text.b));
      SetBkColor(dc, RGB(window.r, window.g, window.b));
      return reinterpret_cast<LRESULT>(ControlSet::BrushOf(window));
    }
    case WM_CLOSE:  // the close box
      form_.UserClosesRecipe(Frame());
      afterEvent_();
      return 0;
    default:
      return ToolWindow::HandleMessage(message, wParam, lParam);
  }
}

}  // namespace tarvo::win
