#include "win/line_list.h"

#include <string>

#include "ui/system_colors.h"
#include "win/high_contrast.h"
#include "win/text_conversion.h"

namespace tarvo::win {

void FillLineList(HWND list, const std::vector<ListLineView>& lines, AccessibleText& read) {
  SendMessageW(list, LVM_DELETEALLITEMS, 0, 0);
  read.lines.clear();
  for (std::size_t i = 0; i < lines.size(); ++i) {
    std::wstring text = ToWide(lines[i].text);
    LVITEMW item{};
    item.mask = LVIF_TEXT;
    item.iItem = static_cast<int>(i);
    item.pszText = text.data();
    SendMessageW(list, LVM_INSERTITEMW, 0, reinterpret_cast<LPARAM>(&item));
    read.lines.push_back(ToWide(lines[i].accessibleText));
  }
}

LRESULT DrawLineOfList(NMLVCUSTOMDRAW& draw, std::span<const ListLineView> lines) {
  if (draw.nmcd.dwDrawStage == CDDS_PREPAINT) return CDRF_NOTIFYITEMDRAW;
  const auto line = static_cast<std::size_t>(draw.nmcd.dwItemSpec);
  if (draw.nmcd.dwDrawStage == CDDS_ITEMPREPAINT && line < lines.size() && lines[line].marked) {
    const Rgb marked = MarkedLineColor(HighContrastColors());
    draw.clrText = RGB(marked.r, marked.g, marked.b);
  }
  return CDRF_DODEFAULT;
}

}  // namespace tarvo::win
