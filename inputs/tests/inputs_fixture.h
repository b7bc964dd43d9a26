// Tests that drive the Plovar plug-in through its exports: the test host answers from an inputs
// data set and behaves as the host does around the plug-in; the desktop plays the user.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "host/host_test.h"
#include "host/inputs_host.h"
#include "host/plugin.h"
#include "host/report_windows.h"

namespace inputs_test {

using namespace host::inputs;

// The three report windows, by their title.
enum class Window { Measurements, ConversionMaps, AverageMaps };

class InputsTest : public host::HostTest {
 protected:
  // Makes the setup's data set the machine's and installs the host's inputs behaviour.
  void Load(const InputsSetup& setup, InputsTimings timings = {}) {
    machine = setup.machine;
    host.AddMachine(setup.Build());
    WatchInputsTables(host, machine, kConfigTable, host::NotifyPlugin(plovar), timings);
  }
  void LoadAndRun(const InputsSetup& setup = EveryChannelKind(), InputsTimings timings = {}) {
    Load(setup, timings);
    Run();
  }
  host::DataSet& Set() { return host.Set(machine); }
  host::Item& Item(const std::string& name) { return *Set().Find(name); }

  // An export with that argument, then what the host does once it has returned.
  void Call(const char* exportName, const std::string& argument) {
    plovar.Call(exportName, machine, argument.c_str());
    host.RunDeferred();
  }
  void Run() { Call("RUNSETSEN", kConfigTable); }
  // Every change and connection notice, each about an item of the default setup it watches.
  void NoticeEveryItem() {
    const std::pair<const char*, std::string> kNotices[] = {
        {"TABSETSEN", kEcuTable},        {"VERSETSEN", kMirrorTable},     {"MAPSETSEN", "SEN_WATER_MAP"},
        {"MAPEDISEN", "SEN_WATER_MAP"},  {"MODSETSEN", "SEN_CLUTCH_AVG"}, {"STASETSEN", "SEN_OIL"},
        {"TITSETSEN", "VAR_CALC"},       {"REFSETSEN", "VAR_SCALE"},      {"BNKSETSEN", kOptionWord}};
    for (const auto& [exportName, item] : kNotices) Call(exportName, item);
    plovar.CallInts("CONSETSEN", machine, 0);
    plovar.CallInts("DECSETSEN", machine, 0);
  }
  std::string Text(const char* exportName, std::int32_t key, std::int32_t raw, std::int32_t flag) {
    return plovar.CallText(exportName, machine, key, raw, flag);
  }

  std::string Caption(Window window) const {
    static const std::map<Window, std::string> kTitles = {{Window::Measurements, "Inputs configuration errors"},
                                                          {Window::ConversionMaps, "Sensors maps conversion errors"},
                                                          {Window::AverageMaps, "Inputs average maps configuration errors"}};
    return kTitles.at(window) + " ECU " + std::to_string(machine);
  }
  // The report window, as a person sees it.
  std::optional<host::ReportWindow> Report(Window window) const { return host::FindReportWindow(Caption(window)); }
  // The rows a person sees: none while the window is hidden.
  std::vector<std::string> Rows(Window window = Window::Measurements) const { return host::VisibleRows(Caption(window)); }

  std::vector<std::string> BoxTexts() const { return desktop.BoxTexts(); }

  // The requests of that code (and name) sent for the machine.
  std::vector<host::Request> Sent(std::int32_t code, const std::string& name) const { return host.Requests(code, name); }
  std::vector<std::int32_t> Refusals() const {
    std::vector<std::int32_t> sent;
    for (const auto& r : host.Requests(RefuseSave)) sent.push_back(r.SentInt());
    return sent;
  }

  host::Plugin plovar{host::PluginPath("Plovar")};
  std::int32_t machine = 8;
};

// The English texts a person sees, by string id.
const char* Line(int id);
std::vector<std::string> Lines(const std::vector<int>& ids);

inline const char* const kMajorError =
    "VELTRANE MAJOR ERROR\nThis Veltrane cannot be used and cannot be saved:\nHomogeneity control of measurement "
    "inputs management aborted\nContact Quiral";

}  // namespace inputs_test
