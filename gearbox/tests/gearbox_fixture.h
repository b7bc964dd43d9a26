// Tests that drive the Dralen plug-in through its exports: the test host answers from a gearbox
// data set and behaves as the host does around the gearbox; the desktop plays the user.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "host/gearbox_host.h"
#include "host/action_test.h"
#include "host/plugin.h"
#include "host/report_windows.h"

namespace gearbox_test {

using namespace host::gearbox;

class GearboxTest : public host::ActionTest {
 protected:
  // Makes the setup's data set the machine's and installs the host's gearbox behaviour.
  void Load(const GearboxSetup& setup) {
    machine = setup.machine;
    host.AddMachine(setup.Build());
    WatchGearboxMaps(host, machine, kDescriptor, NotifyPlugin(dralen));
  }
  host::DataSet& Set() { return host.Set(machine); }
  host::Item& Item(const std::string& name) { return *Set().Find(name); }

  // An export with that argument, then what the host does once it has returned.
  void Call(const char* exportName, const std::string& argument) {
    dralen.Call(exportName, machine, argument.c_str());
    host.RunDeferred();
  }
  void Run() { Call("RUNSETGEA", kDescriptor); }

  // The report window of the machine, as a person sees it.
  std::optional<host::ReportWindow> Report() const { return host::FindReportWindow(ReportCaption()); }
  // The rows a person sees: none while the window is hidden.
  std::vector<std::string> Rows() const { return host::VisibleRows(ReportCaption()); }
  std::string ReportCaption() const { return "Gearbox configuration errors ECU " + std::to_string(machine); }
  std::vector<std::string> BoxTexts() const { return desktop.BoxTexts(); }

  // The requests of that code (and name) sent for the machine.
  std::vector<host::Request> Sent(std::int32_t code, const std::string& name) const { return host.Requests(code, name); }

  host::Plugin dralen{host::PluginPath("Dralen")};
  std::int32_t machine = 8;
};

// The box of a failed run and of an action begun without a usable configuration (17014).
inline const char* const kMajorError =
    "VELTRANE MAJOR ERROR\nThis Veltrane cannot be used and cannot be saved:\nHomogeneity control of gearbox "
    "calibration aborted.\nContact Quiral";

// The report lines, by string id.
inline const char* Line(int id) {
  switch (id) {
    case 17503: return "Minimum time to accept a new gear position out of limits";
    case 17504: return "Minimum time to leave a gear to shift into neutral out of limits";
    case 18000: return "Gearbox configuration not known by the ECU, gearbox is to be configured";
    case 18001: return "No gear in the gearbox configuration, gearbox is to be configured";
    case 18002: return "Too many gears in the gearbox configuration, gearbox is to be configured";
    case 18003: return "Error in gear changing configuration values, gearbox is to be configured";
    case 18004: return "A gearbox with only one position is not operative, gearbox is to be configured";
    case 18005: return "Two positions cannot have the same name, gearbox is to be configured";
    case 18010: return "Gear shift signal switch configuration not known by the ECU, gearbox is to be configured";
    case 18012: return "No gear shift signal switch configuration, gearbox is to be configured";
    case 18013: return "More than one gear shift signal switch configuration, gearbox is to be configured";
    case 18014: return "Invalid gear shift signal switch configuration, gearbox is to be configured";
    case 18015: return "The gear shift signal switch is configured while not exiting, gearbox is to be configured";
    case 18016: return "Type of requested intervention on gear shifting not known, gearbox is to be configured";
    case 18017:
      return "Intervention on gear shifting not accepted with a gear position measured by speed, gearbox is to be "
             "configured";
    case 18018: return "No speed measurement is selected to calculate the gear positions, gearbox is to be configured";
    case 18020:
      return "The speed measurement requested to calculate the gear position is not active, input measurement and "
             "gearbox are to be configured";
    case 18021: return "Several speed measurements are requested to calculate the gear position, gearbox is to be configured";
    case 18022: return "Configuration of the paddle operation not known, gearbox is to be configured";
    case 18023: return "Error in paddle-shif configuration values, gearbox is to be configured";
    case 18030: return "Error in gear names, gearbox is to be configured";
    case 18031: return "Error in gear positions measurements, gearbox is to be configured";
    case 18032: return "The speed ratio at neutral gear must be 0, gearbox is to be configured";
    case 18033: return "The speed ratio can only be 0 at neutral gear, gearbox is to be configured";
    case 18034: return "In the gear positions there must be a neutral gear, gearbox is to be configured";
    case 18035: return "In the gear positions there can only be one neutral gear, gearbox is to be configured";
    case 18036: return "The gears names must be successive, gearbox is to be configured";
    case 18050: return "Scale input data configuration error on upshift intervention time map, map inputs are to be configured";
    case 18053: return "Scale input data configuration error on downshift intervention time map, map inputs are to be configured";
    case 18054:
      return "Scale input data configuration error on throttle position modification map, map inputs are to be configured";
    case 18055: return "Scale input data configuration error on injection  cutoff map, map inputs are to be configured";
    default: return "?";
  }
}

inline std::vector<std::string> Lines(const std::vector<int>& ids) {
  std::vector<std::string> lines;
  for (int id : ids) lines.emplace_back(Line(id));
  return lines;
}

}  // namespace gearbox_test
