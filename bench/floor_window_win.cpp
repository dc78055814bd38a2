// The floor for Tarvo's start-up on Windows: a plain window of the Windows API holding the same 67 native
// controls as Tarvo's main window with a long coding of seven bytes (the same window classes, styles, places,
// fonts and colours, made from the same manifest; its 26 texts are STATIC windows that the window draws, as
// Tarvo's are) and nothing else: no model, no label file, no settings.
// scripts/measure-startup-wine.sh compares tarvo.exe with it.
#include <windows.h>
// commctrl.h needs windows.h first.
#include <commctrl.h>

#include <string>
#include <vector>

namespace {

// Shared by the class's background brush, the brush Proc returns to controls and a text's default
// background, so that labels and boxes blend into the window.
constexpr COLORREF kWindowColor = RGB(205, 224, 226);
constexpr int kClientWidth = 684, kClientHeight = 282;

enum class Kind { Edit, Button, CheckBox, StatusBar, Text };
// Each value is an index into textFonts, so a further font needs a larger array and a place in the
// loop of AddChildren.
enum class Font { Normal, Bold, BoldLarge };

struct Child {
  Kind kind;
  int left, top, width, height;  // at 96 dpi
  Font font;
  std::wstring text;
  COLORREF color = RGB(0, 0, 0);  // texts
  COLORREF background = kWindowColor;
};

// The texts, drawn by the window: each one's id is its place here.
std::vector<Child> texts;
HFONT textFonts[3];

// The part of a window's creation that depends on its kind; AddChild adds WS_CHILD and WS_VISIBLE
// to the style.
struct ClassAndStyle {
  const wchar_t* windowClass;
  DWORD style;
  DWORD extendedStyle;
};

// StatusBar takes the default branch: a sunken STATIC rather than the status bar class of the
// common controls. SS_OWNERDRAW makes a Text send WM_DRAWITEM to its parent, and BS_CHECKBOX
// leaves the tick to the parent, so a click alone does not change it.
ClassAndStyle ClassFor(Kind kind) {
  switch (kind) {
    case Kind::Edit:
      return {L"EDIT", WS_TABSTOP | ES_AUTOHSCROLL, WS_EX_CLIENTEDGE};
    case Kind::Button:
      return {L"BUTTON", WS_TABSTOP | BS_PUSHBUTTON, 0};
    case Kind::CheckBox:
      return {L"BUTTON", WS_TABSTOP | BS_CHECKBOX | BS_LEFTTEXT, 0};
    case Kind::Text:
      return {L"STATIC", SS_OWNERDRAW | SS_NOPREFIX, 0};
    default:
      return {L"STATIC", SS_NOTIFY | SS_NOPREFIX | SS_LEFTNOWORDWRAP | SS_CENTERIMAGE, WS_EX_STATICEDGE};
  }
}

// MulDiv rounds to the nearest whole number: 13 stays 13 at 96 dpi and becomes 16 at 120 dpi
// (16.25), while 11 becomes 17 at 144 dpi (16.5).
int Scaled(int at96, int dpi) {
  return MulDiv(at96, dpi, 96);
}

// Made as Tarvo makes its fonts: the TrueType face, the height in pixels at the window's scale.
HFONT MakeFont(Font font, int dpi) {
  LOGFONTW log{};
  // A negative height asks for the height of the characters; a positive one would be the height of
  // the cell, with its internal leading, and give smaller letters.
  log.lfHeight = -Scaled(font == Font::BoldLarge ? 13 : 11, dpi);
  log.lfWeight = font == Font::Normal ? FW_NORMAL : FW_BOLD;
  log.lfCharSet = DEFAULT_CHARSET;
  log.lfQuality = CLEARTYPE_QUALITY;
  lstrcpyW(log.lfFaceName, L"Microsoft Sans Serif");
  return CreateFontIndirectW(&log);
}

void AddChild(HWND parent, const Child& child, HFONT font, int dpi) {
  const ClassAndStyle kind = ClassFor(child.kind);
  INT_PTR id = 0;
  if (child.kind == Kind::Text) {
    // Taken before the push, so the id is the index the text is about to get: 0 for the first, 1
    // for the next. The other kinds keep id 0, which does no harm because they send no
    // WM_DRAWITEM.
    id = static_cast<INT_PTR>(texts.size());
    texts.push_back(child);
  }
  HWND hwnd = CreateWindowExW(kind.extendedStyle, kind.windowClass, child.text.c_str(),
                              WS_CHILD | WS_VISIBLE | kind.style, Scaled(child.left, dpi),
                              Scaled(child.top, dpi), Scaled(child.width, dpi), Scaled(child.height, dpi),
                              parent, reinterpret_cast<HMENU>(id), GetModuleHandleW(nullptr), nullptr);
  SendMessageW(hwnd, WM_SETFONT, reinterpret_cast<WPARAM>(font), FALSE);
  if (child.kind == Kind::Edit)
    SendMessageW(hwnd, EM_SETMARGINS, EC_LEFTMARGIN | EC_RIGHTMARGIN, MAKELONG(1, 1));
}

// Makes the fonts first, since each control is handed its font as it is created. The fonts must
// outlive the controls, which keep only the handle, and Proc also draws with them. Places are
// given at 96 dpi and scaled in AddChild.
void AddChildren(HWND parent, int dpi) {
  for (Font font : {Font::Normal, Font::Bold, Font::BoldLarge}) textFonts[static_cast<int>(font)] = MakeFont(font, dpi);
  auto add = [&](const Child& child) { AddChild(parent, child, textFonts[static_cast<int>(child.font)], dpi); };
  constexpr COLORREF kTeal = RGB(0, 128, 128), kYellow = RGB(255, 255, 0), kBlue = RGB(0, 0, 255);
  const int stepTops[] = {10, 33, 55, 97};
  for (int n = 0; n < 4; ++n)
    add({Kind::Text, 13, stepTops[n], 15, 13, Font::Normal, std::to_wstring(n + 1) + L")", kTeal});
  add({Kind::Text, 17, 244, 15, 13, Font::Normal, L"5)", kTeal});
  add({Kind::Text, 544, 9, 115, 17, Font::BoldLarge, L"7 Byte je dlouhy", kYellow, RGB(0, 0, 0)});
  add({Kind::Text, 35, 76, 100, 17, Font::BoldLarge, L"Byte 0", kYellow, RGB(0, 0, 0)});
  add({Kind::Text, 137, 78, 56, 13, Font::Bold, L"Binarni:"});
  add({Kind::Text, 272, 78, 54, 13, Font::Bold, L"Byte dec:"});
  add({Kind::Edit, 35, 8, 507, 19, Font::BoldLarge, L"3D0F0340078002"});
  add({Kind::Button, 35, 29, 135, 21, Font::Normal, L"&Cti info ze souboru"});
  add({Kind::Button, 175, 29, 130, 21, Font::Normal, L"&Zmeny: 0"});
  add({Kind::Button, 544, 29, 115, 21, Font::Normal, L"&About"});
  const wchar_t* bytes[] = {L"3D", L"0F", L"03", L"40", L"07", L"80", L"02"};
  // A step of 23 with a width of 24 lets neighbours share a border column: field 0 covers 35 to 58
  // and field 1 starts at 58. Fields past the seventh are created empty.
  for (int i = 0; i < 25; ++i) add({Kind::Edit, 35 + 23 * i, 52, 24, 19, Font::Bold, i < 7 ? bytes[i] : L""});
  add({Kind::Edit, 195, 76, 68, 19, Font::Bold, L"00001111"});
  add({Kind::Edit, 328, 76, 33, 19, Font::Bold, L"15"});
  for (int k = 0; k < 8; ++k) {
    add({Kind::Text, 4, 113 + 16 * k, 30, 13, Font::Bold, L"Bit " + std::to_wstring(k)});
    add({Kind::CheckBox, 34, 112 + 16 * k, 15, 15, Font::Normal, L"    "});
    add({Kind::Text, 55, 113 + 16 * k, 629, 13, Font::Bold, L"Steering angle sensor", k % 2 ? kBlue : RGB(0, 0, 0)});
  }
  add({Kind::Button, 36, 240, 135, 21, Font::Normal, L"&Prenos kodu"});
  // Top 262 and height 20 end at 282, the client height, so the bar lies along the bottom edge.
  add({Kind::StatusBar, 0, 262, 684, 20, Font::Normal, L" Dlouhe kodovani z VAG-COM"});
}

LRESULT CALLBACK Proc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
  // Static because a control does not delete the brush it is given here: one made for each message
  // would pile up GDI objects.
  static const HBRUSH black = CreateSolidBrush(RGB(0, 0, 0));
  static const HBRUSH window = CreateSolidBrush(kWindowColor);
  switch (message) {
    case WM_CTLCOLOREDIT:  // the value fields: lime on black
      SetTextColor(reinterpret_cast<HDC>(wParam), RGB(0, 255, 0));
      SetBkColor(reinterpret_cast<HDC>(wParam), RGB(0, 0, 0));
      return reinterpret_cast<LRESULT>(black);
    case WM_CTLCOLORSTATIC:
    case WM_CTLCOLORBTN:
      SetBkColor(reinterpret_cast<HDC>(wParam), kWindowColor);
      return reinterpret_cast<LRESULT>(window);
    case WM_DRAWITEM: {  // a text, as Tarvo draws it
      const auto& item = *reinterpret_cast<const DRAWITEMSTRUCT*>(lParam);
      // CtlID is the index AddChild gave the text, so entries of texts must not be removed or
      // reordered while the window lives.
      const Child& text = texts[item.CtlID];
      RECT rect = item.rcItem;
      HBRUSH background = CreateSolidBrush(text.background);
      FillRect(item.hDC, &rect, background);
      DeleteObject(background);
      // The rectangle is already filled, so the letters are drawn without a background box of
      // their own.
      SetBkMode(item.hDC, TRANSPARENT);
      SetTextColor(item.hDC, text.color);
      HGDIOBJ old = SelectObject(item.hDC, textFonts[static_cast<int>(text.font)]);
      DrawTextW(item.hDC, text.text.c_str(), static_cast<int>(text.text.size()), &rect,
                DT_NOPREFIX | DT_LEFT | DT_SINGLELINE);
      // The device context is only lent for this message and must go back with the font it came
      // with.
      SelectObject(item.hDC, old);
      return TRUE;
    }
    case WM_DESTROY:
      PostQuitMessage(0);
      return 0;
    default:
      return DefWindowProcW(hwnd, message, wParam, lParam);
  }
}

}  // namespace

int WINAPI wWinMain(HINSTANCE instance, HINSTANCE, PWSTR, int) {
  // The controls of the manifest's common controls, as Tarvo's.
  INITCOMMONCONTROLSEX controls{sizeof controls, ICC_STANDARD_CLASSES};
  InitCommonControlsEx(&controls);
  WNDCLASSEXW windowClass{};
  windowClass.cbSize = sizeof windowClass;
  windowClass.lpfnWndProc = Proc;
  windowClass.hInstance = instance;
  windowClass.hCursor = LoadCursorW(nullptr, IDC_ARROW);
  windowClass.hbrBackground = CreateSolidBrush(kWindowColor);
  windowClass.lpszClassName = L"FloorWindow";
  RegisterClassExW(&windowClass);

  // The scale is read before the window exists, because both the window's size and its children
  // depend on it.
  HDC screen = GetDC(nullptr);
  const int dpi = GetDeviceCaps(screen, LOGPIXELSY);
  ReleaseDC(nullptr, screen);
  constexpr DWORD kStyle = WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX;
  RECT frame{0, 0, Scaled(kClientWidth, dpi), Scaled(kClientHeight, dpi)};
  // Grows the client area to the outer size, for which it needs the same style as the window. Left
  // and top turn negative, hence the differences below. At 144 dpi the client area is 1026 by 423.
  AdjustWindowRectEx(&frame, kStyle, FALSE, 0);
  HWND hwnd = CreateWindowExW(0, L"FloorWindow", L"Dlouhe kodovani CAN Gateway", kStyle, 200, 320,
                              frame.right - frame.left, frame.bottom - frame.top, nullptr, nullptr, instance,
                              nullptr);
  // Done while the window is still hidden, so that it first appears with its controls in place.
  AddChildren(hwnd, dpi);
  ShowWindow(hwnd, SW_SHOWNORMAL);
  MSG msg;
  // Zero is WM_QUIT, posted when the window is destroyed, and -1 is an error; both end the loop.
  while (GetMessageW(&msg, nullptr, 0, 0) > 0) {
    TranslateMessage(&msg);
    DispatchMessageW(&msg);
  }
  return 0;
}
