// The cylinder banks plug-in on a host whose replies the input chooses (host/fuzz_host.h): the
// run, then the notices of its tables, option word and paired maps, the limit-overshoot edit
// (its dialog cancelled by the desktop) with the host's cancel and the transfer's reports,
// closes and runs again in the order the input gives, some of them while a message box or the
// edit dialog of an earlier one is open, then the close. The data set is the builder's banks with
// a configuration text of every rule, or one of the examples.
#include <cstdint>
#include <string>
#include <vector>

#include "host/banks_host.h"
#include "host/fuzz_host.h"

namespace {

using namespace host::banks;

constexpr int kMostCalls = 16;
// The calls of the host while one of the plug-in's message boxes is shown or its dialog waits.
constexpr int kMostCallsWhileWaiting = 6;

// Rules of 3, 4, 5 and 7 names, with a value list of every kind of item.
const char* const kRules =
    "CN0 = PRS_BANK_0 DAT = MAP_TURBO_LOVR_2 DAT = PRS_INTAKE_0 DAT = ECART_PRSTUR_2\n"
    "CN0 = PRS_BANK_0 CN1 = 0x10|PRS_BANK_0 CN2 = 3 DAT = MAP_TUREG_LOVR_0 DAT = TURBO_RPMMES_0 "
    "DAT = ECART_REGTUR_0 DAT = ENGINE_RPMMES_0\n"
    "CN0 = PRS_BANK_0 DAT = MAP_TUREG_LOVR_2 DAT = TURBO_RPMMES_2 DAT = ECART_REGTUR_2 DAT = ENGINE_RPMMES_0 "
    "DAT = PRS_BANK_0\n"
    "CN0 = PRS_BANK_0 CN3 = 0x0001 DAT = MAP_TURBO_LOVR_0 DAT = PRS_INTAKE_0 DAT = ECART_PRSTUR_0 "
    "DAT = PRS_BANK_0 DAT = ECART_PRSTUR_0 DAT = ENGINE_RPMMES_0 DAT = ENGINE_RPMMES_0";

std::vector<host::DataSet> BaseDataSets() {
  BanksSetup rules;
  rules.text = kRules;
  rules.engineMask = 0x0003;
  BanksSetup older = rules;
  older.machine = 3;
  return host::fuzz::WithExamples({rules.Build(), older.Build(), BanksSetup{}.Build()}, VEK_EXAMPLES_DIR,
                                  {"banks.json", "banks_unusable.json"});
}

const host::fuzz::Target& Banks() {
  static const host::fuzz::Target target(kPlugin, BaseDataSets());
  return target;
}

// The exports the input may call after the run, with the argument the host gives each.
const std::vector<host::fuzz::Call> kCalls = {
    {"SENSETBNK", kSensorTable},          {"CMDSETBNK", kCommandTable},         {"ENGSETBNK", kEngineTable},
    {"FLOSETBNK", kOptionWord},           {"VALDATBNK", "MAP_ADVANCE_0"},       {"VALDATBNK", "MAP_ADVANCE_2"},
    {"TITDATBNK", "MAP_INJECTION_2"},     {"HLPDATBNK", "MAP_INJECTION_0"},     {"STADATBNK", "MAP_ADVANCE_0"},
    {"DEBECHBNK", "XMAP_TURBO_LOVR_0"},   {"DEBECHBNK", "XMAP_TUREG_LOVR_2"},   {"RSTECHBNK", "XMAP_TURBO_LOVR_0"},
    {"FEMSETBNK", kOptionWord},           {"ERRSETBNK", kOptionWord},           {"CLSSETBNK", kBankTable},
    {"RUNSETBNK", kBankTable}};

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  Banks();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  host::fuzz::Session session(data, size);
  host::Plugin& hoskel = Banks().plugin;
  const std::int32_t machine = session.AddMachine(Banks().sets);
  WatchBankItems(session.host, machine, kBankTable, host::NotifyPlugin(hoskel));
  session.FuzzReplies();
  session.CallWhileWaiting(hoskel, machine, kCalls, kMostCallsWhileWaiting);

  session.Call(hoskel, "RUNSETBNK", machine, kBankTable);
  session.CallChosen(hoskel, machine, kCalls, kMostCalls);
  session.Call(hoskel, "CLSSETBNK", machine, kBankTable);
  return 0;
}
