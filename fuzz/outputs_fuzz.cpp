// The outputs plug-in on a host whose replies the input chooses (host/fuzz_host.h): the run, the
// phase-map notices, the notices of the command variables, the header items and the engine
// table, a mass edit, the connection and its loss, live texts, the edit actions with their
// transfer reports and cancels (a call byte of 0xE0 or more), save queries, closes and runs
// again in the order the input gives, then the save query and the close. An edit dialog is
// confirmed or cancelled as the input says. The data set is one of
// the builder's tables (one with a configuration text of every kind of item and the PID objects)
// or one of the examples, on an older machine (below 8) when its own number is one.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "host/fuzz_host.h"
#include "host/outputs_host.h"
#include "platform/msgbox.h"
#include "platform/ui.h"

namespace {

using namespace host::outputs;
using host::fuzz::Call;

constexpr int kMostCalls = 12;

// The synchronous-injection commands, a PWM output with its first map, a twin pair, and the
// pilots of both phase maps with their second maps.
OutputsSetup Pilots() {
  OutputsSetup setup;
  Command pwm("CMD_PWM", Record(0x2000, 0x8000, 250));
  pwm.map1 = true;
  setup.Add(pwm);
  std::size_t a = setup.Add(Command("CMD_THROTTLE", Record(0x2808, 0x8000, 250)));
  std::size_t b = setup.Add(Command("CMD_THROTTLE_N", Record(0x280C, 0x8000, 250)));
  setup.Pair(a, b);
  for (auto [name, code] : {std::pair{"CMD_MPC", 0x4001}, std::pair{"CMD_MPD", 0x4002}}) {
    Command pilot(name, Record(static_cast<std::uint16_t>(code), 0x4000, 4));
    pilot.map2 = true;
    setup.Add(pilot);
  }
  setup.engineTable = EngineTable(0x0600, 0, 0xE400, {1, 1, 1, 1});
  return setup;
}

// The pilots with a configuration text that names items of every kind under conditions on the
// commands, a sensor and the banks value, the PID objects and a live machine's data items.
OutputsSetup Objects() {
  OutputsSetup setup = Pilots();
  setup.pidObjects = true;
  setup.sensorHeader = SensorHeader({{0x00030011, 768}, {0x00030012, 300}});
  setup.configText =
      "CN0 = 0x4001|0x4002 CN4 = 0x00030011 CN5 = 0x10 FNC = F1 SUP = S1 DAT = D1 DLG = G1 5 DLG = NOWHERE 6 DLG = G2 7 "
      "CN6 = 0x2000 CNA = 0x00030012 CNB = 0x4 CNC = 0x2808 CNI = 1 CNJ = 3 DAT = D2 FNC = F2 "
      "CN0 = 0x2808 CNG = 0x00030011 CNH = 0x10 CNK = 0x00030012 CNL = 4 SUP = S2 DLG = G1 VALUSER_LSTSEL|0x10";
  setup.fncItems = {"F1", "F2"};
  setup.supItems = {"S1", "S2", kSyn1Supervision, kSyn2Supervision};
  setup.dlgItems = {"G1", "G2"};
  setup.dataItems = {{"D1"}, {"D2", 0, 1}};
  return setup;
}

std::vector<host::DataSet> BaseDataSets() {
  return host::fuzz::WithExamples(
      {OutputsSetup().Build(), Pilots().Build(), Objects().Build()}, VEK_EXAMPLES_DIR,
      {"outputs_clean.json", "outputs_errors.json", "outputs_unusable.json", "outputs_live.json"});
}

const host::fuzz::Target& Outputs() {
  static const host::fuzz::Target target("Kestun", BaseDataSets());
  return target;
}

// The exports the input may call after the run, with the argument the host gives each.
const std::array<Call, 19> kCalls = {{{"VALMPCCMD", kPhaseMapMpc},
                                      {"VALMPCCMD", Map2Of("CMD_MPC")},
                                      {"VALMPDCMD", kPhaseMapMpd},
                                      {"VALMPDCMD", Map2Of("CMD_MPD")},
                                      {"STAMPCCMD", Map2Of("CMD_MPC")},
                                      {"STAMPDCMD", Map2Of("CMD_MPD")},
                                      {"SAVSETCMD", kCommandTable},
                                      {"CLSSETCMD", kCommandTable},
                                      {"RUNSETCMD", kCommandTable},
                                      {"VALSETCMD", "CMD_PWM"},
                                      {"VALSETCMD", "CMD_MPC"},
                                      {"SENSETCMD", kSensorHeader},
                                      {"BNKSETCMD", kBanksHeader},
                                      {"ENGSETCMD", kEngineHeader},
                                      {"MOTSETCMD", kEngineTable},
                                      {"IMASETCMD", ""},
                                      {"EMASETCMD", ""},
                                      {"CONSETCMD", ""},
                                      {"", ""}}};  // a live text, or the loss of the connection

// The edit actions and the host objects they target.
const std::pair<const char*, std::string> kActionTargets[] = {
    {"SETCMD_SET", SettingsOf("CMD_PWM")},      {"SETCMD_MAP1", Map1Of("CMD_PWM")},
    {"SETCMD_MPC", kPhaseMapMpc},               {"SETCMD_PID", "MAP_ELMOT_INTC_0"},
    {"SETCMD_THR", SettingsOf("CMD_THROTTLE")}, {"NORCMD_MAP1", Map1Of("CMD_PWM")}};

// The edit actions' exports, chosen by a call byte of kFirstEditCall or more.
constexpr std::uint8_t kFirstEditCall = 0xE0;
const std::array<Call, 11> kEditCalls = {{{"DEBSETCMD", "SETCMD_SET"},
                                          {"DEBSETCMD", "SETCMD_MAP1"},
                                          {"DEBSETCMD", "SETCMD_MPC"},
                                          {"DEBSETCMD", "SETCMD_PID"},
                                          {"DEBSETCMD", "SETCMD_THR"},
                                          {"CTOSETCMD", "CTOCMD_CMD_PWM"},
                                          {"NORSETCMD", "NORCMD_MAP1"},
                                          {"FEMSETCMD", "CMD_PWM"},
                                          {"ERRSETCMD", "CMD_PWM"},
                                          {"FEMSETCMD", "CMD_THROTTLE_N"},
                                          {"RSTSETCMD", "SETCMD_SET"}}};

// An edit action's export; the dialog a begin opens is confirmed when the input says so, else
// cancelled.
void EditCall(host::fuzz::Session& session, host::Plugin& kestun, std::int32_t machine, std::uint8_t choice) {
  const Call& call = kEditCalls[choice % kEditCalls.size()];
  if (session.input.Byte() & 1)
    session.desktop.AddStep([](CWnd& dialog) { platform::Ui(dialog).Item(IDOK).Click(); });
  session.Call(kestun, call.exportName, machine, call.argument);
}

// The live texts, each with an identifier and a raw value of the input.
const char* const kLiveTexts[] = {"VALAUXCMD", "VARAUXCMD", "CAMRCMCMD", "CEMRCMCMD", "CA0RCOCMD", "CA1RCOCMD",
                                  "CE0RCOCMD", "CE1RCOCMD", "EL0RCOCMD", "EL1RCOCMD", "CA0PIDCMD", "CA1PIDCMD",
                                  "CE0PIDCMD", "CE1PIDCMD", "EL0PIDCMD", "EL1PIDCMD"};

void LiveTextOrDisconnection(host::fuzz::Session& session, host::Plugin& kestun, std::int32_t machine) {
  if (session.input.Byte() < 0x10) {
    kestun.CallInts("DECSETCMD", machine, 0);
    session.host.RunDeferred();
    return;
  }
  const char* exportName = kLiveTexts[session.input.Byte() % std::size(kLiveTexts)];
  std::int32_t id = session.input.Byte() < 0x80 ? 100 + session.input.Byte() : session.input.Int();
  std::int32_t raw = session.input.Int();
  std::int32_t sign = session.input.Byte() & 1;
  kestun.CallText(exportName, machine, id, raw, sign);
  session.host.RunDeferred();
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  Outputs();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  host::fuzz::Session session(data, size);
  host::Plugin& kestun = Outputs().plugin;
  const std::int32_t machine = session.AddMachine(Outputs().sets);
  for (const auto& [action, target] : kActionTargets) session.host.Set(machine).actionTargets[action] = target;
  WatchOutputs(session.host, machine, kCommandTable, host::NotifyPlugin(kestun));
  session.FuzzReplies();

  session.Call(kestun, "RUNSETCMD", machine, kCommandTable);
  for (int i = 0; i < kMostCalls && !session.input.Ended(); ++i) {
    const std::uint8_t choice = session.input.Byte();
    if (choice >= kFirstEditCall) {
      EditCall(session, kestun, machine, choice);
      continue;
    }
    const Call& call = kCalls[choice % kCalls.size()];
    if (*call.exportName) session.Call(kestun, call.exportName, machine, call.argument);
    else LiveTextOrDisconnection(session, kestun, machine);
  }
  session.Call(kestun, "SAVSETCMD", machine, kCommandTable);
  session.Call(kestun, "CLSSETCMD", machine, kCommandTable);
  return 0;
}
