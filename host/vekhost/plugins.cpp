/*
 * Finds the known plug-ins beside the program, looks them up by name and checks a data set's runs
 * against them. LoadPlugins comes first, as the other two work on the list it returns.
 */
#include "plugins.h"

#include <filesystem>

namespace vekhost {
namespace {

const char* const kPlugins[] = {"Dralen", "Plovar", "Kestun", "Hoskel", "Wibrox"};

}  // namespace

std::vector<std::unique_ptr<host::Plugin>> LoadPlugins() {
  std::vector<std::unique_ptr<host::Plugin>> plugins;
  for (const char* stem : kPlugins) {
    std::string path = host::PluginPath(stem);
    // A plug-in whose file is absent is left out without an error; it matters only if a run names
    // it.
    if (std::filesystem::exists(path)) plugins.push_back(std::make_unique<host::Plugin>(path));
  }
  return plugins;
}

host::Plugin* FindPlugin(const std::vector<std::unique_ptr<host::Plugin>>& plugins, const std::string& stem) {
  for (const auto& plugin : plugins)
    if (plugin->Stem() == stem) return plugin.get();
  return nullptr;
}

void CheckRuns(const std::string& dataSetPath, const std::vector<host::Run>& runs,
               const std::vector<std::unique_ptr<host::Plugin>>& plugins) {
  for (std::size_t k = 0; k < runs.size(); ++k) {
    const host::Run& run = runs[k];
    std::string place = dataSetPath + ": runs[" + std::to_string(k) + "].";
    host::Plugin* plugin = FindPlugin(plugins, run.plugin);
    if (!plugin) throw host::DataSetError(place + "plugin: no plug-in \"" + run.plugin + "\" beside vekhost");
    // Throws, so the first fault found ends the check. A second run with an unknown export gives
    // "runs[1].export: Dralen has no export" and the name in quotes.
    auto refuse = [&](const char* field, const std::string& exportName) {
      throw host::DataSetError(place + field + ": " + run.plugin + " has no export \"" + exportName + "\"");
    };
    if (!plugin->Has(run.runExport)) refuse("export", run.runExport);
    if (!run.saveExport.empty() && !plugin->Has(run.saveExport)) refuse("save", run.saveExport);
  }
}

}  // namespace vekhost
