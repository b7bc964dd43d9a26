// The gearbox plug-in on a host whose replies the input chooses (host/fuzz_host.h): the run, a
// few change notices, save queries, closes, runs again and setting actions begun and cancelled
// (the desktop cancels each set-up dialog once it is open, so that it starts from the fuzzed map
// and descriptor) in the order the input gives, then the save query and the close. The data set
// is one of the builder's gearboxes or one of the examples, on an older machine (below 8) when
// its own number is one.
#include <cstdint>
#include <string>
#include <vector>

#include "host/fuzz_host.h"
#include "host/gearbox_host.h"

namespace {

using namespace host::gearbox;

constexpr int kMostCalls = 12;

std::vector<host::DataSet> BaseDataSets() {
  std::vector<host::DataSet> sets;
  for (const GearboxMap& map : {PotentiometerMap(), SpeedRatioMap(), PaddleShiftMap()}) {
    GearboxSetup setup;
    setup.map = map.Words();
    sets.push_back(setup.Build());
  }
  return host::fuzz::WithExamples(sets, VEK_EXAMPLES_DIR,
                                  {"gearbox_clean.json", "gearbox_errors.json", "gearbox_older_layout.json"});
}

const host::fuzz::Target& Gearbox() {
  static const host::fuzz::Target target("Dralen", BaseDataSets());
  return target;
}

// The exports the input may call after the run, with the argument the host gives each.
const std::vector<host::fuzz::Call> kCalls = {{"VALSETGEA", kGearboxMap},       {"SENSETGEA", kInputsMap},
                                              {"CMDSETGEA", kCommandsMap},      {"MAPSETGEA", kDownshiftSpeedMap},
                                              {"SAVSETGEA", kDescriptor},       {"CLSSETGEA", kDescriptor},
                                              {"RUNSETGEA", kDescriptor},       {"DEBSETGEA", "SETGEA_1"},
                                              {"RSTSETGEA", "SETGEA_1"}};

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  Gearbox();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  host::fuzz::Session session(data, size);
  host::Plugin& dralen = Gearbox().plugin;
  const std::int32_t machine = session.AddMachine(Gearbox().sets);
  WatchGearboxMaps(session.host, machine, kDescriptor, NotifyPlugin(dralen));
  session.FuzzReplies();

  session.Call(dralen, "RUNSETGEA", machine, kDescriptor);
  session.CallChosen(dralen, machine, kCalls, kMostCalls);
  session.Call(dralen, "SAVSETGEA", machine, kDescriptor);
  session.Call(dralen, "CLSSETGEA", machine, kDescriptor);
  return 0;
}
