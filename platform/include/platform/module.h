// Modules, the module state every export switches to, and the application object.
#pragma once

#include <string>

#include "platform/cstring.h"
#include "platform/types.h"

class CWinApp;
class CWnd;

// The class library's per-module state: which module is running, where its resources come from,
// its application object and its application name (the caption of its message boxes).
struct VEK_PLATFORM_API AFX_MODULE_STATE {
  explicit AFX_MODULE_STATE(HINSTANCE instance);
  HINSTANCE m_hCurrentInstanceHandle;
  HINSTANCE m_hCurrentResourceHandle;
  CWinApp* m_pCurrentWinApp = nullptr;
  CString m_appName;  // the module's file name without extension
};

VEK_PLATFORM_API AFX_MODULE_STATE* AfxGetModuleState();

// Switches the current module state for the lifetime of the object.
class VEK_PLATFORM_API AFX_MAINTAIN_STATE2 {
 public:
  explicit AFX_MAINTAIN_STATE2(AFX_MODULE_STATE* state);
  ~AFX_MAINTAIN_STATE2();
  AFX_MAINTAIN_STATE2(const AFX_MAINTAIN_STATE2&) = delete;
  AFX_MAINTAIN_STATE2& operator=(const AFX_MAINTAIN_STATE2&) = delete;

 private:
  AFX_MODULE_STATE* previous_;
};
#define AFX_MANAGE_STATE(p) AFX_MAINTAIN_STATE2 vekManagedState_(p)

// Defined once in every library by its start-up code (module_entry.h); each library has its own.
AFX_MODULE_STATE* AfxGetStaticModuleState();

VEK_PLATFORM_API HINSTANCE AfxGetInstanceHandle();
VEK_PLATFORM_API HINSTANCE AfxGetResourceHandle();
VEK_PLATFORM_API void AfxSetResourceHandle(HINSTANCE module);
VEK_PLATFORM_API CWinApp* AfxGetApp();
VEK_PLATFORM_API LPCWSTR AfxGetAppName();

// Module handles. GetModuleHandleW(nullptr) is the main program.
VEK_PLATFORM_API HMODULE GetModuleHandleW(LPCWSTR name);
VEK_PLATFORM_API FARPROC GetProcAddress(HMODULE module, LPCSTR name);
// Writes the module's full path; returns its length, 0 when the module is unknown.
VEK_PLATFORM_API DWORD GetModuleFileNameW(HMODULE module, LPWSTR buffer, DWORD size);
// Loads a library by path (RTLD_LOCAL); nullptr when it cannot be loaded.
VEK_PLATFORM_API HINSTANCE AfxLoadLibrary(LPCWSTR path);
VEK_PLATFORM_API BOOL AfxFreeLibrary(HINSTANCE module);

namespace platform {
// The module that contains the given address (creating its record on first use).
VEK_PLATFORM_API HINSTANCE ModuleForAddress(const void* address);
VEK_PLATFORM_API std::wstring ModulePath(HINSTANCE module);
// Destroys every window that the module's code created and that is still open, so that no window
// outlives the code that handles its messages. A module's start-up code calls it once its
// application has exited, before the module unloads (module_entry.h).
VEK_PLATFORM_API void DestroyModuleWindows(HINSTANCE module);
}  // namespace platform

// The application object. A library's start-up code calls InitInstance once the library is
// loaded and ExitInstance before it unloads (module_entry.h).
class VEK_PLATFORM_API CWinApp {
 public:
  explicit CWinApp(LPCWSTR appName = nullptr);
  virtual ~CWinApp();
  CWinApp(const CWinApp&) = delete;
  CWinApp& operator=(const CWinApp&) = delete;

  virtual BOOL InitInstance();
  virtual int ExitInstance();

  CString m_pszAppName;
  CWnd* m_pMainWnd = nullptr;
};
