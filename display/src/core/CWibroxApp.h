// The Wibrox plug-in's application object: the host callback and one context per machine.
#pragma once

#include "core/CVekEtaContext.h"
#include "runtime/plugin_app.h"

class CWibroxApp : public CPluginApp<CVekEtaContext> {};

extern CWibroxApp theApp;
