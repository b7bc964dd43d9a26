// A machine context of the runtime bound to the test host, for tests of the host-access
// functions and of the pieces built on them. The program carries the common string table
// (program_strings.cpp), so that reported failures find their texts.
#pragma once

#include "host/host_test.h"
#include "runtime/host_action.h"
#include "runtime/machine_context.h"
#include "runtime/plugin_app.h"

extern "C" std::int32_t ACTIONDLL(std::int32_t machine, std::int32_t code, const char* name, ActionBlock* io);

class ContextTest : public host::HostTest {
 protected:
  ContextTest() { app.actionDll = &ACTIONDLL; }

  CPluginAppBase app;
  MachineContext ctx{&app, 8};
};
