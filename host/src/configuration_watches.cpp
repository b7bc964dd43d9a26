/*
 * Connects a run to the host behaviour that goes with its plug-in. WatchConfiguration looks the
 * plug-in's name up in a fixed table and hands the host, the machine and the run's name to the
 * watcher found there. NotifyPlugin makes a callback through which a plug-in's exports can be
 * called.
 */
#include "host/configuration_watches.h"

#include <map>
#include <string>

#include "host/banks_host.h"
#include "host/gearbox_host.h"
#include "host/inputs_host.h"
#include "host/outputs_host.h"

namespace host {
namespace {

using Watcher = void (*)(TestHost& host, std::int32_t machine, const std::string& name, Notify notify);

// Each plug-in's host behaviour, by the plug-in's file name without extension.
const std::map<std::string, Watcher>& Watchers() {
  static const std::map<std::string, Watcher> watchers = {
      {gearbox::kPlugin, &gearbox::WatchGearboxMaps},
      {banks::kPlugin, &banks::WatchBankItems},
      {inputs::kPlugin, &inputs::WatchInputsConfiguration},
      {outputs::kPlugin, &outputs::WatchOutputs},
  };
  return watchers;
}

}  // namespace

Notify NotifyPlugin(Plugin& plugin) {
  // The plug-in is held by reference, so it must outlive the returned callback.
  return [&plugin](const std::string& exportName, std::int32_t machine, const std::string& argument) {
    plugin.Call(exportName, machine, argument.c_str());
  };
}

void WatchConfiguration(TestHost& host, std::int32_t machine, const Run& run, const Notify& notify) {
  auto watcher = Watchers().find(run.plugin);
  // A plug-in without an entry in the table is simply not watched.
  if (watcher != Watchers().end()) watcher->second(host, machine, run.name, notify);
}

}  // namespace host
