/*
 * Answers a screen reader's WM_GETOBJECT with the view's own texts, by subclassing the window and
 * wrapping the system's accessible object. ProvideAccessibleText installs TextProc and hands it a
 * heap-allocated shared pointer to the texts, which the procedure frees at WM_NCDESTROY. A request
 * for the client object goes through AnswerGetObject, which wraps the standard object in a
 * NamedAccessible; what the wrapper has no text for is forwarded. For a link, the default action
 * and the keys Enter and Space end in the same click notification to the parent.
 */
#include "win/accessible_text.h"

// oleacc.h needs windows.h first.
#include <oleacc.h>
#include <commctrl.h>

#include "win/system_function.h"

namespace tarvo::win {

namespace {

// oleacc.dll, oleaut32.dll and ole32.dll are loaded when a screen reader first asks: start-up does not
// pay for them.
using CreateStdAccessibleObjectFunction = HRESULT(WINAPI*)(HWND, LONG, REFIID, void**);
using LresultFromObjectFunction = LRESULT(WINAPI*)(REFIID, WPARAM, IUnknown*);
using SysAllocStringFunction = BSTR(WINAPI*)(const OLECHAR*);
using CoInitializeExFunction = HRESULT(WINAPI*)(void*, DWORD);
using CoCreateInstanceFunction = HRESULT(WINAPI*)(REFCLSID, IUnknown*, DWORD, REFIID, void**);

// The member initialisers do the loading, in the order of declaration, when TheOleacc builds its
// one instance.
struct Oleacc {
  CreateStdAccessibleObjectFunction createStandard =
      SystemFunction<CreateStdAccessibleObjectFunction>(L"oleacc.dll", "CreateStdAccessibleObject");
  LresultFromObjectFunction lresultFromObject =
      SystemFunction<LresultFromObjectFunction>(L"oleacc.dll", "LresultFromObject");
  SysAllocStringFunction allocString = SystemFunction<SysAllocStringFunction>(L"oleaut32.dll", "SysAllocString");
  CoCreateInstanceFunction createInstance =
      SystemFunction<CoCreateInstanceFunction>(L"ole32.dll", "CoCreateInstance");
  // CoInitializeEx runs as part of this initialiser, on the thread that asks first. S_FALSE, the
  // answer where COM is already started in this mode, passes SUCCEEDED too.
  bool comReady = [] {
    // The object is handed over through COM, which this thread may not have started yet.
    const auto initialize = SystemFunction<CoInitializeExFunction>(L"ole32.dll", "CoInitializeEx");
    return initialize && SUCCEEDED(initialize(nullptr, COINIT_APARTMENTTHREADED | COINIT_DISABLE_OLE1DDE));
  }();

  // createInstance is not asked for: MarkLiveRegion tests it itself, and names can be given
  // without it.
  bool Usable() const { return createStandard && lresultFromObject && allocString; }
};

// The static is built at the first call and kept, so the libraries are looked up once.
const Oleacc& TheOleacc() {
  static const Oleacc oleacc;
  return oleacc;
}

// CHILDID_SELF is 0, so the window itself never collides with its lines, which count from 1.
bool IsSelf(const VARIANT& child) {
  return child.vt == VT_I4 && child.lVal == CHILDID_SELF;
}

// Name of the window property that records that the marking was attempted; TextProc removes it
// with the window.
constexpr wchar_t kLiveRegionMarked[] = L"TarvoLiveRegionMarked";

// UI Automation reads a live region's changes by the window's LiveSetting, set through the system's
// property service once a screen reader first asks for the window.
void MarkLiveRegion(HWND window) {
  static constexpr CLSID kAccPropServices = {0xb5f8350b, 0x0548, 0x48b1, {0xa6, 0xee, 0x88, 0xbd, 0x00, 0xb4, 0xa5, 0xe7}};
  static constexpr IID kIAccPropServices = {0x6e26e776, 0x04f0, 0x495d, {0x80, 0xe4, 0x33, 0x30, 0x35, 0x2e, 0x31, 0x69}};
  static constexpr GUID kLiveSetting = {0xc12bcd8e, 0x2a8e, 0x4950, {0x8a, 0xe7, 0x36, 0x25, 0x11, 0x1d, 0x58, 0xeb}};
  constexpr LONG kPolite = 1;
  IAccPropServices* services = nullptr;
  const auto create = TheOleacc().createInstance;
  // Without the service the window goes unmarked, but its texts are still given.
  if (!create || FAILED(create(kAccPropServices, nullptr, CLSCTX_INPROC_SERVER, kIAccPropServices,
                               reinterpret_cast<void**>(&services))))
    return;
  VARIANT polite{};
  polite.vt = VT_I4;
  polite.lVal = kPolite;
  // The value is attached to the client object itself, the same object and child for which
  // NamedAccessible gives its name.
  services->SetHwndProp(window, static_cast<DWORD>(OBJID_CLIENT), CHILDID_SELF, kLiveSetting, polite);
  services->Release();
}

// Sends the parent the notification a clicked static control sends, with its id and handle, so one
// handler serves mouse, keyboard and screen reader. SendMessageW returns only after the parent has
// handled it.
void ClickLink(HWND link) {
  SendMessageW(GetParent(link), WM_COMMAND, MAKEWPARAM(GetDlgCtrlID(link), STN_CLICKED),
               reinterpret_cast<LPARAM>(link));
}

// The system's object of the window with the view's texts in place of its own; everything else is the
// system's.
class NamedAccessible final : public IAccessible {
 public:
  // Takes over the caller's reference to standard without an AddRef; the destructor gives it back.
  NamedAccessible(IAccessible* standard, std::shared_ptr<const AccessibleText> text, HWND window)
      : standard_(standard), text_(std::move(text)), window_(window) {}
  // A copy would release the standard object a second time.
  NamedAccessible(const NamedAccessible&) = delete;
  NamedAccessible& operator=(const NamedAccessible&) = delete;

  HRESULT STDMETHODCALLTYPE QueryInterface(REFIID iid, void** out) override {
    if (!out) return E_POINTER;
    // IAccessible derives from the other two, so a client that comes by either base still reaches
    // the answers overridden here.
    if (iid == __uuidof(IUnknown) || iid == __uuidof(IDispatch) || iid == __uuidof(IAccessible)) {
      *out = static_cast<IAccessible*>(this);
      AddRef();
      return S_OK;
    }
    return standard_->QueryInterface(iid, out);  // its window, its children's enumeration
  }
  ULONG STDMETHODCALLTYPE AddRef() override { return static_cast<ULONG>(InterlockedIncrement(&references_)); }
  ULONG STDMETHODCALLTYPE Release() override {
    // The count is kept in a local because the object's members are gone after delete.
    const LONG left = InterlockedDecrement(&references_);
    if (left == 0) delete this;
    return static_cast<ULONG>(left);
  }

  HRESULT STDMETHODCALLTYPE get_accName(VARIANT child, BSTR* name) override {
    // Child ids count from 1 and the lines from 0: with three lines, id 3 reads lines[2], while id
    // 4 goes to the system's object. The test for a positive id must precede the cast, which would
    // turn a negative one into a huge index. An empty line also falls back to the system's name.
    if (child.vt == VT_I4 && child.lVal > 0 && static_cast<std::size_t>(child.lVal) <= text_->lines.size())
      return Told(text_->lines[static_cast<std::size_t>(child.lVal - 1)], name) ? S_OK
                                                                                 : standard_->get_accName(child, name);
    return IsSelf(child) && Told(text_->name, name) ? S_OK : standard_->get_accName(child, name);
  }
  HRESULT STDMETHODCALLTYPE get_accDescription(VARIANT child, BSTR* description) override {
    return IsSelf(child) && Told(text_->description, description)
               ? S_OK
               : standard_->get_accDescription(child, description);
  }
  HRESULT STDMETHODCALLTYPE get_accRole(VARIANT child, VARIANT* role) override {
    // Only a link's own role is replaced; its children and ordinary texts keep the system's.
    if (!text_->link || !IsSelf(child) || !role) return standard_->get_accRole(child, role);
    role->vt = VT_I4;
    role->lVal = ROLE_SYSTEM_LINK;
    return S_OK;
  }
  HRESULT STDMETHODCALLTYPE get_accState(VARIANT child, VARIANT* state) override {
    // The system's state comes first, and the link's bits are added to it, so what it already
    // reports is kept. They can be combined only with an integer state, hence the check for VT_I4.
    const HRESULT result = standard_->get_accState(child, state);
    if (SUCCEEDED(result) && text_->link && IsSelf(child) && state->vt == VT_I4)
      state->lVal |= STATE_SYSTEM_LINKED | STATE_SYSTEM_FOCUSABLE;
    return result;
  }
  HRESULT STDMETHODCALLTYPE accDoDefaultAction(VARIANT child) override {
    if (!text_->link || !IsSelf(child)) return standard_->accDoDefaultAction(child);
    ClickLink(window_);
    return S_OK;
  }

  // The rest is the system's.
  HRESULT STDMETHODCALLTYPE GetTypeInfoCount(UINT* count) override { return standard_->GetTypeInfoCount(count); }
  HRESULT STDMETHODCALLTYPE GetTypeInfo(UINT index, LCID locale, ITypeInfo** info) override {
    return standard_->GetTypeInfo(index, locale, info);
  }
  HRESULT STDMETHODCALLTYPE GetIDsOfNames(REFIID iid, LPOLESTR* names, UINT count, LCID locale,
                                          DISPID* ids) override {
    return standard_->GetIDsOfNames(iid, names, count, locale, ids);
  }
  HRESULT STDMETHODCALLTYPE Invoke(DISPID id, REFIID iid, LCID locale, WORD flags, DISPPARAMS* params,
                                   VARIANT* result, EXCEPINFO* exception, UINT* argument) override {
    return standard_->Invoke(id, iid, locale, flags, params, result, exception, argument);
  }
  HRESULT STDMETHODCALLTYPE get_accParent(IDispatch** parent) override { return standard_->get_accParent(parent); }
  HRESULT STDMETHODCALLTYPE get_accChildCount(LONG* count) override { return standard_->get_accChildCount(count); }
  HRESULT STDMETHODCALLTYPE get_accChild(VARIANT child, IDispatch** dispatch) override {
    return standard_->get_accChild(child, dispatch);
  }
  HRESULT STDMETHODCALLTYPE get_accValue(VARIANT child, BSTR* value) override {
    return standard_->get_accValue(child, value);
  }
  HRESULT STDMETHODCALLTYPE get_accHelp(VARIANT child, BSTR* help) override { return standard_->get_accHelp(child, help); }
  HRESULT STDMETHODCALLTYPE get_accHelpTopic(BSTR* file, VARIANT child, LONG* topic) override {
    return standard_->get_accHelpTopic(file, child, topic);
  }
  HRESULT STDMETHODCALLTYPE get_accKeyboardShortcut(VARIANT child, BSTR* shortcut) override {
    return standard_->get_accKeyboardShortcut(child, shortcut);
  }
  HRESULT STDMETHODCALLTYPE get_accFocus(VARIANT* child) override { return standard_->get_accFocus(child); }
  HRESULT STDMETHODCALLTYPE get_accSelection(VARIANT* children) override {
    return standard_->get_accSelection(children);
  }
  HRESULT STDMETHODCALLTYPE get_accDefaultAction(VARIANT child, BSTR* action) override {
    return standard_->get_accDefaultAction(child, action);
  }
  HRESULT STDMETHODCALLTYPE accSelect(LONG flags, VARIANT child) override { return standard_->accSelect(flags, child); }
  HRESULT STDMETHODCALLTYPE accLocation(LONG* left, LONG* top, LONG* width, LONG* height, VARIANT child) override {
    return standard_->accLocation(left, top, width, height, child);
  }
  HRESULT STDMETHODCALLTYPE accNavigate(LONG direction, VARIANT start, VARIANT* end) override {
    return standard_->accNavigate(direction, start, end);
  }
  HRESULT STDMETHODCALLTYPE accHitTest(LONG left, LONG top, VARIANT* child) override {
    return standard_->accHitTest(left, top, child);
  }
  HRESULT STDMETHODCALLTYPE put_accName(VARIANT child, BSTR name) override { return standard_->put_accName(child, name); }
  HRESULT STDMETHODCALLTYPE put_accValue(VARIANT child, BSTR value) override {
    return standard_->put_accValue(child, value);
  }

 private:
  // Private, so that the object can go only through Release.
  ~NamedAccessible() { standard_->Release(); }

  // Answers with the view's text where it has one.
  static bool Told(const std::wstring& text, BSTR* out) {
    // False sends the caller on to the standard object, for an empty text as for a failed
    // allocation. The string allocated here passes to the client, which frees it.
    if (text.empty() || !out) return false;
    *out = TheOleacc().allocString(text.c_str());
    return *out != nullptr;
  }

  // The first reference belongs to the creator, AnswerGetObject, which releases it once the result
  // is made.
  LONG references_ = 1;
  IAccessible* standard_;
  // Shared, since a screen reader may hold the object after the window is gone and TextProc has
  // freed its own pointer.
  std::shared_ptr<const AccessibleText> text_;
  HWND window_;
};

// Returns 0 where no object can be made; TextProc then lets the default handling answer.
LRESULT AnswerGetObject(HWND window, WPARAM flags, const std::shared_ptr<const AccessibleText>& text) {
  const Oleacc& oleacc = TheOleacc();
  if (!oleacc.Usable()) return 0;
  // The property is set whatever the outcome of the marking, so later requests do not repeat it.
  if (text->liveRegion && !GetPropW(window, kLiveRegionMarked)) {
    MarkLiveRegion(window);
    SetPropW(window, kLiveRegionMarked, reinterpret_cast<HANDLE>(1));
  }
  IAccessible* standard = nullptr;
  if (FAILED(oleacc.createStandard(window, OBJID_CLIENT, __uuidof(IAccessible), reinterpret_cast<void**>(&standard))))
    return 0;
  auto* named = new NamedAccessible(standard, text, window);
  const LRESULT result = oleacc.lresultFromObject(__uuidof(IAccessible), flags, named);
  named->Release();  // the result holds it
  return result;
}

// Together with TextProc this identifies the subclass, so installing and removing must use the
// same id.
constexpr UINT_PTR kSubclassId = 1;

LRESULT CALLBACK TextProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR, DWORD_PTR data) {
  auto* text = reinterpret_cast<std::shared_ptr<const AccessibleText>*>(data);
  switch (message) {
    case WM_GETOBJECT:
      // OBJID_CLIENT is negative, and a 64-bit lParam may carry it with or without its sign
      // extended; comparing the low 32 bits as a LONG matches both.
      if (static_cast<LONG>(lParam) == OBJID_CLIENT)
        if (const LRESULT result = AnswerGetObject(window, wParam, *text)) return result;
      break;
    case WM_GETDLGCODE:  // a link takes Enter and Space itself: the dialog would press its default button
      // lParam is null when the query concerns no particular message. Claiming just these two keys
      // leaves Tab and the others to the dialog.
      if (const auto* msg = reinterpret_cast<const MSG*>(lParam);
          (*text)->link && msg && msg->message == WM_KEYDOWN && (msg->wParam == VK_RETURN || msg->wParam == VK_SPACE))
        return DLGC_WANTMESSAGE;
      break;
    case WM_KEYDOWN:
      if ((*text)->link && (wParam == VK_RETURN || wParam == VK_SPACE)) {
        // The parent's handler may do anything here, even destroy the window and with it text, so
        // nothing is read afterwards.
        ClickLink(window);
        return 0;
      }
      break;
    case WM_SETFOCUS:
    case WM_KILLFOCUS:
    case WM_UPDATEUISTATE:  // a link shows its focus cue
      if ((*text)->link) InvalidateRect(window, nullptr, TRUE);
      break;
    // The last message the window gets. The subclass is removed before the pointer it carries is
    // freed, and the default call below no longer needs text.
    case WM_NCDESTROY:
      RemovePropW(window, kLiveRegionMarked);
      RemoveWindowSubclass(window, TextProc, kSubclassId);
      delete text;
      break;
    default:
      break;
  }
  return DefSubclassProc(window, message, wParam, lParam);
}

}  // namespace

// The new shared pointer belongs to the subclass from here on. Call this on the thread that owns
// the window, as SetWindowSubclass does not work across threads.
void ProvideAccessibleText(HWND window, std::shared_ptr<const AccessibleText> text) {
  SetWindowSubclass(window, TextProc, kSubclassId,
                    reinterpret_cast<DWORD_PTR>(new std::shared_ptr<const AccessibleText>(std::move(text))));
}

}  // namespace tarvo::win
