// What a screen reader, a user of the keyboard and a user of a high-contrast theme find in the windows
// under the real Windows API (here Wine): every control of the main window and of the tool windows with
// its name, the names following the shown byte, the events that tell of a change, the way of Tab through
// the byte fields, a link reached by Tab and worked by Enter, a dialog giving the keyboard back to the
// window it came from, and the window drawn in the system's colours, its boxes ticked without visual
// styles.
#include <windows.h>
// The system headers below need windows.h first.
#include <commctrl.h>
#include <oleacc.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "handover/temp_folder.h"
#include "texts/texts.h"
#include "ui/main_form.h"
#include "win/control_set.h"
#include "win/main_window.h"
#include "win/platform.h"
#include "win/text_conversion.h"

namespace tarvo::win {
namespace {

using namespace tarvo::control_ids;

// One IAccessible, released at the end.
class Accessible {
 public:
  explicit Accessible(IAccessible* accessible = nullptr) : accessible_(accessible) {}
  Accessible(Accessible&& other) noexcept : accessible_(std::exchange(other.accessible_, nullptr)) {}
  Accessible& operator=(Accessible&&) = delete;
  ~Accessible() {
    if (accessible_) accessible_->Release();
  }

  // The client object of the window, as a screen reader asks for it.
  static Accessible Of(HWND window) {
    IAccessible* accessible = nullptr;
    AccessibleObjectFromWindow(window, OBJID_CLIENT, __uuidof(IAccessible), reinterpret_cast<void**>(&accessible));
    return Accessible(accessible);
  }

  explicit operator bool() const { return accessible_ != nullptr; }

  // child: CHILDID_SELF, or one of its items (a list's lines count from 1).
  std::wstring Name(long child = CHILDID_SELF) const { return Text(&IAccessible::get_accName, child); }
  std::wstring Description() const { return Text(&IAccessible::get_accDescription); }
  long Role() const {
    VARIANT role{};
    if (FAILED(accessible_->get_accRole(Self(), &role)) || role.vt != VT_I4) return -1;
    return role.lVal;
  }
  // The windows of its children, as AccessibleChildren gives them.
  std::vector<HWND> ChildWindows() const {
    long count = 0;
    accessible_->get_accChildCount(&count);
    std::vector<VARIANT> children(static_cast<std::size_t>(count));
    long got = 0;
    AccessibleChildren(accessible_, 0, count, children.data(), &got);
    std::vector<HWND> windows;
    for (long i = 0; i < got; ++i) {
      VARIANT& child = children[static_cast<std::size_t>(i)];
      if (child.vt != VT_DISPATCH || !child.pdispVal) continue;
      IAccessible* object = nullptr;
      if (SUCCEEDED(child.pdispVal->QueryInterface(__uuidof(IAccessible), reinterpret_cast<void**>(&object)))) {
        HWND window = nullptr;
        WindowFromAccessibleObject(object, &window);
        windows.push_back(window);
        object->Release();
      }
      child.pdispVal->Release();
    }
    return windows;
  }

 private:
  static VARIANT Self(long child = CHILDID_SELF) {
    VARIANT self{};
    self.vt = VT_I4;
    self.lVal = child;
    return self;
  }
  std::wstring Text(HRESULT (STDMETHODCALLTYPE IAccessible::*get)(VARIANT, BSTR*), long child = CHILDID_SELF) const {
    BSTR text = nullptr;
    if (FAILED((accessible_->*get)(Self(child), &text)) || !text) return L"<none>";
    std::wstring result(text, SysStringLen(text));
    SysFreeString(text);
    return result;
  }

  IAccessible* accessible_;
};

void Pump() {
  MSG msg;
  while (PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) {
    TranslateMessage(&msg);
    DispatchMessageW(&msg);
  }
}

// The events the windows send for screen readers, caught in this process.
class WinEvents {
 public:
  WinEvents()
      : hook_(SetWinEventHook(EVENT_OBJECT_DESTROY, EVENT_OBJECT_LIVEREGIONCHANGED, nullptr, &WinEvents::Caught,
                              GetCurrentProcessId(), 0, WINEVENT_OUTOFCONTEXT)) {
    caught_.clear();
  }
  ~WinEvents() { UnhookWinEvent(hook_); }
  bool Hooked() const { return hook_ != nullptr; }
  bool Seen(DWORD event, HWND window) const {
    Pump();
    return std::find(caught_.begin(), caught_.end(), std::pair(event, window)) != caught_.end();
  }

 private:
  static void CALLBACK Caught(HWINEVENTHOOK, DWORD event, HWND window, LONG object, LONG child, DWORD, DWORD) {
    if (object == OBJID_CLIENT && child == CHILDID_SELF) caught_.emplace_back(event, window);
  }
  static inline std::vector<std::pair<DWORD, HWND>> caught_;
  HWINEVENTHOOK hook_;
};

// The real platform, but for the file a dialog would give: the one the test chose, when it chose one.
class ChosenFilePlatform : public WinPlatform {
 public:
  ChosenFilePlatform() : WinPlatform(L"Tarvo") {}
  std::optional<std::filesystem::path> ChooseFile(const FileDialogRequest& request) override {
    return chosen ? chosen : WinPlatform::ChooseFile(request);
  }
  std::optional<std::filesystem::path> chosen;
};

class MainWindowAccessibility : public ::testing::Test {
 protected:
  void SetUp() override {
    CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED);
    std::filesystem::copy(std::filesystem::path(TARVO_SOURCE_DIR) / "Labels", folder.path() / "Labels",
                          std::filesystem::copy_options::recursive | std::filesystem::copy_options::overwrite_existing);
    ASSERT_TRUE(std::filesystem::exists(folder.path() / "Labels" / "19-CAN Gateway-7Byte.xpl"));
    form = std::make_unique<MainForm>(platform, folder.path());
    window = std::make_unique<MainWindow>(*form, platform.Modals());
    platform.Attach(window->Handle());
    form->AttachWindow(*window);
    form->Start({"3D0F0340078002", "19", "CAN Gateway"});
    Pump();
  }
  void TearDown() override {
    window.reset();
    Pump();
    CoUninitialize();
  }

  // What the window gives a screen reader: each child window's name.
  std::vector<std::wstring> NamesOfChildren() const {
    std::vector<std::wstring> names;
    const Accessible main = Accessible::Of(window->Handle());
    EXPECT_TRUE(main) << "no accessible object of the main window";
    if (!main) return names;
    for (HWND child : main.ChildWindows()) names.push_back(Accessible::Of(child).Name());
    return names;
  }
  // The window of a control, found as a screen reader finds it: by its name.
  HWND WindowNamed(const std::string& name) const { return ChildNamed(window->Handle(), ToWide(name)); }
  std::string ViewText(std::string_view id) const { return form->View().Find(id)->text; }
  // Opens the sample recipe of the gateway, whose third step its labels refuse: the preview's window.
  HWND OpenGatewayRecipe() {
    std::filesystem::copy(std::filesystem::path(TARVO_SOURCE_DIR) / "Recepty", folder.path() / "Recepty",
                          std::filesystem::copy_options::recursive | std::filesystem::copy_options::overwrite_existing);
    platform.chosen = folder.path() / "Recepty" / "Gateway-parkovaci-asistent.tvr";
    form->UserOpensRecipe();
    window->AfterEvent();
    Pump();
    const RecipeView& recipe = form->View().recipe;
    return recipe.open ? FindWindowW(nullptr, ToWide(recipe.title).c_str()) : nullptr;
  }
  // The child of a window that a screen reader finds by this name.
  static HWND ChildNamed(HWND parent, const std::wstring& name) {
    for (HWND child : Accessible::Of(parent).ChildWindows())
      if (Accessible::Of(child).Name() == name) return child;
    return nullptr;
  }
  // The tool window with this title, once the window has drawn what the last event opened.
  HWND ToolWindowTitled(TextKey title) const {
    window->AfterEvent();
    Pump();
    return FindWindowW(nullptr, ToWide(Text(title)).c_str());
  }

  testing::TempFolder folder;
  ChosenFilePlatform platform;
  std::unique_ptr<MainForm> form;
  std::unique_ptr<MainWindow> window;
};

// Every text, field, box and button shown is a window a screen reader reads, named as the view names it.
TEST_F(MainWindowAccessibility, EveryShownControlIsAWindowWithTheViewsName) {
  const std::vector<std::wstring> names = NamesOfChildren();
  std::vector<std::wstring> expected;
  for (const ControlView& control : form->View().controls) {
    const bool hasWindow = control.kind != ControlKind::Panel && !control.text.empty();
    if (!control.visible || (!hasWindow && !control.canFocus)) continue;
    expected.push_back(ToWide(control.accessibleName));
  }
  for (const std::wstring& name : expected)
    EXPECT_NE(std::find(names.begin(), names.end(), name), names.end()) << "no window named " << FromWide(name);
  EXPECT_EQ(names.size(), expected.size());
}

// A box says its bit and its text, a byte field its byte, the coding field its caption: the bit texts
// shown beside the boxes, not four blanks.
TEST_F(MainWindowAccessibility, BoxesAndFieldsCarryTheirNames) {
  const std::vector<std::wstring> names = NamesOfChildren();
  const std::vector<std::string> wanted = {"Bit 5: " + ViewText(Numbered(kBitText, 5)),
                                           "Bit 0: " + ViewText(Numbered(kBitText, 0)),
                                           "Byte 0",
                                           "Byte 24",
                                           "Kodovani",
                                           ViewText(kBinaryCaption),
                                           ViewText(Numbered(kStepNumber, 1))};
  for (const std::string& name : wanted) {
    SCOPED_TRACE(name);
    EXPECT_NE(std::find(names.begin(), names.end(), ToWide(name)), names.end());
  }
  EXPECT_EQ(std::count(names.begin(), names.end(), L"    "), 0) << "a box is read as its four blanks";
}

// Choosing another byte renames the boxes after its bits and tells screen readers so; the value fields
// tell of their new values; the status bar's hint under the mouse is a new name, not a message read out.
TEST_F(MainWindowAccessibility, ChangesAreAnnounced) {
  const WinEvents events;
  ASSERT_TRUE(events.Hooked());
  HWND box5 = WindowNamed("Bit 5: " + ViewText(Numbered(kBitText, 5)));
  HWND binary = WindowNamed(form->View().Find(kBinaryField)->accessibleName);
  ASSERT_TRUE(box5 && binary);

  form->UserPresses(Numbered(kByteField, 1));
  window->AfterEvent();
  const std::string renamed = "Bit 5: " + ViewText(Numbered(kBitText, 5));
  EXPECT_EQ(Accessible::Of(box5).Name(), ToWide(renamed));
  EXPECT_TRUE(events.Seen(EVENT_OBJECT_NAMECHANGE, box5));
  EXPECT_TRUE(events.Seen(EVENT_OBJECT_VALUECHANGE, binary));

  HWND status = WindowNamed(form->View().Find(kStatusBar)->accessibleName);
  ASSERT_TRUE(status);
  form->UserMovesMouse(kAboutButton);
  window->Render();
  EXPECT_TRUE(events.Seen(EVENT_OBJECT_NAMECHANGE, status));
  EXPECT_FALSE(events.Seen(EVENT_OBJECT_LIVEREGIONCHANGED, status));
}

// Tab in the real window goes the model's way: from the chosen byte's field on to its value fields and
// boxes, not into the next byte's field; Page Up takes the keyboard into the next byte's field.
TEST_F(MainWindowAccessibility, TabGoesFromTheChosenBytesFieldToItsValues) {
  // What a screen reader reads of the window with the keyboard.
  auto focused = [] { return FromWide(Accessible::Of(GetFocus()).Name()); };
  auto press = [this](WPARAM key) {
    MSG msg{GetFocus(), WM_KEYDOWN, key, 0, 0, {}};
    if (!window->Preview(msg)) DispatchMessageW(&msg);
    Pump();
  };
  // The keys go to the window once the window manager has activated it and the model has put the
  // keyboard into the coding field, as its first activation does.
  SetForegroundWindow(window->Handle());
  const DWORD deadline = GetTickCount() + 5000;
  while (!(GetActiveWindow() == window->Handle() && focused() == "Kodovani") && GetTickCount() < deadline) {
    MsgWaitForMultipleObjects(0, nullptr, FALSE, 50, QS_ALLINPUT);
    Pump();
  }
  ASSERT_EQ(focused(), "Kodovani") << "the window was not activated";
  form->UserPresses(Numbered(kByteField, 5));
  window->AfterEvent();
  Pump();
  ASSERT_EQ(focused(), "Byte 5");
  press(VK_PRIOR);
  EXPECT_EQ(focused(), "Byte 6");
  press(VK_TAB);
  EXPECT_EQ(focused(), form->View().Find(kBinaryField)->accessibleName);
  press(VK_TAB);
  press(VK_TAB);
  EXPECT_EQ(focused(), form->View().Find(Numbered(kBitBox, 0))->accessibleName);
}

// The overview's search field reads as its hint, its list as the window's title, and each line with its
// mark of a change in words, not the star it shows.
TEST_F(MainWindowAccessibility, TheOverviewReadsItsFieldListAndLines) {
  form->UserActivates(Numbered(kBitBox, 1));  // a changed bit: its line is marked
  form->UserKeyDown(Key::F, Modifiers{.ctrl = true});
  window->AfterEvent();
  Pump();
  const OverviewView overview = form->View().overview;
  ASSERT_TRUE(overview.open);
  HWND tool = FindWindowW(nullptr, ToWide(Text(TextKey::SOverviewTitle)).c_str());
  ASSERT_TRUE(tool);
  std::vector<std::wstring> names;
  HWND list = nullptr;
  for (HWND child : Accessible::Of(tool).ChildWindows()) {
    names.push_back(Accessible::Of(child).Name());
    if (names.back() == ToWide(Text(TextKey::SOverviewTitle))) list = child;
  }
  EXPECT_NE(std::find(names.begin(), names.end(), ToWide(Text(TextKey::SSearchHint))), names.end());
  ASSERT_TRUE(list) << "no list named as the window";
  const auto changed = std::find_if(overview.lines.begin(), overview.lines.end(),
                                    [](const ListLineView& line) { return line.marked; });
  ASSERT_NE(changed, overview.lines.end());
  const long child = static_cast<long>(changed - overview.lines.begin()) + 1;
  EXPECT_EQ(Accessible::Of(list).Name(child), ToWide(changed->accessibleText));
  EXPECT_NE(changed->accessibleText, changed->text);
}

// The changes view: its list reads as the window's title, the reference list and field as their
// captions, the field with why a reference is refused as its description while it keeps the text; the
// lines the model chose show chosen, the keyboard on its current one; no control stands over another.
TEST_F(MainWindowAccessibility, TheChangesViewReadsItsFieldAndListAndShowsTheChosenLines) {
  form->UserActivates(Numbered(kBitBox, 1));
  form->UserActivates(Numbered(kBitBox, 2));
  form->UserKeyDown(Key::D, Modifiers{.ctrl = true});
  HWND tool = ToolWindowTitled(TextKey::SChangesTitle);
  ASSERT_TRUE(tool);
  HWND list = nullptr, field = nullptr, references = nullptr;
  std::vector<RECT> places;
  for (HWND child = GetWindow(tool, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT)) {
    wchar_t kind[32]{};
    GetClassNameW(child, kind, 32);
    if (lstrcmpiW(kind, L"ListBox") == 0) list = child;
    if (lstrcmpiW(kind, L"Edit") == 0) field = child;
    if (lstrcmpiW(kind, L"ComboBox") == 0) references = child;
    RECT place;
    GetWindowRect(child, &place);
    places.push_back(place);
  }
  ASSERT_TRUE(list && field && references);
  EXPECT_EQ(Accessible::Of(list).Name(), ToWide(Text(TextKey::SChangesTitle)));
  EXPECT_EQ(Accessible::Of(references).Name(), L"Reference");  // its caption "&Reference:"
  EXPECT_EQ(Accessible::Of(field).Name(), L"Jine kodovani");  // its caption "&Jine kodovani:"
  for (std::size_t i = 0; i < places.size(); ++i)
    for (std::size_t j = i + 1; j < places.size(); ++j) {
      RECT both;
      EXPECT_FALSE(IntersectRect(&both, &places[i], &places[j])) << "children " << i << " and " << j;
    }

  form->UserChoosesChanges({0, 1}, 1);
  window->AfterEvent();
  std::vector<int> chosen(2, -1);
  EXPECT_EQ(SendMessageW(list, LB_GETSELITEMS, 2, reinterpret_cast<LPARAM>(chosen.data())), 2);
  EXPECT_EQ(chosen, (std::vector<int>{0, 1}));
  EXPECT_EQ(SendMessageW(list, LB_GETCARETINDEX, 0, 0), 1);

  form->UserTypesReference("3D0");
  window->AfterEvent();
  const ChangesView changes = form->View().changes;
  ASSERT_FALSE(changes.referenceProblem.empty());
  EXPECT_EQ(Accessible::Of(field).Description(), ToWide(changes.referenceProblem));
  wchar_t typed[16]{};
  GetWindowTextW(field, typed, 16);
  EXPECT_STREQ(typed, L"3D0");
}

// A log of a hundred thousand hand-overs fills the reference list in parts: until the last part is in,
// the list's last item and its description say that it still fills; End there, as the program's message
// loop hands it on, picks the last item of the whole list, for the model too.
TEST_F(MainWindowAccessibility, TheReferenceListSaysWhileItFillsAndEndActsOnTheWholeList) {
  std::string log = "Cas;Modul;Nazev modulu;Puvodni kodovani;Nove kodovani;Zmeny\r\n";
  for (int i = 0; i < 100'000; ++i) log += "2026-12-30T14:02:05;19;CAN Gateway;3D0F0340078002;3D0F0340078003;\r\n";
  folder.Write("Tarvo-log.csv", log);
  form->UserKeyDown(Key::D, Modifiers{.ctrl = true});
  HWND tool = ToolWindowTitled(TextKey::SChangesTitle);
  ASSERT_TRUE(tool);
  HWND references = FindWindowExW(tool, nullptr, L"ComboBox", nullptr);
  ASSERT_TRUE(references);
  const auto whole = static_cast<LRESULT>(form->View().changes.references->size());
  ASSERT_GT(whole, 100'000);
  const auto item = [&](LRESULT index) {
    std::wstring text(static_cast<std::size_t>(SendMessageW(references, CB_GETLBTEXTLEN, index, 0)), L'\0');
    SendMessageW(references, CB_GETLBTEXT, index, reinterpret_cast<LPARAM>(text.data()));
    return text;
  };
  const std::wstring loading = ToWide(Text(TextKey::SReferencesLoading));
  const LRESULT shown = SendMessageW(references, CB_GETCOUNT, 0, 0);
  ASSERT_LE(shown, whole) << "the list is still filling";
  EXPECT_EQ(item(shown - 1), loading);
  EXPECT_EQ(Accessible::Of(references).Description(), loading);

  SetFocus(references);
  PostMessageW(references, WM_KEYDOWN, VK_END, 0);
  MSG msg;
  while (PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE))
    if (!window->Preview(msg)) {
      TranslateMessage(&msg);
      DispatchMessageW(&msg);
    }
  EXPECT_EQ(SendMessageW(references, CB_GETCOUNT, 0, 0), whole);
  EXPECT_EQ(SendMessageW(references, CB_GETCURSEL, 0, 0), whole - 1);
  EXPECT_NE(item(whole - 1), loading);
  EXPECT_EQ(form->View().changes.reference, static_cast<std::size_t>(whole - 1));
  EXPECT_NE(Accessible::Of(references).Description(), loading);
}

// A field shows what the model took of the user's change, also where the model's text stays as it was:
// a paste keeps its first line.
TEST_F(MainWindowAccessibility, AFieldShowsWhatTheModelTookOfAPaste) {
  HWND field = WindowNamed("Byte 1");
  ASSERT_TRUE(field);
  ASSERT_EQ(WindowText(field), L"0F");
  SetWindowTextW(field, L"0F\r\n12");  // as a paste into the field tells its window
  Pump();
  EXPECT_EQ(WindowText(field), L"0F");
}

// The controls' tooltips, which wait at start-up until the window has been drawn, are there soon after.
TEST_F(MainWindowAccessibility, TheControlsGetTheirTooltipsOnceTheWindowIsDrawn) {
  static HWND tips;
  tips = nullptr;
  for (int tries = 0; tries < 100 && !tips; ++tries) {
    Pump();
    EnumThreadWindows(
        GetCurrentThreadId(),
        [](HWND hwnd, LPARAM owner) {
          wchar_t kind[32]{};
          GetClassNameW(hwnd, kind, 32);
          if (lstrcmpiW(kind, TOOLTIPS_CLASSW) == 0 && GetWindow(hwnd, GW_OWNER) == reinterpret_cast<HWND>(owner))
            tips = hwnd;
          return TRUE;
        },
        reinterpret_cast<LPARAM>(window->Handle()));
    if (!tips) Sleep(20);
  }
  ASSERT_TRUE(tips) << "no tooltips for the main window";
  const std::vector<ControlView>& controls = form->View().controls;
  const auto withTooltip = std::count_if(controls.begin(), controls.end(),
                                         [](const ControlView& c) { return c.visible && !c.tooltip.empty(); });
  ASSERT_GT(withTooltip, 0);
  EXPECT_GE(SendMessageW(tips, TTM_GETTOOLCOUNT, 0, 0), withTooltip);
}

// A dialog over a tool window belongs to it, as a mechanic using the keyboard expects: the save dialog
// that the changes view's button opens is owned by the view, and the view has the keyboard again when
// the dialog closes.
TEST_F(MainWindowAccessibility, TheSaveDialogBelongsToTheChangesViewAndGivesTheKeyboardBack) {
  form->UserActivates(Numbered(kBitBox, 1));
  form->UserKeyDown(Key::D, Modifiers{.ctrl = true});
  HWND tool = ToolWindowTitled(TextKey::SChangesTitle);
  ASSERT_TRUE(tool);
  ASSERT_EQ(GetActiveWindow(), tool);
  HWND save = FindWindowExW(tool, nullptr, L"Button", ToWide(Text(TextKey::SSaveRecipeButton)).c_str());
  ASSERT_TRUE(save);

  // The dialog, once it shows: its owner noted, then cancelled.
  static HWND dialogOwner;
  dialogOwner = nullptr;
  const UINT_PTR timer = SetTimer(nullptr, 0, 50, [](HWND, UINT, UINT_PTR, DWORD) {
    EnumThreadWindows(
        GetCurrentThreadId(),
        [](HWND hwnd, LPARAM) {
          wchar_t kind[16]{};
          GetClassNameW(hwnd, kind, 16);
          if (!IsWindowVisible(hwnd) || lstrcmpW(kind, L"#32770") != 0) return TRUE;
          dialogOwner = GetWindow(hwnd, GW_OWNER);
          PostMessageW(hwnd, WM_COMMAND, IDCANCEL, 0);
          return FALSE;
        },
        0);
  });
  SendMessageW(save, BM_CLICK, 0, 0);
  KillTimer(nullptr, timer);
  window->AfterEvent();
  Pump();
  EXPECT_EQ(dialogOwner, tool) << "the dialog was not the changes view's";
  EXPECT_EQ(GetActiveWindow(), tool) << "the keyboard did not come back to the changes view";
  EXPECT_TRUE(IsChild(tool, GetFocus()));
}

// The recipe's preview reads its name and note as they show, its list as the recipe's steps with each
// step in words (a refused one with its reason), its button as its caption; and they lie apart, each
// whole inside the window.
TEST_F(MainWindowAccessibility, TheRecipePreviewReadsItsTextsStepsAndButton) {
  HWND tool = OpenGatewayRecipe();
  ASSERT_TRUE(tool);
  const RecipeView recipe = form->View().recipe;
  std::vector<std::wstring> names;
  std::vector<RECT> places;
  HWND list = nullptr;
  for (HWND child : Accessible::Of(tool).ChildWindows()) {
    names.push_back(Accessible::Of(child).Name());
    if (names.back() == ToWide(Text(TextKey::SRecipeSteps))) list = child;
    RECT place;
    GetWindowRect(child, &place);
    MapWindowPoints(nullptr, tool, reinterpret_cast<POINT*>(&place), 2);
    places.push_back(place);
  }
  std::string button = recipe.applyButtonText;
  std::erase(button, '&');
  for (const std::string& name : {recipe.name, recipe.note, button}) {
    SCOPED_TRACE(name);
    EXPECT_NE(std::find(names.begin(), names.end(), ToWide(name)), names.end());
  }
  ASSERT_TRUE(list) << "no list named as the recipe's steps";
  ASSERT_EQ(recipe.lines.size(), 3u);
  EXPECT_TRUE(recipe.lines[2].marked) << "the step the gateway's labels refuse";
  for (std::size_t i = 0; i < recipe.lines.size(); ++i)
    EXPECT_EQ(Accessible::Of(list).Name(static_cast<long>(i) + 1), ToWide(recipe.lines[i].accessibleText));

  RECT client;
  GetClientRect(tool, &client);
  for (std::size_t i = 0; i < places.size(); ++i) {
    SCOPED_TRACE(FromWide(names[i]));
    EXPECT_GT(places[i].bottom, places[i].top);
    EXPECT_TRUE(places[i].left >= 0 && places[i].top >= 0 && places[i].right <= client.right &&
                places[i].bottom <= client.bottom);
    for (std::size_t j = i + 1; j < places.size(); ++j) {
      RECT both;
      EXPECT_FALSE(IntersectRect(&both, &places[i], &places[j])) << "overlaps " << FromWide(names[j]);
    }
  }
}

// Made as small as it is of use, the preview still shows its refused step whole, reason and all:
// nothing of the line lies beyond the list's right edge.
TEST_F(MainWindowAccessibility, AtItsUsableSizeThePreviewShowsTheRefusalWhole) {
  HWND preview = OpenGatewayRecipe();
  ASSERT_TRUE(preview);
  RECT frame{0, 0, RecipeView::kUsableWidth, RecipeView::kUsableHeight};
  AdjustWindowRectEx(&frame, static_cast<DWORD>(GetWindowLongW(preview, GWL_STYLE)), FALSE,
                     static_cast<DWORD>(GetWindowLongW(preview, GWL_EXSTYLE)));
  SetWindowPos(preview, nullptr, 0, 0, frame.right - frame.left, frame.bottom - frame.top,
               SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
  Pump();
  RECT client;
  GetClientRect(preview, &client);
  ASSERT_EQ(client.right, RecipeView::kUsableWidth);
  HWND list = FindWindowExW(preview, nullptr, WC_LISTVIEWW, nullptr);
  ASSERT_TRUE(list);
  RECT inside;
  GetClientRect(list, &inside);
  // The column is as wide as the list, unless its longest line needs more.
  EXPECT_EQ(SendMessageW(list, LVM_GETCOLUMNWIDTH, 0, 0), inside.right);
}

// Wine keeps high contrast off whatever the settings say: the program's own import of
// SystemParametersInfoW answers that it is on, and the system's colours are those of a black scheme.
class HighContrastScheme {
 public:
  HighContrastScheme() {
    for (std::size_t i = 0; i < std::size(kElements); ++i) saved_[i] = GetSysColor(kElements[i]);
    Patch(reinterpret_cast<void*>(&HighContrastOn));
    SetSysColors(static_cast<int>(std::size(kElements)), kElements, kScheme);  // tells every window
  }
  ~HighContrastScheme() {
    Patch(reinterpret_cast<void*>(original_));
    SetSysColors(static_cast<int>(std::size(kElements)), kElements, saved_);
  }
  static constexpr COLORREF kWindow = RGB(0, 0, 0), kText = RGB(255, 255, 255), kHighlight = RGB(26, 235, 255);

 private:
  using Function = BOOL(WINAPI*)(UINT, UINT, void*, UINT);
  static BOOL WINAPI HighContrastOn(UINT action, UINT size, void* value, UINT flags) {
    if (action != SPI_GETHIGHCONTRAST) return original_(action, size, value, flags);
    static_cast<HIGHCONTRASTW*>(value)->dwFlags = HCF_HIGHCONTRASTON;
    return TRUE;
  }
  // Puts replacement in the program's import slot of SystemParametersInfoW.
  static void Patch(void* replacement) {
    auto* base = reinterpret_cast<BYTE*>(GetModuleHandleW(nullptr));
    const auto* nt = reinterpret_cast<const IMAGE_NT_HEADERS*>(base + reinterpret_cast<IMAGE_DOS_HEADER*>(base)->e_lfanew);
    const auto& directory = nt->OptionalHeader.DataDirectory[IMAGE_DIRECTORY_ENTRY_IMPORT];
    for (auto* import = reinterpret_cast<IMAGE_IMPORT_DESCRIPTOR*>(base + directory.VirtualAddress); import->Name;
         ++import) {
      auto* name = reinterpret_cast<IMAGE_THUNK_DATA*>(base + import->OriginalFirstThunk);
      auto* slot = reinterpret_cast<IMAGE_THUNK_DATA*>(base + import->FirstThunk);
      for (; name->u1.AddressOfData; ++name, ++slot) {
        if (IMAGE_SNAP_BY_ORDINAL(name->u1.Ordinal)) continue;
        const auto* byName = reinterpret_cast<IMAGE_IMPORT_BY_NAME*>(base + name->u1.AddressOfData);
        if (std::strcmp(reinterpret_cast<const char*>(byName->Name), "SystemParametersInfoW") != 0) continue;
        if (!original_) original_ = reinterpret_cast<Function>(slot->u1.Function);
        DWORD old = 0;
        VirtualProtect(&slot->u1.Function, sizeof slot->u1.Function, PAGE_READWRITE, &old);
        slot->u1.Function = reinterpret_cast<ULONG_PTR>(replacement);
        VirtualProtect(&slot->u1.Function, sizeof slot->u1.Function, old, &old);
      }
    }
  }

  // The high-contrast black scheme: the window's colours, the highlight and links, the buttons' faces,
  // texts and edges.
  static constexpr int kElements[] = {COLOR_WINDOW,    COLOR_WINDOWTEXT, COLOR_HIGHLIGHT,  COLOR_HIGHLIGHTTEXT,
                                      COLOR_HOTLIGHT,  COLOR_BTNFACE,    COLOR_BTNTEXT,    COLOR_3DHILIGHT,
                                      COLOR_3DLIGHT,   COLOR_3DSHADOW,   COLOR_3DDKSHADOW, COLOR_WINDOWFRAME,
                                      COLOR_GRAYTEXT};
  static constexpr COLORREF kScheme[] = {kWindow,          kText,         kHighlight,        RGB(0, 0, 0),
                                         RGB(255, 255, 0), RGB(0, 0, 0),  kText,             kText,
                                         RGB(0, 0, 0),     kText,         RGB(0, 0, 0),      kText,
                                         RGB(63, 242, 63)};
  static inline Function original_ = nullptr;
  COLORREF saved_[std::size(kElements)];
};

// The colours in a rectangle of the window's client area.
std::vector<COLORREF> ColorsIn(HWND window, RECT rect) {
  std::vector<COLORREF> colors;
  HDC dc = GetDC(window);
  for (LONG y = rect.top; y < rect.bottom; ++y)
    for (LONG x = rect.left; x < rect.right; ++x) colors.push_back(GetPixel(dc, x, y));
  ReleaseDC(window, dc);
  return colors;
}

using MainWindowHighContrast = MainWindowAccessibility;

// Under a high-contrast theme the window, its texts and its fields are drawn in the system's colours:
// the bare window in the window colour, the bit captions in the text colour, the byte count's yellow on
// black gone. TARVO_HOLD_MS keeps the window up for a picture.
TEST_F(MainWindowHighContrast, DrawsInTheSystemsColours) {
  const HighContrastScheme scheme;
  window->Render();
  RedrawWindow(window->Handle(), nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN | RDW_UPDATENOW);
  Pump();
  const auto colorsOf = [&](std::string_view id) {
    const Place place = form->View().Find(id)->place;  // at 96 dpi, as the window is here
    return ColorsIn(window->Handle(), {place.left, place.top, place.left + place.width, place.top + place.height});
  };
  const std::vector<COLORREF> bare = ColorsIn(window->Handle(), {400, 90, 410, 100});
  EXPECT_EQ(std::count(bare.begin(), bare.end(), HighContrastScheme::kWindow), std::ssize(bare));
  const std::vector<COLORREF> caption = colorsOf(Numbered(kBitCaption, 0));
  EXPECT_GT(std::count(caption.begin(), caption.end(), HighContrastScheme::kText), 0) << "no text in white";
  const std::vector<COLORREF> count = colorsOf(kByteCount);
  EXPECT_EQ(std::count(count.begin(), count.end(), RGB(255, 255, 0)), 0) << "the designed yellow is left";
  EXPECT_GT(std::count(count.begin(), count.end(), HighContrastScheme::kText), 0);

  if (const char* hold = std::getenv("TARVO_HOLD_MS")) {
    const DWORD until = GetTickCount() + static_cast<DWORD>(std::atoi(hold));
    while (GetTickCount() < until) {
      Pump();
      Sleep(20);
    }
  }
}

// A child window's pixels as it draws itself into a bitmap.
std::vector<COLORREF> PrintedColors(HWND child) {
  RECT client;
  GetClientRect(child, &client);
  HDC screen = GetDC(child);
  HDC dc = CreateCompatibleDC(screen);
  HBITMAP bitmap = CreateCompatibleBitmap(screen, client.right, client.bottom);
  HGDIOBJ old = SelectObject(dc, bitmap);
  SendMessageW(child, WM_PRINTCLIENT, reinterpret_cast<WPARAM>(dc), PRF_CLIENT | PRF_ERASEBKGND);
  std::vector<COLORREF> colors;
  for (LONG y = 0; y < client.bottom; ++y)
    for (LONG x = 0; x < client.right; ++x) colors.push_back(GetPixel(dc, x, y));
  SelectObject(dc, old);
  DeleteObject(bitmap);
  DeleteDC(dc);
  ReleaseDC(child, screen);
  return colors;
}

// Drawn classic, as visual styles are off under high contrast (this test program has none), a set bit's
// box shows its tick at 96 and at 144 dpi: it has more pixels in the text colour than a clear bit's box.
TEST_F(MainWindowHighContrast, ABitsBoxShowsItsTickWithoutVisualStyles) {
  const HighContrastScheme scheme;
  const auto textPixels = [&](int bit) -> long {
    HWND box = WindowNamed(form->View().Find(Numbered(kBitBox, bit))->accessibleName);
    if (!box) {
      ADD_FAILURE() << "no box of bit " << bit;
      return 0;
    }
    const std::vector<COLORREF> colors = PrintedColors(box);
    return std::count(colors.begin(), colors.end(), GetSysColor(COLOR_WINDOWTEXT));
  };
  for (const int dpi : {96, 144}) {
    SCOPED_TRACE(dpi);
    RECT frame;
    GetWindowRect(window->Handle(), &frame);
    SendMessageW(window->Handle(), WM_DPICHANGED, MAKEWPARAM(dpi, dpi), reinterpret_cast<LPARAM>(&frame));
    Pump();
    RECT box;
    GetClientRect(WindowNamed(form->View().Find(Numbered(kBitBox, 0))->accessibleName), &box);
    EXPECT_EQ(box.right, MulDiv(15, dpi, 96)) << "the window is not at the scale";
    EXPECT_GT(textPixels(0) - textPixels(1), 8) << "byte 0 is 3D: bit 0 is set, bit 1 clear; no tick shows";
  }
}

// The changes view under the theme: its captions white on black, the designed window colour gone.
TEST_F(MainWindowHighContrast, TheChangesViewDrawsInTheSystemsColours) {
  const HighContrastScheme scheme;
  form->UserKeyDown(Key::D, Modifiers{.ctrl = true});
  HWND tool = ToolWindowTitled(TextKey::SChangesTitle);
  ASSERT_TRUE(tool);
  RedrawWindow(tool, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN | RDW_UPDATENOW);
  Pump();
  HWND caption = FindWindowExW(tool, nullptr, L"Static", ToWide(Text(TextKey::SReferenceCaption)).c_str());
  ASSERT_TRUE(caption);
  RECT client;
  GetClientRect(caption, &client);
  const std::vector<COLORREF> colors = ColorsIn(caption, client);
  EXPECT_GT(std::count(colors.begin(), colors.end(), HighContrastScheme::kText), 0) << "no text in white";
  EXPECT_GT(std::count(colors.begin(), colors.end(), HighContrastScheme::kWindow), 0);
  const COLORREF designed = RGB(colors::kWindow.r, colors::kWindow.g, colors::kWindow.b);
  EXPECT_EQ(std::count(colors.begin(), colors.end(), designed), 0) << "the designed window colour is left";
}

// The recipe's preview too: its name in the text colour on the window colour, a refused step in the
// highlight colour, nothing left in the designed window colour or red.
TEST_F(MainWindowHighContrast, TheRecipePreviewDrawsInTheSystemsColours) {
  const HighContrastScheme scheme;
  HWND tool = OpenGatewayRecipe();
  ASSERT_TRUE(tool);
  RedrawWindow(tool, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN | RDW_UPDATENOW);
  Pump();
  const auto count = [](const std::vector<COLORREF>& colors, COLORREF color) {
    return std::count(colors.begin(), colors.end(), color);
  };
  const COLORREF designedWindow = RGB(colors::kWindow.r, colors::kWindow.g, colors::kWindow.b);
  HWND name = ChildNamed(tool, ToWide(form->View().recipe.name));
  ASSERT_TRUE(name);
  RECT nameRect;
  GetClientRect(name, &nameRect);
  const std::vector<COLORREF> nameColors = ColorsIn(name, nameRect);
  EXPECT_GT(count(nameColors, HighContrastScheme::kText), 0) << "no text in white";
  EXPECT_EQ(count(nameColors, designedWindow), 0) << "the designed window colour is left";

  HWND list = ChildNamed(tool, ToWide(Text(TextKey::SRecipeSteps)));
  ASSERT_TRUE(list);
  RECT refused{};
  refused.left = LVIR_LABEL;
  SendMessageW(list, LVM_GETITEMRECT, 2, reinterpret_cast<LPARAM>(&refused));
  const std::vector<COLORREF> lineColors = ColorsIn(list, refused);
  EXPECT_GT(count(lineColors, HighContrastScheme::kHighlight), 0) << "the refused step is not in the highlight";
  EXPECT_EQ(count(lineColors, RGB(255, 0, 0)), 0) << "the designed red is left";
}

// A window of the set's controls with the dialog keys, as the about box has them.
class LinkWindow {
 public:
  LinkWindow() {
    WNDCLASSEXW windowClass{};
    windowClass.cbSize = sizeof windowClass;
    windowClass.lpfnWndProc = &LinkWindow::Proc;
    windowClass.hInstance = GetModuleHandleW(nullptr);
    windowClass.lpszClassName = L"TarvoLinkTest";
    RegisterClassExW(&windowClass);
    hwnd_ = CreateWindowExW(0, L"TarvoLinkTest", L"", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 0, 0, 300, 200, nullptr,
                            nullptr, GetModuleHandleW(nullptr), this);
    controls.SetLinkHandler([this](const std::string& id) { clicked.push_back(id); });
  }
  ~LinkWindow() { DestroyWindow(hwnd_); }

  HWND Handle() const { return hwnd_; }
  // Runs the window's messages as a dialog does.
  void Dialog() const {
    MSG msg;
    while (PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) {
      if (IsDialogMessageW(hwnd_, &msg)) continue;
      TranslateMessage(&msg);
      DispatchMessageW(&msg);
    }
  }

  ControlSet controls;
  std::vector<std::string> clicked;

 private:
  static LRESULT CALLBACK Proc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_NCCREATE)
      SetWindowLongPtrW(hwnd, GWLP_USERDATA,
                        reinterpret_cast<LONG_PTR>(reinterpret_cast<CREATESTRUCTW*>(lParam)->lpCreateParams));
    auto* self = reinterpret_cast<LinkWindow*>(GetWindowLongPtrW(hwnd, GWLP_USERDATA));
    if (LRESULT result = 0; self && self->controls.ParentMessage(message, wParam, lParam, result)) return result;
    return DefWindowProcW(hwnd, message, wParam, lParam);
  }
  HWND hwnd_;
};

ControlView ViewOfKind(std::string id, ControlKind kind, std::string text, Place place) {
  ControlView view;
  view.id = std::move(id);
  view.kind = kind;
  view.text = std::move(text);
  view.place = place;
  return view;
}

// Tab goes from a button to the link beyond it, and Enter there works the link, not the default button;
// a screen reader reads it as a link with its text.
TEST(LinkKeys, TabReachesTheLinkAndEnterWorksIt) {
  LinkWindow window;
  HWND ok = window.controls.Add(ViewOfKind("ok", ControlKind::Button, "Ok", {10, 10, 60, 24}), window.Handle(), IDOK);
  HWND link = window.controls.Add(ViewOfKind("site", ControlKind::Link, "tarvo.example.org", {10, 50, 150, 13}),
                                  window.Handle(), 101);
  window.controls.Add(ViewOfKind("note", ControlKind::Label, "Version 510.4", {10, 80, 150, 13}), window.Handle(), 102);
  ASSERT_TRUE(ok && link);
  SetFocus(ok);

  PostMessageW(ok, WM_KEYDOWN, VK_TAB, 0);
  window.Dialog();
  EXPECT_EQ(GetFocus(), link);
  PostMessageW(link, WM_KEYDOWN, VK_RETURN, 0);
  window.Dialog();
  EXPECT_EQ(window.clicked, std::vector<std::string>{"site"});

  const Accessible read = Accessible::Of(link);
  ASSERT_TRUE(read);
  EXPECT_EQ(read.Name(), L"tarvo.example.org");
  EXPECT_EQ(read.Role(), ROLE_SYSTEM_LINK);
  EXPECT_EQ(Accessible::Of(window.controls.WindowOf("note")).Name(), L"Version 510.4");
}

}  // namespace
}  // namespace tarvo::win
