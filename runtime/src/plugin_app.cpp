#include "runtime/plugin_app.h"

#include <cstring>

BOOL CPluginAppBase::InitInstance() {
  CWinApp::InitInstance();
  // A plug-in loaded into a program that does not export ACTIONDLL keeps a null callback; every
  // request then fails as an internal error.
  FARPROC symbol = GetProcAddress(GetModuleHandleW(nullptr), "ACTIONDLL");
  actionDll = reinterpret_cast<ActionDllFunction>(symbol);
  return TRUE;
}
