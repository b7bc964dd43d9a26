/*
 * Keeps an in-memory window system in which one shared WindowSystem owns the records and an HWND
 * is the address of its record. Creation links a record under its parent or in the top-level list;
 * destruction sends the closing messages, takes the children down, unlinks the record and then
 * frees it. Focus, capture and mouse position live in the same shared state. The helpers that
 * climb through parents stop at the first window that is not a child, because above that point the
 * parent is only an owner.
 */
#include <algorithm>

#include "control_classes.h"
#include "immortal.h"
#include "platform/module.h"
#include "platform/wnd.h"
#include "window_record.h"

bool HWND__::IsChild() const { return (style & WS_CHILD) != 0; }
bool HWND__::Visible() const { return (style & WS_VISIBLE) != 0; }
bool HWND__::Enabled() const { return (style & WS_DISABLED) == 0; }

namespace platform {

bool ControlState::Default(HWND, UINT, WPARAM, LPARAM, LRESULT&) { return false; }
bool ControlState::Paint(HWND) { return false; }
std::string ControlState::Attributes(HWND) const { return std::string(); }
void ControlState::DescribeContents(HWND, const std::string&, std::string&) const {}
bool ControlState::OwnsText(HWND) const { return false; }

// A control that owns its text refuses the change, leaving the record's text as it was.
bool SetTextOf(HWND window, const std::wstring& text) {
  if (window->control && window->control->OwnsText(window)) return false;
  window->text = text;
  return true;
}

namespace {

// Only windows owns records; topLevel, focus, capture and the lists of children hold plain
// pointers that must be cleared before a record is freed.
struct WindowSystem {
  std::vector<std::unique_ptr<HWND__>> windows;
  std::vector<HWND> topLevel;
  std::uint64_t nextSerial = 1;
  HWND focus = nullptr;
  HWND capture = nullptr;
  POINT mouse{0, 0};
};

// Built on first use, so it is ready even for calls made during static initialisation.
WindowSystem& System() {
  static Immortal<WindowSystem> system;
  return *system;
}

void Unlink(std::vector<HWND>& list, HWND window) { std::erase(list, window); }

}  // namespace

// A window is within itself, but a popup is not within its owner.
bool IsWithin(HWND window, HWND root) {
  for (HWND w = window; w; w = w->IsChild() ? w->parent : nullptr)
    if (w == root) return true;
  return false;
}

HWND CreateWindowRecord(const std::wstring& className, const std::wstring& text, DWORD style, DWORD exStyle,
                        const CRect& rect, HWND parent, int id) {
  WindowSystem& system = System();
  auto record = std::make_unique<HWND__>();
  HWND window = record.get();
  window->className = className;
  window->text = text;
  window->style = style;
  window->exStyle = exStyle;
  window->parent = parent;
  window->rect = rect;
  window->id = id;
  // Remembers the module current at creation, by which DestroyModuleWindows later finds the
  // window.
  window->module = AfxGetModuleState()->m_hCurrentInstanceHandle;
  window->serial = system.nextSerial++;
  window->control = NewControlState(className);
  window->systemObject = NewSystemObject(className);
  window->systemObject->m_hWnd = window;
  system.windows.push_back(std::move(record));
  // Both the child style and a parent are needed. A popup with an owner goes into the top-level
  // list and keeps the owner in its parent field.
  if (window->IsChild() && parent) parent->children.push_back(window);
  else system.topLevel.push_back(window);
  return window;
}

void DestroyWindowRecord(HWND window) {
  WindowSystem& system = System();
  if (!IsWindow(window) || window->destroying) return;
  // Set before any message goes out, so a handler that destroys the same window again returns at
  // the check above.
  window->destroying = true;
  if (system.focus && IsWithin(system.focus, window)) system.focus = nullptr;
  if (system.capture && IsWithin(system.capture, window)) system.capture = nullptr;
  ::SendMessage(window, WM_DESTROY);
  // A copy is needed because each destroyed child removes itself from the original list. If a
  // handler has already destroyed a later sibling, the IsWindow check skips its stale handle.
  std::vector<HWND> children = window->children;
  for (HWND child : children) DestroyWindowRecord(child);
  ::SendMessage(window, WM_NCDESTROY);
  // Cleared only after WM_NCDESTROY, so handlers of both messages can still use m_hWnd.
  if (window->attached) window->attached->m_hWnd = nullptr;
  window->systemObject->m_hWnd = nullptr;
  if (window->IsChild() && window->parent) Unlink(window->parent->children, window);
  Unlink(system.topLevel, window);
  // This frees the record, so window must not be read from here on.
  std::erase_if(system.windows, [window](const auto& record) { return record.get() == window; });
}

// The address of a freed record may be given to a new window; serials are not reused, so the pair
// tells the two apart.
bool IsLiveWindow(HWND window, std::uint64_t serial) { return IsWindow(window) && window->serial == serial; }

void DestroyModuleWindows(HINSTANCE module) {
  // Handles are collected first because destroying a window changes the list being searched.
  std::vector<std::pair<HWND, std::uint64_t>> open;
  for (const auto& record : System().windows)
    if (record->module == module) open.emplace_back(record.get(), record->serial);
  // In creation order: a window's children go with it and are skipped afterwards.
  for (auto [window, serial] : open)
    if (IsLiveWindow(window, serial)) DestroyWindowRecord(window);
}

const std::vector<HWND>& TopLevelWindowList() { return System().topLevel; }

bool IsShown(HWND window) {
  for (HWND w = window; w; w = w->IsChild() ? w->parent : nullptr)
    if (!w->Visible()) return false;
  // Null skips the loop, so it is answered here as not shown; IsUsable relies on this too.
  return window != nullptr;
}

bool IsUsable(HWND window) {
  for (HWND w = window; w; w = w->IsChild() ? w->parent : nullptr)
    if (!w->Enabled()) return false;
  return IsShown(window);
}

HWND FindChild(HWND parent, int id) {
  if (!parent) return nullptr;
  for (HWND child : parent->children)
    if (child->id == id) return child;
  return nullptr;
}

// Direct children are tried before their subtrees, so a direct child with the id wins over one
// nested inside an earlier sibling.
HWND FindDescendant(HWND root, int id) {
  if (HWND child = FindChild(root, id)) return child;
  for (HWND child : root ? root->children : std::vector<HWND>{})
    if (HWND found = FindDescendant(child, id)) return found;
  return nullptr;
}

// Each child's rectangle is relative to its parent: a child at (10, 20) in a top-level window at
// (100, 50) has its origin at (110, 70).
CPoint ScreenOrigin(HWND window) {
  CPoint origin;
  for (HWND w = window; w; w = w->IsChild() ? w->parent : nullptr) {
    origin.x += w->rect.left;
    origin.y += w->rect.top;
  }
  return origin;
}

CRect ScreenRect(HWND window) { return CRect(ScreenOrigin(window), window->rect.Size()); }

HWND FocusWindow() { return System().focus; }
void SetFocusWindow(HWND window) { System().focus = window; }
HWND CaptureWindow() { return System().capture; }
void SetCaptureWindow(HWND window) { System().capture = window; }
void ReleaseCaptureWindow() { System().capture = nullptr; }
void SetMousePosition(POINT screen) { System().mouse = screen; }

// Completes the header in place and sends its address, so a caller may pass the header at the
// start of a larger notification structure. Without a parent the answer is 0.
LRESULT NotifyParent(HWND window, NMHDR& header, UINT code) {
  header.hwndFrom = window;
  header.idFrom = static_cast<UINT_PTR>(window->id);
  header.code = code;
  if (!window->parent) return 0;
  return ::SendMessage(window->parent, WM_NOTIFY, static_cast<WPARAM>(window->id), reinterpret_cast<LPARAM>(&header));
}

void CommandParent(HWND window, UINT code) {
  if (!window->parent) return;
  ::SendMessage(window->parent, WM_COMMAND, MAKEWPARAM(static_cast<WORD>(window->id), static_cast<WORD>(code)),
                reinterpret_cast<LPARAM>(window));
}

// Uses fixed base units of 6 by 13 pixels: 100 by 40 units become 150 by 65. Division truncates,
// so a width of 5 gives 30 / 4 = 7.
CRect DialogUnitsToPixels(int x, int y, int cx, int cy) {
  auto horizontal = [](int units) { return static_cast<LONG>(units * 6 / 4); };
  auto vertical = [](int units) { return static_cast<LONG>(units * 13 / 8); };
  return CRect(CPoint(horizontal(x), vertical(y)), CSize(horizontal(cx), vertical(cy)));
}

}  // namespace platform

BOOL IsWindow(HWND window) {
  if (!window) return FALSE;
  const auto& windows = platform::System().windows;
  // Compares addresses without reading through the handle, so stale handles can be tested. The
  // cost is a search through all windows.
  return std::any_of(windows.begin(), windows.end(), [window](const auto& record) { return record.get() == window; })
             ? TRUE
             : FALSE;
}

DWORD GetMessagePos() {
  POINT mouse = platform::System().mouse;
  return static_cast<DWORD>(PointToLParam(mouse));
}

BOOL GetCursorPos(LPPOINT point) {
  if (!point) return FALSE;
  *point = platform::System().mouse;
  return TRUE;
}
