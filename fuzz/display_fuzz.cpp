// The display plug-in on a host whose replies the input chooses (host/fuzz_host.h): both actions
// begun and cancelled in the order the input gives, so that the configuration display fills its
// list from the fuzzed tables, records, labels and value texts and the tuning list from the
// fuzzed name list and attributes, and some of them again while a message box or a window of an
// earlier one is open. The data set is the example or one of the builder's; the desktop cancels
// each window once its steps are taken.
#include <cstdint>
#include <string>
#include <vector>

#include "host/display_host.h"
#include "host/fuzz_host.h"

namespace {

using namespace host::display;

constexpr int kMostCalls = 8;

// Every section's items: the engine, flywheel and sensor tables, the intake and fuel values, both
// limiters, the gearbox map, sensors of every name the sections look for, outputs of the codes
// they test, and tuning items.
DisplaySetup EverySection() {
  DisplaySetup setup;
  setup.items = {EngineTable(4, 1, 2, 0x4002),
                 FlywheelTable(0x3C3A, 300, 0x5403, {2, 3, 1, 4}),
                 SensorKindTable("TAB_CNFSRNREG", true, "Crankshaft"),
                 SensorKindTable("TAB_CNFSRNPHA", false, "Phase A"),
                 SensorKindTable("TAB_CNFSRNPHB", false, "Phase B"),
                 ValueItem("AVANCE_RPMH_0", 12, "12.5"),
                 ValueItem("AFL_INTAKE_0", 0),
                 ValueItem("TIMMAX_BANG", 1),
                 ValueItem("PERM_COUDECEL_0", 2),
                 WordTable("TAB_CNFLIMREG", 34, {{10, 5}, {11, 9000}, {12, 4000}}),
                 WordTable("TAB_CNFLIMDIS", 8, {{3, 1}, {4, 8000}}),
                 GearboxTable(4, 1, 0x8C02),
                 ValueItem("REFER_PMFUEL_0", 35, "3.5"),
                 ValueItem("REFER_TMFUEL_0", 40, "40")};
  setup.sensors = {{"TURBO_RPMMES_0"}, {"GEAR_POS_0", kBySpeedRatio}, {"PDLUP_SWITCH_0"}, {"PDLDN_SWITCH_0"},
                   {"PRS_COMPR_0"},    {"PRS_HFUEL_0"},                {"TEMP_FUEL_0"}};
  setup.outputs = {{"CMD_1", 8213, 0, "Turbo"},      {"CMD_2", 10248, 0, "Throttle"}, {"CMD_3", 10252, 0, "Negative"},
                   {"CMD_4", 0x3001, 4, "Revcounter"}, {"CMD_5", 8198, 0, "Fuel"},     {"CMD_6", 8194, 0, "Camshaft"}};
  setup.tuning = {{"V1", host::ItemKind::Variable, "V1", "first"}, {"M1", host::ItemKind::Map, "M1", "second"}};
  return setup;
}

std::vector<host::DataSet> BaseDataSets() {
  return host::fuzz::WithExamples({EverySection().Build(), DisplaySetup{}.Build()}, VEK_EXAMPLES_DIR, {"display.json"});
}

const host::fuzz::Target& Display() {
  static const host::fuzz::Target target("Wibrox", BaseDataSets());
  return target;
}

// The exports the input may call, with the action name each gets.
const std::vector<host::fuzz::Call> kCalls = {{"DEBSETETA", "SETETA_1"}, {"DEBSETETA", "SETETA_2"},
                                              {"RSTSETETA", "SETETA_1"}, {"DEBSETLST", "SETLST_1"},
                                              {"RSTSETLST", "SETLST_1"}, {"RSTSETETA", "SETETA_2"}};

// The calls of the host while one of the plug-in's message boxes is shown or one of its windows
// waits.
constexpr int kMostCallsWhileWaiting = 6;

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  Display();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  host::fuzz::Session session(data, size);
  host::Plugin& wibrox = Display().plugin;
  const std::int32_t machine = session.AddMachine(Display().sets);
  session.FuzzReplies();
  session.CallWhileWaiting(wibrox, machine, kCalls, kMostCallsWhileWaiting);

  session.Call(wibrox, "DEBSETETA", machine, "SETETA_1");
  session.CallChosen(wibrox, machine, kCalls, kMostCalls);
  session.Call(wibrox, "RSTSETETA", machine, "SETETA_1");
  session.Call(wibrox, "RSTSETLST", machine, "SETLST_1");
  return 0;
}
