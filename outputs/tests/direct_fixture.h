// Tests that drive the outputs' code directly: a context of this program, answered by the test
// host from an outputs data set. The program carries the plug-in's texts and report template.
#pragma once

#include <string>
#include <vector>

#include "core/CVekCmdContext.h"
#include "host/host_test.h"
#include "host/outputs_host.h"
#include "runtime/plugin_app.h"

extern "C" std::int32_t ACTIONDLL(std::int32_t machine, std::int32_t code, const char* name, ActionBlock* io);

namespace outputs_test {

using namespace host::outputs;

class DirectTest : public host::HostTest {
 protected:
  DirectTest() { app.actionDll = &ACTIONDLL; }

  void Load(const OutputsSetup& setup) { host.AddMachine(setup.Build()); }
  host::DataSet& Set() { return host.Set(8); }
  host::Item& Item(const std::string& name) { return *Set().Find(name); }
  std::vector<std::string> BoxTexts() const { return desktop.BoxTexts(); }

  CPluginAppBase app;
  CVekCmdContext ctx{&app, 8};
};

}  // namespace outputs_test
