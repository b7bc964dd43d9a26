// Tests that drive the Wibrox plug-in through its exports: the test host answers from a display
// data set and calls the cancel export after every action, as the host does; the desktop plays
// the user in the two windows. No test may see the display write or send anything.
#pragma once

#include <functional>
#include <optional>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "display_resource.h"
#include "host/display_host.h"
#include "host/host_behaviour.h"
#include "host/action_test.h"
#include "host/plugin.h"
#include "platform/afx.h"
#include "platform/msgbox.h"
#include "platform/ui.h"

namespace display_test {

using namespace host::display;

namespace {
// A table's case prints as its name.
template <class Case>
  requires requires(const Case& c) { std::string(c.name); }
void PrintTo(const Case& c, std::ostream* out) {
  *out << c.name;
}
}  // namespace
using platform::Ui;

// A row of a list as a person sees it: its cell texts.
using Row = std::vector<std::wstring>;
using Rows = std::vector<Row>;

inline Rows RowsOf(Ui list) {
  Rows rows;
  for (const auto& cells : list.Rows()) {
    Row row;
    for (const CString& cell : cells) row.emplace_back(cell.GetString());
    rows.push_back(row);
  }
  return rows;
}

// The row that separates sections.
inline const Row kEmpty = {L"", L""};

// The two rows every display shows: the load calculation without intake sensor, then the empty row.
inline Rows LoadRows(const std::wstring& load = L"Throttle angle / RPM") {
  return {{L"Load calculation", load}, {L"", L""}};
}
inline Rows Join(Rows first, const Rows& second) {
  first.insert(first.end(), second.begin(), second.end());
  return first;
}

class DisplayTest : public host::ActionTest {
 protected:
  void TearDown() override {
    for (const host::Request& request : host.Log())
      EXPECT_NE(host::KindOfRequest(request.code), RequestKind::Write)
          << "the display sent " << host::HostActionName(request.code) << " \"" << request.name << "\"";
    host::HostTest::TearDown();
  }

  // Makes the setup's data set the machine's and installs the host's behaviour around actions.
  void Load(const DisplaySetup& setup, host::HostTimings timings = {}) {
    machine = setup.machine;
    host.AddMachine(setup.Build());
    behaviour.emplace(host, wibrox, machine, timings);
  }
  host::DataSet& Set() { return host.Set(machine); }
  host::Item& Item(const std::string& name) { return *Set().Find(name); }

  void Begin(const std::string& beginExport, const std::string& action) { behaviour->Begin(beginExport, action); }
  void BeginDisplay(const std::string& action = "SETETA_1") { Begin("DEBSETETA", action); }
  void BeginList(const std::string& action = "SETLST_1") { Begin("DEBSETLST", action); }
  void Call(const std::string& exportName, const std::string& argument) { behaviour->Call(exportName, argument); }

  // The user reads the window's list, then presses OK.
  void ReadAndClose(int list, Rows& rows) {
    Step([list, &rows](Ui dialog) {
      rows = RowsOf(dialog.Item(list));
      dialog.Item(IDOK).Click();
    });
  }

  // The rows of the machine configuration display, or of the tuning configuration list, on that
  // data set.
  Rows DisplayedRows(const DisplaySetup& setup) { return ShownRows(setup, "DEBSETETA", IDC_CONFIGURATION_LIST); }
  Rows ListedRows(const DisplaySetup& setup) { return ShownRows(setup, "DEBSETLST", IDC_TUNING_LIST); }

  std::vector<std::string> BoxTexts() const {
    std::vector<std::string> texts;
    for (const auto& box : desktop.Boxes()) texts.push_back(box.text);
    return texts;
  }
  std::size_t Asked(std::int32_t code, const std::string& name) const { return host.Requests(code, name).size(); }

  host::Plugin wibrox{host::PluginPath("Wibrox")};
  std::int32_t machine = 8;
  std::optional<host::HostBehaviour> behaviour;

 private:
  Rows ShownRows(const DisplaySetup& setup, const std::string& beginExport, int list) {
    Load(setup);
    Rows rows;
    ReadAndClose(list, rows);
    Begin(beginExport, "ACTION_1");
    return rows;
  }
};

// Message texts after the machine title "ECU 8".
inline const std::string kTitle = "ECU 8\n";
inline const std::string kBusy = kTitle + "This function can not be executed\nAn other action is running on this machine";
inline const std::string kInternalError = kTitle + "Action canceled\nPandrix internal error";

}  // namespace display_test
