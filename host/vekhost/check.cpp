/*
 * Loads a data set and the plug-ins, lets each plug-in introduce itself, then plays every
 * configuration of the set against one test host and prints what came of it. The runs are checked
 * before the first plug-in is called, and later steps rely on that. All runs share the test host
 * and the desktop, so each run clears the request log and the boxes before its calls and drops its
 * watches at the end. What is printed comes from that log, those boxes and the report windows that
 * were not there before.
 */
#include "check.h"

#include <cstdio>
#include <memory>
#include <set>
#include <vector>

#include "host/banks_host.h"
#include "host/configuration_watches.h"
#include "host/dataset.h"
#include "host/desktop.h"
#include "host/plugin.h"
#include "host/report_windows.h"
#include "host/test_host.h"
#include "platform/msgbox.h"
#include "plugins.h"
#include "transcript.h"

namespace vekhost {
namespace {

void PrintHandshake(host::Plugin& plugin, std::int32_t machine) {
  auto [version, language] = plugin.Handshake(machine);
  // The high 16 bits are the major number and the low 16 the minor: 0x00020005 prints as 2.5. The
  // mask after the shift removes the sign bits a negative version would bring along.
  std::printf("%s: version %d.%d (0x%08X), language %d\n", plugin.Stem().c_str(), (version >> 16) & 0xFFFF,
              version & 0xFFFF, static_cast<unsigned>(version), language);
}

std::set<HWND> ReportHandles() {
  std::set<HWND> handles;
  for (const auto& report : host::ReportWindows()) handles.insert(report.handle);
  return handles;
}

// A plug-in without report window shows what its run wrote: the banks' copies of their map
// pairs, the scale inputs their rules set, what they sent and the end of a run that failed.
bool ShowsWrites(const host::Run& run) { return run.plugin == host::banks::kPlugin; }

bool IsWrite(std::int32_t code) {
  switch (code) {
    case WriteData: case SetDataTitles: case SetDataHelp: case SetDataState: case SetMapHorizontalInput:
    case SetMapVerticalInput: case SendData: case EndAction: return true;
    default: return false;
  }
}

// The report windows the run opened, the boxes it showed and the marks it set.
void PrintOutcome(const host::TestHost& testHost, const host::Desktop& desktop, const std::set<HWND>& before,
                  bool writes) {
  for (const auto& report : host::ReportWindows()) {
    // Windows left open by an earlier run are skipped, as they were printed with that run.
    if (before.count(report.handle)) continue;
    std::printf("  report window \"%s\"%s:\n", report.caption.c_str(), report.visible ? "" : " (hidden)");
    for (const auto& row : report.rows) std::printf("    %s\n", row.c_str());
  }
  for (const auto& box : desktop.Boxes()) {
    std::printf("  message box (%s):\n", IconName(box.type));
    PrintIndented(box.text, "    ");
  }
  // The log is in the order of the requests, so writes, marks and refusals appear as they
  // happened.
  for (const auto& request : testHost.Log()) {
    if (writes && IsWrite(request.code)) std::printf("  %s\n", DescribeRequest(request).c_str());
    if (request.code == SetDataError)
      std::printf("  mark %s: %s\n", request.name.c_str(), request.SentInt() ? "in error" : "correct");
    if (request.code == RefuseSave) std::printf("  save refused\n");
  }
}

void RunConfiguration(host::TestHost& testHost, host::Desktop& desktop, host::Plugin& plugin, std::int32_t machine,
                      const host::Run& run) {
  std::printf("%s, machine %d: %s %s\n", run.plugin.c_str(), machine, run.runExport.c_str(), run.name.c_str());
  // Registered before the calls, so that the plug-in is told of writes made during its own run.
  host::WatchConfiguration(testHost, machine, run, host::NotifyPlugin(plugin));
  std::set<HWND> before = ReportHandles();
  testHost.ClearLog();
  desktop.ClearBoxes();
  auto call = [&](const std::string& exportName) {
    // Names the current export to the host, which uses it in its message when it stops. It lives
    // until RunDeferred is done, so the notices held back until after the export count as part of
    // it.
    host::TestHost::Calling calling(testHost, exportName, run.name);
    plugin.Call(exportName, machine, run.name.c_str());
    testHost.RunDeferred();
  };
  call(run.runExport);
  // An empty save export means there is nothing to save; after a stop, no further call is made.
  if (!run.saveExport.empty() && !testHost.Stopped()) call(run.saveExport);
  PrintOutcome(testHost, desktop, before, ShowsWrites(run));
  // Comes after the printing, so that what happened up to the stop is still shown before the error
  // ends the program.
  testHost.ThrowIfStopped();
  testHost.ClearHooks();
}

}  // namespace

int Check(const std::string& dataSetPath) {
  host::DataSet dataSet = host::LoadDataSet(dataSetPath);
  // The number and the runs are copied out because the data set is moved into the test host below.
  std::int32_t machine = dataSet.machine.number;
  std::vector<host::Run> runs = dataSet.runs;
  std::vector<std::unique_ptr<host::Plugin>> plugins = LoadPlugins();
  CheckRuns(dataSetPath, runs, plugins);
  host::TestHost testHost(std::move(dataSet));
  host::Desktop desktop;

  for (const auto& plugin : plugins) PrintHandshake(*plugin, machine);
  if (plugins.empty()) std::printf("no plug-in found beside %s\n", host::ProgramDirectory().c_str());
  // FindPlugin can return null, but CheckRuns has already refused any run whose plug-in was not
  // loaded.
  for (const host::Run& run : runs) RunConfiguration(testHost, desktop, *FindPlugin(plugins, run.plugin), machine, run);
  return 0;
}

}  // namespace vekhost
