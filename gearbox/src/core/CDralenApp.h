// The Dralen plug-in's application object: the host callback and one context per machine.
#pragma once

#include "core/CVekGeaContext.h"
#include "runtime/plugin_app.h"

class CDralenApp : public CPluginApp<CVekGeaContext> {
 public:
  // The save query: an unusable configuration shows its report and the host must not save.
  void Save(std::int32_t machine, const char* name);
};

extern CDralenApp theApp;
