// Message boxes. The desktop driver installed by the program that plays the user answers them;
// without one the box is written to standard error and answered with its default button.
#pragma once

#include <vector>

#include "platform/cstring.h"
#include "platform/types.h"

class CWnd;

constexpr UINT MB_OK = 0x0000;
constexpr UINT MB_OKCANCEL = 0x0001;
constexpr UINT MB_ABORTRETRYIGNORE = 0x0002;
constexpr UINT MB_YESNOCANCEL = 0x0003;
constexpr UINT MB_YESNO = 0x0004;
constexpr UINT MB_RETRYCANCEL = 0x0005;
constexpr UINT MB_TYPEMASK = 0x000F;
constexpr UINT MB_ICONERROR = 0x0010;
constexpr UINT MB_ICONHAND = MB_ICONERROR;
constexpr UINT MB_ICONSTOP = MB_ICONERROR;
constexpr UINT MB_ICONQUESTION = 0x0020;
constexpr UINT MB_ICONWARNING = 0x0030;
constexpr UINT MB_ICONEXCLAMATION = MB_ICONWARNING;
constexpr UINT MB_ICONINFORMATION = 0x0040;
constexpr UINT MB_ICONASTERISK = MB_ICONINFORMATION;
constexpr UINT MB_ICONMASK = 0x00F0;
constexpr UINT MB_DEFBUTTON1 = 0x0000;
constexpr UINT MB_DEFBUTTON2 = 0x0100;
constexpr UINT MB_DEFBUTTON3 = 0x0200;
constexpr UINT MB_DEFMASK = 0x0F00;

constexpr int IDOK = 1;
constexpr int IDCANCEL = 2;
constexpr int IDABORT = 3;
constexpr int IDRETRY = 4;
constexpr int IDIGNORE = 5;
constexpr int IDYES = 6;
constexpr int IDNO = 7;

namespace platform {

struct MessageBoxInfo {
  CString caption;
  CString text;
  UINT type = MB_OK;  // buttons, icon and default button
  UINT icon() const { return type & MB_ICONMASK; }
  UINT buttons() const { return type & MB_TYPEMASK; }
};

// The buttons a box of this type shows, in order, and the one Enter presses.
VEK_PLATFORM_API std::vector<int> MessageBoxButtons(UINT type);
VEK_PLATFORM_API int MessageBoxDefaultButton(UINT type);

}  // namespace platform

// The class library's box: caption is the current module's application name.
VEK_PLATFORM_API int AfxMessageBox(LPCWSTR text, UINT type = MB_OK, UINT helpId = 0);
VEK_PLATFORM_API int AfxMessageBox(UINT stringId, UINT type = MB_OK, UINT helpId = 0);
// The system's box; a null caption shows "Error", as the system does.
VEK_PLATFORM_API int MessageBoxW(CWnd* owner, LPCWSTR text, LPCWSTR caption, UINT type);
