/*
 * Ties a module's application object to the lifetime of a C++ object: construction registers the
 * resources, publishes the application in the module state and runs InitInstance, and destruction
 * undoes these steps in reverse. A module without an application registers only its resources.
 */
#include "platform/module_entry.h"

namespace {
const char kInThisModule = 0;  // any address inside the library identifies it
}

AFX_MODULE_STATE* AfxGetStaticModuleState() {
  static AFX_MODULE_STATE state(platform::ModuleForAddress(&kInThisModule));
  return &state;
}

namespace platform {

ApplicationEntry::ApplicationEntry(CWinApp& app, const ModuleResources& resources) : app_(app) {
  AFX_MODULE_STATE* state = AfxGetStaticModuleState();
  RegisterModuleResources(this, &resources);
  state->m_pCurrentWinApp = &app;
  if (app.m_pszAppName.IsEmpty()) app.m_pszAppName = state->m_appName;
  AFX_MANAGE_STATE(state);
  initialised_ = app.InitInstance() != FALSE;
}

ApplicationEntry::~ApplicationEntry() {
  AFX_MODULE_STATE* state = AfxGetStaticModuleState();
  {
    AFX_MANAGE_STATE(state);
    // ExitInstance is skipped when InitInstance returned FALSE, but the windows are destroyed in
    // both cases, while the application pointer and resources are still in place.
    if (initialised_) app_.ExitInstance();
    DestroyModuleWindows(state->m_hCurrentInstanceHandle);
  }
  state->m_pCurrentWinApp = nullptr;
  UnregisterModuleResources(this);
}

ResourceEntry::ResourceEntry(const ModuleResources& resources) { RegisterModuleResources(this, &resources); }
ResourceEntry::~ResourceEntry() { UnregisterModuleResources(this); }

}  // namespace platform
