// The inputs plug-in on a host whose replies the input chooses (host/fuzz_host.h): the run, then
// change and connection notices, live texts, save queries, closes and runs again in the order
// the input gives, then the save query and the close. The data set is one of the builder's
// configurations or one of the examples, on an older machine (below 8) when its own number is one.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "host/fuzz_host.h"
#include "host/inputs_host.h"

namespace {

using namespace host::inputs;

constexpr int kMostCalls = 16;

std::vector<host::DataSet> BaseDataSets() {
  std::vector<host::DataSet> sets;
  InputsSetup texts = EveryChannelKind();
  texts.enableText = "CN0 = SEN_WATER CN1 = 4 CN8 = VAR_CALC CN9 = 1 FNC = F_ONE DAT = VAR_SCALE";
  texts.resolutionText = "CN0 = SEN_ENGINE CN1 = 0x80 CN2 = SEN_WATER CN3 = 4 DAT = VAR_SCALE";
  InputsSetup older = EveryChannelKind();
  older.machine = 3;
  for (const InputsSetup& setup : {EveryChannelKind(), texts, older}) sets.push_back(setup.Build());
  for (const char* example : {"inputs_clean.json", "inputs_errors.json", "inputs_unknown_format.json"})
    sets.push_back(host::LoadDataSet(std::string(VEK_EXAMPLES_DIR) + "/" + example));
  return sets;
}

const std::vector<host::DataSet>& Bases() {
  static const std::vector<host::DataSet> sets = BaseDataSets();
  return sets;
}

struct Call {
  const char* exportName;
  std::string argument;
};

// The exports of the form (machine, name) the input may call after the run, with the argument
// the host gives each.
const std::vector<Call>& Calls() {
  static const std::vector<Call> calls = {
      {"TABSETSEN", kEcuTable},         {"VERSETSEN", kMirrorTable},     {"MAPSETSEN", "SEN_ENGINE_MAP"},
      {"MAPSETSEN", "SEN_CLUTCH_MAP"},  {"MAPEDISEN", "SEN_CLUTCH_MAP"}, {"MODSETSEN", "SEN_CLUTCH_AVG"},
      {"STASETSEN", "SEN_OIL"},         {"TITSETSEN", "VAR_CALC"},       {"REFSETSEN", "VAR_CALC"},
      {"BNKSETSEN", kOptionWord},       {"SAVSETSEN", kConfigTable},     {"CLSSETSEN", kConfigTable},
      {"RUNSETSEN", kConfigTable}};
  return calls;
}

const std::array<const char*, 8> kTextExports = {"VALADCSEN", "VALAUXSEN", "VALSPESEN", "MAPAUXSEN",
                                                 "MAPSPESEN", "VALMPCUNS", "VALMPCSIG", "VALMPCREF"};
const std::array<const char*, 3> kIntExports = {"CONSETSEN", "DECSETSEN", "TIMSETSEN"};

// A live text of a key the input chooses among the data set's identifiers, or any number.
void LiveText(host::fuzz::Session& session, host::Plugin& plugin, std::int32_t machine) {
  const char* exportName = kTextExports[session.input.Byte() % kTextExports.size()];
  const auto& items = session.host.Set(machine).items;
  std::uint8_t pick = session.input.Byte();
  std::int32_t key = pick < items.size() ? items[pick].id : session.input.Int();
  std::int32_t raw = session.input.Int();
  plugin.CallText(exportName, machine, key, raw, session.input.Byte() % 2);
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  host::fuzz::LoadedPlugin("Plovar");
  Bases();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  host::fuzz::Session session(data, size);
  host::Plugin& plovar = host::fuzz::LoadedPlugin("Plovar");
  host::DataSet set = Bases()[session.input.Byte() % Bases().size()];
  set.machine.number = host::fuzz::NextMachine(set.machine.number < 8);
  const std::int32_t machine = set.machine.number;
  session.host.AddMachine(set);
  WatchInputsConfiguration(session.host, machine, kConfigTable, NotifyPlugin(plovar));
  session.FuzzReplies();

  session.Call(plovar, "RUNSETSEN", machine, kConfigTable);
  for (int i = 0; i < kMostCalls && !session.input.Ended(); ++i) {
    std::uint8_t choice = session.input.Byte();
    if (choice < 0x40) {
      LiveText(session, plovar, machine);
    } else if (choice < 0x50) {
      plovar.CallInts(kIntExports[choice % kIntExports.size()], machine, 0);
      session.host.RunDeferred();
    } else {
      const Call& call = Calls()[choice % Calls().size()];
      session.Call(plovar, call.exportName, machine, call.argument);
    }
  }
  session.Call(plovar, "SAVSETSEN", machine, kConfigTable);
  session.Call(plovar, "CLSSETSEN", machine, kConfigTable);
  return 0;
}
