// The Wibrox plug-in's application object: the host callback and one context per machine. The
// display has no run export: its first action on a machine creates the machine's context.
#pragma once

#include "core/CVekEtaContext.h"
#include "runtime/plugin_app.h"

class CWibroxApp : public CPluginApp<CVekEtaContext> {
 public:
  // The list action's entry: the display's creation rule, then the list.
  void RunListMachineContext(std::int32_t machine, const char* action);
};

extern CWibroxApp theApp;
