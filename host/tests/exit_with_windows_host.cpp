// A host that exits as most programs do: every plug-in still loaded, each with the windows it can
// hold open (and the test plug-in with a modeless window that nothing in it keeps), the host's own
// objects gone first. The plug-ins' exit paths then run at process exit. A check registered
// before any plug-in was loaded runs after them and fails the program unless every window was
// destroyed and the block ledger is clean; under the sanitizers any use of state already
// destroyed fails it as well.
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "host/block_ledger.h"
#include "host/desktop.h"
#include "host/plugin.h"
#include "host/test_host.h"
#include "platform/ui.h"
#include "plugin_windows.h"

namespace {

constexpr std::int32_t kTestPluginMachine = 3;

int Fail(const std::vector<std::string>& problems) {
  for (const auto& problem : problems) std::fprintf(stderr, "%s\n", problem.c_str());
  return 1;
}

std::vector<std::string> WindowsLeftOpen() {
  std::vector<std::string> open;
  for (const platform::Ui& window : platform::Ui::TopLevelWindows())
    open.push_back("window left open: " + std::string(CStringA(window.Text()).GetString()));
  return open;
}

void CheckWhatThePluginsLeft() {
  std::vector<std::string> problems = WindowsLeftOpen();
  const host::BlockLedger& ledger = host::BlockLedger::Instance();
  problems.insert(problems.end(), ledger.Problems().begin(), ledger.Problems().end());
  for (const auto& leak : ledger.Outstanding()) problems.push_back(leak);
  if (!problems.empty()) std::_Exit(Fail(problems));
  std::printf("every plug-in exited with its windows destroyed\n");
}

// The test plug-in's modeless window, which only the platform destroys.
void OpenFloatingWindow(host::TestHost& testHost, host::Plugin& vektest) {
  host::DataSet set;
  set.machine.number = kTestPluginMachine;
  set.Add(host::IntItem("CONFIG", 1));
  testHost.AddMachine(set);
  vektest.Call("RUNSETTST", kTestPluginMachine, "CONFIG");
  vektest.Call("OPNSETTST", kTestPluginMachine, "left open");
}

}  // namespace

int main() {
  std::atexit(CheckWhatThePluginsLeft);
  // Never closed: the program ends with every plug-in loaded.
  static auto* loaded = new std::vector<std::unique_ptr<host::Plugin>>;
  host::TestHost testHost;
  host::Desktop desktop;

  std::size_t expected = 1;
  for (const auto& plugin : host::test::EveryPlugin()) {
    loaded->push_back(std::make_unique<host::Plugin>(host::PluginPath(plugin.stem)));
    loaded->back()->Handshake(8);
    plugin.open(testHost, *loaded->back());
    expected += plugin.windows;
  }
  loaded->push_back(std::make_unique<host::Plugin>(host::PluginPath("Vektest")));
  OpenFloatingWindow(testHost, *loaded->back());

  if (platform::Ui::TopLevelWindows().size() != expected)
    return Fail({"expected " + std::to_string(expected) + " windows open before the exit"});
  return 0;
}
