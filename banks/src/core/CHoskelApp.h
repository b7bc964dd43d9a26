// The Hoskel plug-in's application object: the host callback and one context per machine.
#pragma once

#include "core/CVekBnkContext.h"
#include "runtime/plugin_app.h"

class CHoskelApp : public CPluginApp<CVekBnkContext> {};

extern CHoskelApp theApp;
