// Windows. A window (HWND) is the system's object: class, id, text, style, enabled and visible
// states, parent, children, and the control's own state. A CWnd is the class library's object
// that handles a window's messages through its message map; an object can exist without its
// window (m_hWnd null) and a window without an object of its own (the system then hands out an
// object of the class that fits the window class).
#pragma once

#include "platform/cstring.h"
#include "platform/geometry.h"
#include "platform/messages.h"
#include "platform/msgmap.h"
#include "platform/types.h"

class VEK_PLATFORM_API CCmdTarget {
 public:
  CCmdTarget() = default;
  virtual ~CCmdTarget();
  CCmdTarget(const CCmdTarget&) = delete;
  CCmdTarget& operator=(const CCmdTarget&) = delete;

  virtual const platform::MessageMap* GetMessageMap() const;
  static const platform::MessageMap* GetThisMessageMap();
};

class VEK_PLATFORM_API CWnd : public CCmdTarget {
 public:
  CWnd() = default;
  // An object still attached to its window lets it go; a window it created is destroyed.
  ~CWnd() override;

  // The object attached to the window, otherwise the system's object for it; nullptr when the
  // window does not exist.
  static CWnd* FromHandle(HWND window);
  HWND GetSafeHwnd() const { return m_hWnd; }
  operator HWND() const { return m_hWnd; }  // NOLINT: implicit as in the class library

  // Destroys the window and its children: WM_DESTROY, the children, then WM_NCDESTROY, after
  // which the object is detached and PostNcDestroy runs (a modeless window may delete itself).
  virtual BOOL DestroyWindow();
  virtual void PostNcDestroy();

  // Attaches this object to a control of a dialog (or to any window), so that its message map
  // receives the control's messages first; Unsubclass gives the window back to the system.
  BOOL SubclassDlgItem(UINT id, CWnd* parent);
  BOOL SubclassWindow(HWND window);
  HWND UnsubclassWindow();

  LRESULT SendMessage(UINT message, WPARAM wParam = 0, LPARAM lParam = 0);
  // Queues the message for the innermost running modal loop (or the host's message loop); it is
  // delivered after the call running now has returned to that loop.
  BOOL PostMessage(UINT message, WPARAM wParam = 0, LPARAM lParam = 0);

  CWnd* GetDlgItem(int id) const;
  int GetDlgCtrlID() const;
  CWnd* GetParent() const;
  void SetWindowText(LPCWSTR text);
  void GetWindowText(CString& text) const;
  int GetWindowTextLength() const;
  void SetDlgItemText(int id, LPCWSTR text);
  int GetDlgItemText(int id, CString& text) const;
  void CheckDlgButton(int id, UINT check);
  UINT IsDlgButtonChecked(int id) const;

  DWORD GetStyle() const;
  DWORD GetExStyle() const;
  BOOL ModifyStyle(DWORD remove, DWORD add, UINT flags = 0);
  BOOL ModifyStyleEx(DWORD remove, DWORD add, UINT flags = 0);

  // Returns TRUE when the window was visible before.
  BOOL ShowWindow(int command);
  BOOL IsWindowVisible() const;  // the window and all its parents visible
  // Sends WM_ENABLE when the state changes; returns TRUE when the window was disabled before.
  BOOL EnableWindow(BOOL enable = TRUE);
  BOOL IsWindowEnabled() const;
  // Moves the keyboard focus here (WM_KILLFOCUS to the old window, WM_SETFOCUS to this one);
  // returns the window that had it.
  CWnd* SetFocus();
  static CWnd* GetFocus();

  // Marks the window for the next paint step; UpdateWindow paints it at once when marked.
  void Invalidate(BOOL erase = TRUE);
  void UpdateWindow();

  // Geometry in pixels: the window rectangle in screen coordinates, the client rectangle from 0,0.
  void GetWindowRect(LPRECT rect) const;
  void GetClientRect(LPRECT rect) const;
  void ScreenToClient(LPPOINT point) const;
  void ScreenToClient(LPRECT rect) const;
  void ClientToScreen(LPPOINT point) const;
  void ClientToScreen(LPRECT rect) const;
  // Position in the parent's client coordinates (screen for a top-level window).
  void MoveWindow(int x, int y, int width, int height, BOOL repaint = TRUE);
  void MoveWindow(LPCRECT rect, BOOL repaint = TRUE);
  BOOL SetWindowPos(const CWnd* insertAfter, int x, int y, int cx, int cy, UINT flags);

  // Message handling: the message map first, then the window's default processing.
  virtual LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam);
  virtual BOOL OnWndMsg(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result);
  virtual BOOL OnCommand(WPARAM wParam, LPARAM lParam);
  virtual BOOL OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* result);
  virtual LRESULT DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam);
  // Default processing of the message being handled.
  LRESULT Default();

  // Default handlers that derived classes map and call.
  void OnDestroy();
  void OnEnable(BOOL enable);
  void OnCancelMode();
  void OnLButtonDown(UINT flags, CPoint point);
  void OnLButtonUp(UINT flags, CPoint point);
  BOOL OnHelpInfo(HELPINFO* info);

  HWND m_hWnd = nullptr;

 protected:
  // Set by the classes that create their own window (dialogs, sheets, pages).
  bool m_bOwnsWindow = false;

 private:
  void OnNcDestroy();
  void Detach();
};

// The host's main window; nullptr when it has none.
VEK_PLATFORM_API CWnd* AfxGetMainWnd();

// The window system's calls on handles.
VEK_PLATFORM_API BOOL IsWindow(HWND window);
VEK_PLATFORM_API LRESULT SendMessage(HWND window, UINT message, WPARAM wParam = 0, LPARAM lParam = 0);
VEK_PLATFORM_API BOOL PostMessage(HWND window, UINT message, WPARAM wParam = 0, LPARAM lParam = 0);
// Screen position of the mouse at the message being handled, packed as x (low) and y (high).
VEK_PLATFORM_API DWORD GetMessagePos();
VEK_PLATFORM_API BOOL GetCursorPos(LPPOINT point);

namespace platform {
// The host sets its main window (nullptr: none).
VEK_PLATFORM_API void SetMainWindow(CWnd* window);
}  // namespace platform
