#include "plugin_windows.h"

#include "host/gearbox_host.h"
#include "host/inputs_host.h"
#include "host/outputs_host.h"

namespace host::test {
namespace {

void NoWindow(TestHost&, Plugin&) {}

// A run that fails on a user value the host cannot give, then the save query: the report window
// opens with the major error.
void OpenGearboxReport(TestHost& host, Plugin& dralen) {
  gearbox::GearboxSetup setup;
  DataSet set = setup.Build();
  set.userValues.erase("VALUSER_LSTPIL");
  host.AddMachine(set);
  dralen.Call("RUNSETGEA", setup.machine, gearbox::kDescriptor.c_str());
  dralen.Call("SAVSETGEA", setup.machine, gearbox::kDescriptor.c_str());
}

// A run keeps the three report windows (measurements, conversion maps, average blocks) for the
// machine, shown or not.
void OpenInputsReports(TestHost& host, Plugin& plovar) {
  const inputs::InputsSetup setup = inputs::EveryChannelKind();
  host.AddMachine(setup.Build());
  plovar.Call("RUNSETSEN", setup.machine, inputs::kConfigTable.c_str());
}

// A PWM output at 5 Hz, out of its frequency limits: the run opens the report window.
void OpenOutputsReport(TestHost& host, Plugin& kestun) {
  outputs::OutputsSetup setup;
  setup.Add({"CMD_PWM", outputs::Record(0x2000, 0x8000, 5)});
  host.AddMachine(setup.Build());
  kestun.Call("RUNSETCMD", setup.machine, outputs::kCommandTable.c_str());
}

}  // namespace

const std::vector<PluginWindows>& EveryPlugin() {
  static const std::vector<PluginWindows> plugins = {
      {"Dralen", 1, OpenGearboxReport}, {"Plovar", 3, OpenInputsReports}, {"Kestun", 1, OpenOutputsReport},
      {"Hoskel", 0, NoWindow},          {"Wibrox", 0, NoWindow},
  };
  return plugins;
}

}  // namespace host::test
