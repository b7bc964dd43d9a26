// Tests that drive the Hoskel plug-in through its exports: the test host answers from a bank
// data set and behaves as the host does around the banks (its notices of the writes of watched
// items, its cancel after every end of the edit, the report of every transfer); the desktop
// plays the user.
#pragma once

#include <functional>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "host/banks_host.h"
#include "host/host_behaviour.h"
#include "host/host_test.h"
#include "host/plugin.h"
#include "platform/msgbox.h"
#include "platform/ui.h"

namespace banks_test {

using namespace host::banks;
using platform::Ui;
using Words = std::vector<std::uint16_t>;
using Timing = host::TestHost::Timing;

inline const std::string kTitle = "ECU 8\n";
inline const char* const kMajorError =
    "VELTRANE MAJOR ERROR\nThis Veltrane cannot be used and cannot be saved:\nHomogeneity control of variables type "
    "of maps limit overshoot configurations aborted.\nContact Quiral";
inline const char* const kBusy = "This function can not be executed\nAn other action is running on this machine";
inline const char* const kDataError = "Action canceled\nDll data error";
inline const char* const kInternalError = "Action canceled\nPandrix internal error";

class BanksTest : public host::HostTest {
 protected:
  // Makes the setup's data set the machine's and installs the host's behaviour: the notices of
  // the watched items come inside their writes or once the export has returned.
  void Load(const BanksSetup& setup = {}, Timing notices = Timing::Inside, host::HostTimings timings = {}) {
    if (behaviour) throw std::logic_error("Load runs once per test");
    machine = setup.machine;
    host.AddMachine(setup.Build());
    behaviour.emplace(host, hoskel, machine, timings);
    WatchBanks(host, machine, kBankTable, host::NotifyPlugin(hoskel), notices);
  }
  // The configuration runs; the log and the boxes start empty.
  void Start(const BanksSetup& setup = {}, Timing notices = Timing::Inside, host::HostTimings timings = {}) {
    Load(setup, notices, timings);
    Run();
    host.ClearLog();
    desktop.ClearBoxes();
  }

  host::DataSet& Set() { return host.Set(machine); }
  host::Item& Item(const std::string& name) { return *Set().Find(name); }
  std::int32_t Id(const std::string& name) { return Item(name).id; }
  // Adds a variable the configuration text may name.
  host::Item& Variable(const std::string& name) { return Set().Add(host::IntItem(name, 0)); }

  // An export with that argument, as the host calls it, then what the host does once it returned.
  void Call(const std::string& exportName, const std::string& argument) { behaviour->Call(exportName, argument); }
  void Run() { Call("RUNSETBNK", kBankTable); }
  void BeginEdit(const std::string& action) { behaviour->Begin("DEBECHBNK", action); }

  // A step of the user in the dialog open then, or of the host while it is open.
  void Step(std::function<void(Ui)> step) {
    desktop.AddStep([step](CWnd& dialog) { step(Ui(dialog)); });
  }
  void HostStep(std::function<void()> step) {
    desktop.AddStep([step](CWnd&) { step(); });
  }

  // The texts of message boxes of the machine: its title, a line break, the text.
  std::vector<std::string> Titled(const std::vector<std::string>& texts) const {
    std::vector<std::string> titled;
    for (const std::string& text : texts) titled.push_back("ECU " + std::to_string(machine) + "\n" + text);
    return titled;
  }
  std::vector<std::string> BoxTexts() const {
    std::vector<std::string> texts;
    for (const auto& box : desktop.Boxes()) texts.push_back(box.text);
    return texts;
  }
  std::vector<std::string> Ended() const {
    std::vector<std::string> names;
    for (const auto& r : host.Requests(EndAction)) names.push_back(r.name);
    return names;
  }
  // The requests of that code (and name) sent for the machine.
  std::vector<host::Request> Sent(std::int32_t code, const std::string& name) const { return host.Requests(code, name); }
  // The ints a request of that code sent to the item, in order.
  std::vector<std::int32_t> SentInts(std::int32_t code, const std::string& name) const {
    std::vector<std::int32_t> ints;
    for (const auto& r : host.Requests(code, name)) ints.push_back(r.SentInt());
    return ints;
  }

  host::Plugin hoskel{host::PluginPath("Hoskel")};
  std::optional<host::HostBehaviour> behaviour;
  std::int32_t machine = 8;
};

}  // namespace banks_test
