// The Dralen plug-in's application object: the host callback and one context per machine.
#pragma once

#include "CVekGeaContext.h"
#include "runtime/plugin_app.h"

class CDralenApp : public CPluginApp<CVekGeaContext> {};

extern CDralenApp theApp;
