#include "check.h"

#include <cstdio>
#include <filesystem>
#include <memory>
#include <vector>

#include "host/dataset.h"
#include "host/desktop.h"
#include "host/plugin.h"
#include "host/test_host.h"

namespace vekhost {
namespace {

const char* const kPlugins[] = {"Dralen", "Plovar", "Kestun", "Hoskel", "Wibrox"};

void PrintHandshake(host::Plugin& plugin, std::int32_t machine) {
  auto [version, language] = plugin.Handshake(machine);
  std::printf("%s: version %d.%d (0x%08X), language %d\n", plugin.Stem().c_str(), (version >> 16) & 0xFFFF,
              version & 0xFFFF, static_cast<unsigned>(version), language);
}

}  // namespace

int Check(const std::string& dataSetPath) {
  host::DataSet dataSet = host::LoadDataSet(dataSetPath);
  std::int32_t machine = dataSet.machine.number;
  host::TestHost testHost(std::move(dataSet));
  host::Desktop desktop;

  std::vector<std::unique_ptr<host::Plugin>> plugins;
  for (const char* stem : kPlugins) {
    std::string path = host::PluginPath(stem);
    if (!std::filesystem::exists(path)) continue;
    plugins.push_back(std::make_unique<host::Plugin>(path));
    PrintHandshake(*plugins.back(), machine);
  }
  if (plugins.empty()) std::printf("no plug-in found beside %s\n", host::ProgramDirectory().c_str());
  return 0;
}

}  // namespace vekhost
