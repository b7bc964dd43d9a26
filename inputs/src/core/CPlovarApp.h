// The Plovar plug-in's application object: the host callback and one context per machine.
#pragma once

#include "core/CVekSenContext.h"
#include "runtime/plugin_app.h"

class CPlovarApp : public CPluginApp<CVekSenContext> {};

extern CPlovarApp theApp;
