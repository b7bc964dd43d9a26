// Window messages, window styles and the structures that travel with messages.
#pragma once

#include "platform/geometry.h"
#include "platform/types.h"

// Vocabulary of the Windows message protocol: an id names the event, and wParam and lParam carry
// its data. Window styles and SetWindowPos flags are bits combined with |, while ShowWindow
// commands are plain values. Controls report to their parent through WM_COMMAND or WM_NOTIFY, and
// mouse positions travel as two 16-bit halves of one lParam, which the helpers at the end pack and
// unpack.
constexpr UINT WM_DESTROY = 0x0002;
constexpr UINT WM_SETFOCUS = 0x0007;
constexpr UINT WM_KILLFOCUS = 0x0008;
constexpr UINT WM_ENABLE = 0x000A;
constexpr UINT WM_CLOSE = 0x0010;
constexpr UINT WM_CANCELMODE = 0x001F;
constexpr UINT WM_NOTIFY = 0x004E;
constexpr UINT WM_HELP = 0x0053;
constexpr UINT WM_NCDESTROY = 0x0082;
constexpr UINT WM_INITDIALOG = 0x0110;
constexpr UINT WM_COMMAND = 0x0111;
constexpr UINT WM_CTLCOLORMSGBOX = 0x0132;
constexpr UINT WM_CTLCOLOREDIT = 0x0133;
constexpr UINT WM_CTLCOLORLISTBOX = 0x0134;
constexpr UINT WM_CTLCOLORBTN = 0x0135;
constexpr UINT WM_CTLCOLORDLG = 0x0136;
constexpr UINT WM_CTLCOLORSCROLLBAR = 0x0137;
constexpr UINT WM_CTLCOLORSTATIC = 0x0138;
constexpr UINT WM_LBUTTONDOWN = 0x0201;
constexpr UINT WM_LBUTTONUP = 0x0202;
constexpr UINT WM_USER = 0x0400;
constexpr UINT WM_APP = 0x8000;

// The control type a WM_CTLCOLOR handler receives: message - WM_CTLCOLORMSGBOX.
constexpr UINT CTLCOLOR_MSGBOX = 0;
// Follows the order of the messages: WM_CTLCOLOREDIT - WM_CTLCOLORMSGBOX is 0x0133 - 0x0132 = 1.
constexpr UINT CTLCOLOR_EDIT = 1;
constexpr UINT CTLCOLOR_LISTBOX = 2;
constexpr UINT CTLCOLOR_BTN = 3;
constexpr UINT CTLCOLOR_DLG = 4;
constexpr UINT CTLCOLOR_SCROLLBAR = 5;
constexpr UINT CTLCOLOR_STATIC = 6;

constexpr UINT DM_GETDEFID = WM_USER + 0;
constexpr UINT DM_SETDEFID = WM_USER + 1;
// Stands in the high word of the DM_GETDEFID answer when the low word holds a default button id.
constexpr WORD DC_HASDEFID = 0x534B;

// Window styles.
constexpr DWORD WS_OVERLAPPED = 0x00000000;
constexpr DWORD WS_POPUP = 0x80000000;
constexpr DWORD WS_CHILD = 0x40000000;
constexpr DWORD WS_VISIBLE = 0x10000000;
constexpr DWORD WS_DISABLED = 0x08000000;
// Contains the WS_BORDER bit, so a test for a caption must compare the whole mask; a nonzero & is
// also true for a mere border.
constexpr DWORD WS_CAPTION = 0x00C00000;
constexpr DWORD WS_BORDER = 0x00800000;
constexpr DWORD WS_VSCROLL = 0x00200000;
constexpr DWORD WS_HSCROLL = 0x00100000;
constexpr DWORD WS_SYSMENU = 0x00080000;
constexpr DWORD WS_GROUP = 0x00020000;
constexpr DWORD WS_TABSTOP = 0x00010000;
// Same value as WS_TABSTOP, but it belongs to the extended style and must not be mixed into the
// ordinary one.
constexpr DWORD WS_EX_CONTROLPARENT = 0x00010000;
constexpr DWORD DS_SETFONT = 0x0040;
constexpr DWORD DS_MODALFRAME = 0x0080;
constexpr DWORD DS_CONTROL = 0x0400;

// ShowWindow commands.
constexpr int SW_HIDE = 0;
constexpr int SW_SHOWNORMAL = 1;
constexpr int SW_SHOWNOACTIVATE = 4;
constexpr int SW_SHOW = 5;

// SetWindowPos flags.
constexpr UINT SWP_NOSIZE = 0x0001;
constexpr UINT SWP_NOMOVE = 0x0002;
constexpr UINT SWP_NOZORDER = 0x0004;
constexpr UINT SWP_NOACTIVATE = 0x0010;
constexpr UINT SWP_SHOWWINDOW = 0x0040;
constexpr UINT SWP_HIDEWINDOW = 0x0080;

// Mouse key state of mouse messages.
constexpr UINT MK_LBUTTON = 0x0001;

// Common notification codes, sent with WM_NOTIFY.
constexpr UINT NM_CLICK = 0u - 2u;
// Unsigned wrap-around is intended: 0u - 7u is 0xFFFFFFF9.
constexpr UINT NM_SETFOCUS = 0u - 7u;
constexpr UINT NM_KILLFOCUS = 0u - 8u;
constexpr UINT NM_CUSTOMDRAW = 0u - 12u;
constexpr UINT NM_RELEASEDCAPTURE = 0u - 16u;

// Notification structures such as NMLISTVIEW begin with this header, so a handler can read `code`
// first and then cast the pointer to the fuller type.
struct NMHDR {
  HWND hwndFrom;
  UINT_PTR idFrom;
  UINT code;
};

constexpr int HELPINFO_WINDOW = 1;
struct HELPINFO {
  UINT cbSize;
  int iContextType;
  int iCtrlId;
  HANDLE hItemHandle;
  DWORD_PTR dwContextId;
  POINT MousePos;  // screen coordinates of the mouse when help was asked
};

// The signed coordinates packed into a mouse message's lParam or GetMessagePos().
constexpr LONG GET_X_LPARAM(std::intptr_t l) { return static_cast<std::int16_t>(LOWORD(static_cast<std::uintptr_t>(l))); }
// The cast to int16_t restores the sign, which matters for points above or left of the origin:
// 0xFFFB reads as -5, not 65531.
constexpr LONG GET_Y_LPARAM(std::intptr_t l) { return static_cast<std::int16_t>(HIWORD(static_cast<std::uintptr_t>(l))); }
// Keeps the low 16 bits of each coordinate: -5 is stored as 0xFFFB and reads back as -5. Values
// outside -32768..32767 do not survive the round trip.
constexpr LPARAM PointToLParam(POINT p) {
  return MAKELPARAM(static_cast<WORD>(p.x & 0xFFFF), static_cast<WORD>(p.y & 0xFFFF));
}
