// The Kestun plug-in's application object: the host callback and one context per machine.
#pragma once

#include "core/CVekCmdContext.h"
#include "runtime/plugin_app.h"

class CKestunApp : public CPluginApp<CVekCmdContext> {};

extern CKestunApp theApp;
