/*
 * Routes messages to window objects and carries out CWnd's operations directly on the window
 * record behind each handle. The global SendMessage finds the object of a handle and calls its
 * WindowProc, which puts the message on a shared stack and tries OnWndMsg: commands,
 * notifications, destruction, reflected colours, then the message map. What stays unhandled goes
 * to DefaultProcessing, where the control's own state answers before the generic rules. Default()
 * repeats that last step for the message on top of the stack, so it works only inside a handler.
 */
#include "platform/wnd.h"

#include <vector>

#include "gdi_objects.h"
#include "immortal.h"
#include "message_loop.h"
#include "platform/gdi.h"
#include "window_record.h"

namespace platform {
namespace {

struct CurrentMessage {
  HWND window;
  UINT message;
  WPARAM wParam;
  LPARAM lParam;
};

// The messages being handled, innermost last, for CWnd::Default.
std::vector<CurrentMessage>& Handling() {
  static Immortal<std::vector<CurrentMessage>> stack;
  return *stack;
}

// The destructor pops the entry, so the stack stays balanced even when a handler throws. Copying
// is deleted because a copy would pop a second time.
class HandlingScope {
 public:
  explicit HandlingScope(CurrentMessage message) { Handling().push_back(message); }
  ~HandlingScope() { Handling().pop_back(); }
  HandlingScope(const HandlingScope&) = delete;
  HandlingScope& operator=(const HandlingScope&) = delete;
};

CWnd* mainWindow = nullptr;

// The range test relies on the colour messages having consecutive numbers, from the message box to
// the static control.
bool IsCtlColor(UINT message) { return message >= WM_CTLCOLORMSGBOX && message <= WM_CTLCOLORSTATIC; }

// A missing or dead control counts as enabled. Without a device context only the brush is
// returned; otherwise the text and background colours are set on it as well.
LRESULT DefaultColours(UINT message, HDC dc, HWND control) {
  bool enabled = !control || !IsWindow(control) || control->Enabled();
  int back = message == WM_CTLCOLOREDIT || message == WM_CTLCOLORLISTBOX ? COLOR_WINDOW : COLOR_BTNFACE;
  if (dc) {
    dc->textColour = GetSysColor(enabled ? COLOR_WINDOWTEXT : COLOR_GRAYTEXT);
    dc->backColour = GetSysColor(back);
  }
  return reinterpret_cast<LRESULT>(GetSysColorBrush(back));
}

// A control's colours are asked of its parent, which first reflects the question to the control.
bool ReflectCtlColor(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result) {
  CWnd* control = CWnd::FromHandle(reinterpret_cast<HWND>(lParam));
  if (!control) return false;
  // Without a reflect entry in the control's map the answer is false, and the parent's own map
  // gets its turn. The handler receives the kind of control as a number counted from
  // WM_CTLCOLORMSGBOX, so a static control arrives as 6.
  const MessageMapEntry* entry = FindMessageEntry(control->GetMessageMap(), WM_REFLECT_CTLCOLOR, 0, 0);
  if (!entry) return false;
  *result = entry->handler(*control, wParam, static_cast<LPARAM>(message - WM_CTLCOLORMSGBOX));
  return true;
}

}  // namespace

// Searches the most derived map first and then its bases, so a derived class's entry hides the
// base's. A table ends at the entry whose message is 0. Code and id range count only for
// WM_COMMAND and WM_NOTIFY: an entry for ids 1000 to 1005 takes id 1003 if the code is equal too.
const MessageMapEntry* FindMessageEntry(const MessageMap* map, UINT message, UINT code, UINT id) {
  for (; map; map = map->base ? map->base() : nullptr) {
    for (const MessageMapEntry* entry = map->entries; entry->message; ++entry) {
      if (entry->message != message) continue;
      if (message != WM_COMMAND && message != WM_NOTIFY) return entry;
      if (entry->code == code && id >= entry->firstId && id <= entry->lastId) return entry;
    }
  }
  return nullptr;
}

LRESULT CallCtlColor(CCmdTarget& target, WPARAM w, LPARAM l, HBRUSH (*call)(CCmdTarget&, CDC*, UINT)) {
  CDC dc(reinterpret_cast<HDC>(w));
  return reinterpret_cast<LRESULT>(call(target, &dc, static_cast<UINT>(l)));
}

LRESULT DefaultProcessing(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  if (!IsWindow(window)) return 0;
  LRESULT result = 0;
  if (window->control && window->control->Default(window, message, wParam, lParam, result)) return result;
  // Sending the message, instead of calling this function for the parent, gives each parent's
  // message map a chance to answer on the way up.
  if (message == WM_HELP) {
    // Help asked on a child goes up to the window that can answer it.
    return window->IsChild() && window->parent ? ::SendMessage(window->parent, WM_HELP, wParam, lParam) : FALSE;
  }
  if (IsCtlColor(message)) return DefaultColours(message, reinterpret_cast<HDC>(wParam), reinterpret_cast<HWND>(lParam));
  return 0;
}

// The new focus is stored before any message goes out, so a WM_KILLFOCUS handler already sees it.
// If that handler moves the focus again, the second test fails and this window gets no
// WM_SETFOCUS. The returned window may have been destroyed by a handler, so check it before use.
HWND MoveFocus(HWND window) {
  HWND old = FocusWindow();
  if (old == window) return old;
  SetFocusWindow(window);
  if (old && IsWindow(old)) ::SendMessage(old, WM_KILLFOCUS, reinterpret_cast<WPARAM>(window));
  if (window && FocusWindow() == window) ::SendMessage(window, WM_SETFOCUS, reinterpret_cast<WPARAM>(old));
  return old;
}

void MarkInvalid(HWND window) {
  if (window) window->invalid = true;
}

void SetMainWindow(CWnd* window) { mainWindow = window; }

}  // namespace platform

CCmdTarget::~CCmdTarget() = default;

const platform::MessageMap* CCmdTarget::GetMessageMap() const { return GetThisMessageMap(); }

// The root of the map chain: no base and only the end entry, so a search that gets here finds
// nothing.
const platform::MessageMap* CCmdTarget::GetThisMessageMap() {
  static const platform::MessageMapEntry entries[] = {{0, 0, 0, 0, nullptr}};
  static const platform::MessageMap map{nullptr, entries};
  return &map;
}

// Detaching comes first so that messages sent during the destruction no longer reach this
// half-destroyed object. A window the object does not own lives on and is served by its system
// object again, if it has one.
CWnd::~CWnd() {
  if (!m_hWnd) return;
  HWND window = m_hWnd;
  Detach();
  if (m_bOwnsWindow) platform::DestroyWindowRecord(window);
}

// An attached object takes precedence over the system's own one. The result is null for a dead
// handle and for a window with neither.
CWnd* CWnd::FromHandle(HWND window) {
  if (!IsWindow(window)) return nullptr;
  return window->attached ? window->attached : window->systemObject.get();
}

BOOL CWnd::DestroyWindow() {
  if (!IsWindow(m_hWnd)) return FALSE;
  platform::DestroyWindowRecord(m_hWnd);  // this object may be deleted by its PostNcDestroy
  return TRUE;
}

void CWnd::PostNcDestroy() {}

// PostNcDestroy may delete this object, so it has to be the last step.
void CWnd::OnNcDestroy() {
  Detach();
  PostNcDestroy();
}

// The record is changed only if it names this object; an object that merely holds the handle must
// not cut off the one attached.
void CWnd::Detach() {
  if (m_hWnd && IsWindow(m_hWnd) && m_hWnd->attached == this) m_hWnd->attached = nullptr;
  m_hWnd = nullptr;
}

BOOL CWnd::SubclassDlgItem(UINT id, CWnd* parent) {
  if (!parent) return FALSE;
  return SubclassWindow(platform::FindChild(parent->m_hWnd, static_cast<int>(id)));
}

// Fails if this object already has a window or another object is attached. A system object does
// not count as attached, so a plain control can be taken over. SubclassDlgItem relies on the
// IsWindow test for an id that is not found.
BOOL CWnd::SubclassWindow(HWND window) {
  if (m_hWnd || !IsWindow(window) || window->attached) return FALSE;
  window->attached = this;
  m_hWnd = window;
  return TRUE;
}

HWND CWnd::UnsubclassWindow() {
  if (!IsWindow(m_hWnd)) {
    m_hWnd = nullptr;
    return nullptr;
  }
  HWND window = m_hWnd;
  Detach();
  return window;
}

LRESULT CWnd::SendMessage(UINT message, WPARAM wParam, LPARAM lParam) {
  return ::SendMessage(m_hWnd, message, wParam, lParam);
}

BOOL CWnd::PostMessage(UINT message, WPARAM wParam, LPARAM lParam) {
  return ::PostMessage(m_hWnd, message, wParam, lParam);
}

CWnd* CWnd::GetDlgItem(int id) const { return FromHandle(platform::FindChild(m_hWnd, id)); }

int CWnd::GetDlgCtrlID() const { return IsWindow(m_hWnd) ? m_hWnd->id : 0; }

// For a top-level window the record's parent is its owner, so the owner's object is returned.
CWnd* CWnd::GetParent() const { return IsWindow(m_hWnd) ? FromHandle(m_hWnd->parent) : nullptr; }

void CWnd::SetWindowText(LPCWSTR text) {
  // A control that keeps its own text, such as a drop-down list, refuses the change, and no
  // repaint is marked.
  if (!IsWindow(m_hWnd) || !platform::SetTextOf(m_hWnd, text ? text : L"")) return;
  platform::MarkInvalid(m_hWnd);
}

void CWnd::GetWindowText(CString& text) const { text = IsWindow(m_hWnd) ? m_hWnd->text : std::wstring(); }

int CWnd::GetWindowTextLength() const { return IsWindow(m_hWnd) ? static_cast<int>(m_hWnd->text.size()) : 0; }

void CWnd::SetDlgItemText(int id, LPCWSTR text) {
  if (CWnd* item = GetDlgItem(id)) item->SetWindowText(text);
}

int CWnd::GetDlgItemText(int id, CString& text) const {
  // Emptied first, so a missing item gives an empty text and length 0.
  text.Empty();
  if (CWnd* item = GetDlgItem(id)) item->GetWindowText(text);
  return text.GetLength();
}

DWORD CWnd::GetStyle() const { return IsWindow(m_hWnd) ? m_hWnd->style : 0; }
DWORD CWnd::GetExStyle() const { return IsWindow(m_hWnd) ? m_hWnd->exStyle : 0; }

BOOL CWnd::ModifyStyle(DWORD remove, DWORD add, UINT) {
  if (!IsWindow(m_hWnd)) return FALSE;
  // Bits are removed before others are added, so a bit named in both ends up set: style 6, remove
  // 2, add 1 gives 5. FALSE also means that nothing changed.
  DWORD style = (m_hWnd->style & ~remove) | add;
  if (style == m_hWnd->style) return FALSE;
  m_hWnd->style = style;
  return TRUE;
}

BOOL CWnd::ModifyStyleEx(DWORD remove, DWORD add, UINT) {
  if (!IsWindow(m_hWnd)) return FALSE;
  DWORD style = (m_hWnd->exStyle & ~remove) | add;
  if (style == m_hWnd->exStyle) return FALSE;
  m_hWnd->exStyle = style;
  return TRUE;
}

// Returns the earlier state of the window's own style bit. IsWindowVisible also looks at the
// parents, so it can say FALSE where this returns TRUE.
BOOL CWnd::ShowWindow(int command) {
  if (!IsWindow(m_hWnd)) return FALSE;
  BOOL wasVisible = m_hWnd->Visible() ? TRUE : FALSE;
  bool show = command != SW_HIDE;
  if (show != static_cast<bool>(wasVisible)) {
    if (show) m_hWnd->style |= WS_VISIBLE;
    else m_hWnd->style &= ~WS_VISIBLE;
    platform::MarkInvalid(m_hWnd);
  }
  return wasVisible;
}

BOOL CWnd::IsWindowVisible() const { return platform::IsShown(m_hWnd) ? TRUE : FALSE; }

BOOL CWnd::EnableWindow(BOOL enable) {
  if (!IsWindow(m_hWnd)) return FALSE;
  BOOL wasDisabled = m_hWnd->Enabled() ? FALSE : TRUE;
  // The two are equal exactly when the state has to change: enabling a disabled window or
  // disabling an enabled one. The casts to bool make any nonzero argument count as TRUE.
  if (static_cast<bool>(enable) == static_cast<bool>(wasDisabled)) {
    if (enable) m_hWnd->style &= ~WS_DISABLED;
    else m_hWnd->style |= WS_DISABLED;
    platform::MarkInvalid(m_hWnd);
    // A disabled window must not keep the keyboard focus. The style is already changed here, so a
    // WM_KILLFOCUS handler sees the window as disabled.
    if (!enable && platform::FocusWindow() == m_hWnd) platform::MoveFocus(nullptr);
    SendMessage(WM_ENABLE, enable ? TRUE : FALSE);
  }
  return wasDisabled;
}

BOOL CWnd::IsWindowEnabled() const { return IsWindow(m_hWnd) && m_hWnd->Enabled() ? TRUE : FALSE; }

// On a dead window this clears the focus. The result is the object that had the focus before, or
// null if there was none or its window is gone.
CWnd* CWnd::SetFocus() { return FromHandle(platform::MoveFocus(IsWindow(m_hWnd) ? m_hWnd : nullptr)); }

CWnd* CWnd::GetFocus() { return FromHandle(platform::FocusWindow()); }

void CWnd::Invalidate(BOOL) { platform::MarkInvalid(IsWindow(m_hWnd) ? m_hWnd : nullptr); }

void CWnd::UpdateWindow() {
  if (IsWindow(m_hWnd)) platform::PaintIfInvalid(m_hWnd);
}

void CWnd::GetWindowRect(LPRECT rect) const {
  if (rect) *rect = IsWindow(m_hWnd) ? platform::ScreenRect(m_hWnd) : CRect();
}

void CWnd::GetClientRect(LPRECT rect) const {
  // The client area is the whole window moved to 0,0; borders and caption take no space.
  if (rect) *rect = IsWindow(m_hWnd) ? CRect(CPoint(), m_hWnd->rect.Size()) : CRect();
}

void CWnd::ScreenToClient(LPPOINT point) const {
  if (!point || !IsWindow(m_hWnd)) return;
  // With the origin at 100,50 the screen point 130,60 becomes 30,10.
  CPoint origin = platform::ScreenOrigin(m_hWnd);
  point->x -= origin.x;
  point->y -= origin.y;
}

void CWnd::ScreenToClient(LPRECT rect) const {
  if (!rect || !IsWindow(m_hWnd)) return;
  CPoint origin = platform::ScreenOrigin(m_hWnd);
  static_cast<CRect*>(rect)->OffsetRect(-origin.x, -origin.y);
}

void CWnd::ClientToScreen(LPPOINT point) const {
  if (!point || !IsWindow(m_hWnd)) return;
  CPoint origin = platform::ScreenOrigin(m_hWnd);
  point->x += origin.x;
  point->y += origin.y;
}

void CWnd::ClientToScreen(LPRECT rect) const {
  if (!rect || !IsWindow(m_hWnd)) return;
  CPoint origin = platform::ScreenOrigin(m_hWnd);
  static_cast<CRect*>(rect)->OffsetRect(origin.x, origin.y);
}

void CWnd::MoveWindow(int x, int y, int width, int height, BOOL repaint) {
  SetWindowPos(nullptr, x, y, width, height, SWP_NOZORDER | SWP_NOACTIVATE);
  if (repaint) Invalidate();
}

void CWnd::MoveWindow(LPCRECT rect, BOOL repaint) {
  if (rect) MoveWindow(rect->left, rect->top, rect->right - rect->left, rect->bottom - rect->top, repaint);
}

// The window to insert after is ignored. Position and size are copied out before the rectangle is
// overwritten, because rect refers to the record itself. If both the show and the hide flag are
// given, hiding comes last and wins. Moving alone marks no repaint; MoveWindow does that itself.
BOOL CWnd::SetWindowPos(const CWnd*, int x, int y, int cx, int cy, UINT flags) {
  if (!IsWindow(m_hWnd)) return FALSE;
  CRect& rect = m_hWnd->rect;
  CSize size = (flags & SWP_NOSIZE) ? rect.Size() : CSize(cx, cy);
  CPoint topLeft = (flags & SWP_NOMOVE) ? rect.TopLeft() : CPoint(x, y);
  rect = CRect(topLeft, size);
  if (flags & SWP_SHOWWINDOW) ShowWindow(SW_SHOWNOACTIVATE);
  if (flags & SWP_HIDEWINDOW) ShowWindow(SW_HIDE);
  return TRUE;
}

LRESULT CWnd::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
  // The scope pops the shared stack and uses no member, so its destructor still works after the
  // object has been deleted.
  platform::HandlingScope scope({m_hWnd, message, wParam, lParam});
  LRESULT result = 0;
  // After a handled WM_NCDESTROY this object may be gone: nothing of it is touched afterwards.
  if (!OnWndMsg(message, wParam, lParam, &result)) result = DefWindowProc(message, wParam, lParam);
  return result;
}

BOOL CWnd::OnWndMsg(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result) {
  switch (message) {
    case WM_COMMAND:
      return OnCommand(wParam, lParam);
    case WM_NOTIFY:
      return OnNotify(wParam, lParam, result);
    case WM_NCDESTROY:
      OnNcDestroy();
      return TRUE;
    default:
      break;
  }
  // The control's reflected answer comes before this window's own map, so a control that chooses
  // its colours overrides its parent's handler.
  if (platform::IsCtlColor(message) && platform::ReflectCtlColor(message, wParam, lParam, result)) return TRUE;
  const platform::MessageMapEntry* entry = platform::FindMessageEntry(GetMessageMap(), message, 0, 0);
  if (!entry) return FALSE;
  *result = entry->handler(*this, wParam, lParam);
  return TRUE;
}

// The high word is the notification code and the low word the control's id: 0x000103EA is code 1
// from control 1002. The handler's result is dropped, so a handled command answers 0.
BOOL CWnd::OnCommand(WPARAM wParam, LPARAM) {
  const platform::MessageMapEntry* entry =
      platform::FindMessageEntry(GetMessageMap(), WM_COMMAND, HIWORD(wParam), LOWORD(wParam));
  if (!entry) return FALSE;
  entry->handler(*this, wParam, 0);
  return TRUE;
}

BOOL CWnd::OnNotify(WPARAM, LPARAM lParam, LRESULT* result) {
  // lParam has to point to a filled NMHDR, since code and id are read from it at once.
  const auto* header = reinterpret_cast<const NMHDR*>(lParam);
  const platform::MessageMapEntry* entry =
      platform::FindMessageEntry(GetMessageMap(), WM_NOTIFY, header->code, static_cast<UINT>(header->idFrom));
  if (!entry) return FALSE;
  *result = entry->handler(*this, 0, lParam);
  return TRUE;
}

LRESULT CWnd::DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
  return platform::DefaultProcessing(m_hWnd, message, wParam, lParam);
}

LRESULT CWnd::Default() {
  // Messages sent from within the handler have been popped by now, so the top is the handler's own
  // message again. The stack must not be empty. The values are passed on by value, so nested
  // messages that grow the vector do no harm.
  const platform::CurrentMessage& current = platform::Handling().back();
  return DefWindowProc(current.message, current.wParam, current.lParam);
}

// The base handlers ignore their arguments and pass on the message as it arrived, so an override
// that calls its base with changed values does not alter the default processing.
void CWnd::OnDestroy() { Default(); }
void CWnd::OnEnable(BOOL) { Default(); }
void CWnd::OnCancelMode() { Default(); }
void CWnd::OnLButtonDown(UINT, CPoint) { Default(); }
void CWnd::OnLButtonUp(UINT, CPoint) { Default(); }
BOOL CWnd::OnHelpInfo(HELPINFO*) { return static_cast<BOOL>(Default()); }

CWnd* AfxGetMainWnd() { return platform::mainWindow; }

// Calls the window procedure directly and returns after it has finished. A handle without an
// object answers 0.
LRESULT SendMessage(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  CWnd* object = CWnd::FromHandle(window);
  return object ? object->WindowProc(message, wParam, lParam) : 0;
}
