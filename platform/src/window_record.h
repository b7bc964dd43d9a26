// The window system's own record of a window, and the system's window functions the rest of the
// stand-in builds on.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/geometry.h"
#include "platform/messages.h"
#include "platform/types.h"

class CWnd;

namespace platform {

// What a control of a system class keeps and does by default.
class ControlState {
 public:
  virtual ~ControlState() = default;
  // Default processing of a message; false leaves it to the generic processing.
  virtual bool Default(HWND self, UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result);
  // The paint of the control (custom-draw notifications, colours); the generic paint otherwise.
  virtual bool Paint(HWND self);
  // What the snapshot shows on the control's own line, and the lines below it.
  virtual std::string Attributes(HWND self) const;
  virtual void DescribeContents(HWND self, const std::string& indent, std::string& out) const;
  // The control keeps its text itself (a drop-down list's text is its selected entry): setting
  // the text changes nothing.
  virtual bool OwnsText(HWND self) const;
};

// The colours a window chose at its last paint.
struct PaintRecord {
  bool painted = false;
  COLORREF textColour = 0;
  COLORREF backColour = 0;
  COLORREF brushColour = 0;
};

}  // namespace platform

struct HWND__ {
  std::wstring className;
  int id = 0;
  std::wstring text;
  DWORD style = 0;
  DWORD exStyle = 0;
  HWND parent = nullptr;        // a child's parent, a top-level window's owner
  std::vector<HWND> children;   // in creation order
  CRect rect;                   // in the parent's client coordinates; screen for a top-level window
  CWnd* attached = nullptr;     // the class library object handling its messages, if any
  HINSTANCE module = nullptr;   // the module whose code created it (the current module state's)
  std::unique_ptr<CWnd> systemObject;
  std::unique_ptr<platform::ControlState> control;
  std::uint64_t serial = 0;
  bool invalid = true;
  bool destroying = false;
  int paintCount = 0;
  platform::PaintRecord painted;

  bool IsChild() const;
  bool Visible() const;  // own style bit
  bool Enabled() const;
};

namespace platform {

// Creates a window of a class: a control class gets its state and the system's object.
HWND CreateWindowRecord(const std::wstring& className, const std::wstring& text, DWORD style, DWORD exStyle,
                        const CRect& rect, HWND parent, int id);
void DestroyWindowRecord(HWND window);
bool IsLiveWindow(HWND window, std::uint64_t serial);
const std::vector<HWND>& TopLevelWindowList();

// The window and all its parents visible / enabled.
bool IsShown(HWND window);
bool IsUsable(HWND window);
// The window is the root or lies inside it.
bool IsWithin(HWND window, HWND root);
HWND FindChild(HWND parent, int id);
// Sets the window's text unless its control keeps its own; false when it does.
bool SetTextOf(HWND window, const std::wstring& text);
HWND FindDescendant(HWND root, int id);
CRect ScreenRect(HWND window);
CPoint ScreenOrigin(HWND window);

// The focus, the mouse capture and the mouse position of the message being handled.
HWND FocusWindow();
void SetFocusWindow(HWND window);
HWND CaptureWindow();
void SetCaptureWindow(HWND window);
void ReleaseCaptureWindow();
void SetMousePosition(POINT screen);

// Sends WM_NOTIFY to the window's parent with the header filled for the window.
LRESULT NotifyParent(HWND window, NMHDR& header, UINT code);
// Sends WM_COMMAND with the notification code to the window's parent.
void CommandParent(HWND window, UINT code);

template <class State>
State* StateOf(HWND window) {
  return window ? dynamic_cast<State*>(window->control.get()) : nullptr;
}

// Dialog units of a template to pixels (the system font's base units).
CRect DialogUnitsToPixels(int x, int y, int cx, int cy);

}  // namespace platform

namespace platform {
// The default processing of a message by the window system (control class, then generic).
LRESULT DefaultProcessing(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
// Moves the keyboard focus: WM_KILLFOCUS to the old window, WM_SETFOCUS to the new one.
HWND MoveFocus(HWND window);
void MarkInvalid(HWND window);
// Paints the window now when it is marked and shown.
void PaintIfInvalid(HWND window);
}  // namespace platform
