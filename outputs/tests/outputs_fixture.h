// Tests that drive the Kestun plug-in through its exports: the test host answers from an
// outputs data set and behaves as the host does around the phase maps; the desktop plays the
// user.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "host/action_test.h"
#include "host/outputs_host.h"
#include "host/plugin.h"
#include "host/report_windows.h"

namespace outputs_test {

using namespace host::outputs;

class OutputsTest : public host::ActionTest {
 protected:
  // Makes the setup's data set the machine's and installs the host's outputs behaviour.
  void Load(const OutputsSetup& setup, host::TestHost::Timing timing = host::TestHost::Timing::Inside) {
    machine = setup.machine;
    host.AddMachine(setup.Build());
    WatchPhaseMaps(host, machine, kCommandTable, host::NotifyPlugin(kestun), timing);
  }
  host::DataSet& Set() { return host.Set(machine); }
  host::Item& Item(const std::string& name) { return *Set().Find(name); }

  // An export with that argument, then what the host does once it has returned.
  void Call(const char* exportName, const std::string& argument) {
    kestun.Call(exportName, machine, argument.c_str());
    host.RunDeferred();
  }
  void Run() { Call("RUNSETCMD", kCommandTable); }
  std::string Text(const char* exportName, std::int32_t a, std::int32_t raw, std::int32_t sign = 0) {
    return kestun.CallText(exportName, machine, a, raw, sign);
  }

  // The report window of the machine, as a person sees it.
  std::optional<host::ReportWindow> Report() const { return host::FindReportWindow(ReportCaption()); }
  // The rows a person sees: none while the window is hidden.
  std::vector<std::string> Rows() const { return host::VisibleRows(ReportCaption()); }
  std::string ReportCaption() const { return "Auxiliary outputs configuration errors ECU " + std::to_string(machine); }
  std::vector<std::string> BoxTexts() const { return desktop.BoxTexts(); }
  std::vector<host::Request> Sent(std::int32_t code, const std::string& name) const { return host.Requests(code, name); }
  // The marks the run set on a variable, in order.
  std::vector<std::int32_t> Marks(const std::string& variable) const {
    std::vector<std::int32_t> marks;
    for (const auto& r : host.Requests(SetDataError, variable)) marks.push_back(r.SentInt());
    return marks;
  }
  std::vector<std::int32_t> Refusals() const {
    std::vector<std::int32_t> sent;
    for (const auto& r : host.Requests(RefuseSave)) sent.push_back(r.SentInt());
    return sent;
  }

  host::Plugin kestun{host::PluginPath("Kestun")};
  std::int32_t machine = 8;
};

inline const char* const kMajorError =
    "VELTRANE MAJOR ERROR\nThis Veltrane cannot be used and cannot be saved:\nHomogeneity control of auxiliary "
    "commands configurations aborted.\nContact Quiral";

// The report lines, by string id.
inline const std::map<int, std::string>& LineTexts() {
  static const std::map<int, std::string> lines = {
      {18000, "VELTRANE MAJOR ERROR\nThis Veltrane cannot be used and cannot be saved:\nCommand configuration not "
              "known by the ECU"},
      {18001, "Unknown configuration table structure"},
      {18002, "Selected command configuration is not allowed"},
      {18003, "Map verticale scale input data not known by the ECU"},
      {18004, "Map horizontal scale input data not known by the ECU"},
      {18005, "Map horizontal scale input data of PID differential not known by the ECU"},
      {18006, "Map horizontal scale input data of PID integral not known by the ECU"},
      {18007, "Parametric value out off limits"},
      {18008, "Twin command configuration cannot work"},
      {18009, "This command must be inactive for a 8 injection outputs operation"},
      {18010, "Piloting mode unknown by the ECU"},
      {18011, "More than one piloting modes selected together"},
      {18012, "Piloting mode does not fit with selected command"},
      {18013, "Peak and Hold tuning parameters error"},
      {18030, "Unique configurations selected more than once"},
      {18031, "More than one bank 1 fuel pressure commands are selected"},
      {18032, "More than one bank 2 fuel pressure commands are selected"},
      {18033, "Bank 1 intake camshaft management without corresponding phase sensor"},
      {18034, "Bank 2 intake camshaft management without corresponding phase sensor"},
      {18035, "Bank 1 exhaust camshaft management without corresponding phase sensor"},
      {18036, "Bank 2 exhaust camshaft management without corresponding phase sensor"},
      {18037, "The bank 1 intake camshaft double management is not completed"},
      {18038, "The bank 2 intake camshaft double management is not completed"},
      {18039, "The bank 1 exhaust camshaft double management is not completed"},
      {18040, "The bank 2 exhaust camshaft double management is not completed"},
      {18041, "The managements of the two intake camshafts are incompatible"},
      {18042, "The managements of the two exhaust camshafts are incompatible"},
      {18043, "Two twin turbos must have the same configuration type with or without servo command"},
      {18044, "The bank 1 turbo is managed by two different servo commands"},
      {18045, "The bank 1 turbo is managed by both a standard command and a servo command"},
      {18046, "The bank 2 turbo is managed by two different servo commands"},
      {18047, "The bank 2 turbo is managed by both a standard command and a servo command"},
      {18048, "The sequential turbo is managed by two different servo commands"},
      {18049, "The sequential turbo is managed by both a standard command and a servo command"},
      {18050, "Fuel pressure command configured on bank 2 without being configured on bank 1"},
      {18051, "Intake camshaft command configured on bank 2 without being configured on bank 1"},
      {18052, "Exhaust camshaft command configured on bank 2 without being configured on bank 1"},
      {18053, "Turbo command configured on bank 2 without being configured on bank 1"},
      {18054, "Motorized throttle command configured on bank 2 without being configured on bank 1"},
      {18055, "The motorized throttle commands of the two banks must have the same configuration type synchronous "
              "or asynchronous"},
      {18056, "The fuel pressure commands of the two banks must have the same configuration type PWM or engine "
              "synchronous"},
      {18057, "The bank 1 fuel pressure is managed by both a PWM and an engine synchronous command"},
      {18058, "The bank 2 fuel pressure is managed by both a PWM and an engine synchronous command"},
      {18059, "Intake air stepper Phase A and Phase B are not both activated"},
      {18060, "Intake air stepper Phase A and Phase B must have the same type Push-Pull or On-Off"},
  };
  return lines;
}

// The rows of these lines, a line of several rows cut at its line breaks.
inline std::vector<std::string> Lines(const std::vector<int>& ids) {
  std::vector<std::string> rows;
  for (int id : ids) {
    const std::string& text = LineTexts().at(id);
    std::size_t start = 0;
    for (std::size_t end = text.find('\n'); ; end = text.find('\n', start)) {
      rows.push_back(text.substr(start, end == std::string::npos ? std::string::npos : end - start));
      if (end == std::string::npos) break;
      start = end + 1;
    }
  }
  return rows;
}

// The rows of a command's block: its name, its lines, an empty row.
inline std::vector<std::string> CommandBlock(const std::string& name, const std::vector<int>& ids) {
  std::vector<std::string> rows{name};
  for (const std::string& row : Lines(ids)) rows.push_back(row);
  rows.emplace_back();
  return rows;
}

// The rows of the general block: its lines and an empty row.
inline std::vector<std::string> GeneralBlock(const std::vector<int>& ids) {
  std::vector<std::string> rows = Lines(ids);
  rows.emplace_back();
  return rows;
}

}  // namespace outputs_test
