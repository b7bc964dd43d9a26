// Context help: the text pop-up of the help viewer, recorded with its text and point and shown
// by the desktop.
#pragma once

#include "platform/geometry.h"
#include "platform/types.h"

constexpr UINT HH_DISPLAY_TEXT_POPUP = 0x000E;

struct HH_POPUP {
  int cbStruct;
  HINSTANCE hinst;
  UINT idString;     // a string of hinst, used when pszText is null
  LPCWSTR pszText;
  POINT pt;          // screen point of the pop-up
  COLORREF clrForeground;
  COLORREF clrBackground;
  RECT rcMargins;
  LPCWSTR pszFont;
};

// Only HH_DISPLAY_TEXT_POPUP is known; other commands do nothing. Returns nullptr.
VEK_PLATFORM_API HWND HtmlHelpW(HWND caller, LPCWSTR file, UINT command, DWORD_PTR data);
inline HWND HtmlHelp(HWND caller, LPCWSTR file, UINT command, DWORD_PTR data) {
  return HtmlHelpW(caller, file, command, data);
}
