// The inputs plug-in on a host whose replies the input chooses (host/fuzz_host.h): the run, then
// change and connection notices, live texts, the actions with a few steps of the user in their
// dialogs, save queries, closes and runs again in the order the input gives, then the save query
// and the close. The data set is one of the builder's
// configurations or one of the examples, on an older machine (below 8) when its own number is one.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "action_resource.h"
#include "host/fuzz_host.h"
#include "host/inputs_host.h"
#include "platform/msgbox.h"
#include "platform/ui.h"

namespace {

using namespace host::inputs;
using host::fuzz::Call;

constexpr int kMostCalls = 16;

std::vector<host::DataSet> BaseDataSets() {
  std::vector<host::DataSet> sets;
  InputsSetup texts = EveryChannelKind();
  texts.enableText = "CN0 = SEN_WATER CN1 = 4 CN8 = VAR_CALC CN9 = 1 FNC = F_ONE DAT = VAR_SCALE";
  texts.resolutionText = "CN0 = SEN_ENGINE CN1 = 0x80 CN2 = SEN_WATER CN3 = 4 DAT = VAR_SCALE";
  InputsSetup older = EveryChannelKind();
  older.machine = 3;
  for (const InputsSetup& setup : {EveryChannelKind(), texts, older}) sets.push_back(setup.Build());
  return host::fuzz::WithExamples(sets, VEK_EXAMPLES_DIR,
                                  {"inputs_clean.json", "inputs_errors.json", "inputs_unknown_format.json"});
}

const host::fuzz::Target& Inputs() {
  static const host::fuzz::Target target("Plovar", BaseDataSets());
  return target;
}

// The begins of the three actions; the map of each scale action follows the first "_" of its name.
const std::string kInvAction = "INV_SEN_ENGINE_MAP", kModAction = "MOD_SEN_CLUTCH_AVGMAP";

// The exports of the form (machine, name) the input may call after the run, with the argument
// the host gives each.
const std::vector<Call>& Calls() {
  static const std::vector<Call> calls = {
      {"TABSETSEN", kEcuTable},         {"VERSETSEN", kMirrorTable},     {"MAPSETSEN", "SEN_ENGINE_MAP"},
      {"MAPSETSEN", "SEN_CLUTCH_MAP"},  {"MAPEDISEN", "SEN_CLUTCH_MAP"}, {"MODSETSEN", "SEN_CLUTCH_AVG"},
      {"STASETSEN", "SEN_OIL"},         {"TITSETSEN", "VAR_CALC"},       {"REFSETSEN", "VAR_CALC"},
      {"BNKSETSEN", kOptionWord},       {"SAVSETSEN", kConfigTable},     {"CLSSETSEN", kConfigTable},
      {"RUNSETSEN", kConfigTable},      {"RSTSETSEN", "SETSEN_1"},       {"FEMSETSEN", kEcuTable},
      {"ERRSETSEN", kEcuTable},         {"RSTINVSEN", kInvAction},       {"FEMINVSEN", kEcuTable},
      {"ERRINVSEN", kEcuTable},         {"RSTMODSEN", kModAction},       {"FEMMODSEN", "SEN_CLUTCH_AVG"},
      {"ERRMODSEN", "SEN_CLUTCH_AVG"}};
  return calls;
}

// The begins of the three actions.
const std::array<Call, 3> kBegins = {{{"DEBSETSEN", "SETSEN_1"}, {"DEBINVSEN", kInvAction}, {"DEBMODSEN", kModAction}}};

// One step of the user in the dialog that waits, chosen by the input: a cell of a list and an
// entry of its editor, an entry of a combo box, a trackbar's position, an up-down arrow.
void UserStep(host::fuzz::Session& session, platform::Ui dialog) {
  host::fuzz::Input& in = session.input;
  constexpr int kCombos[] = {IDC_REPLACEMENT, IDC_ACTIVATION, IDC_VERTICAL_INPUT};
  constexpr int kTracks[] = {IDC_FIXED_TRACK, IDC_BLACKOUT_TRACK, IDC_SHORT_TRACK};
  constexpr int kSpins[] = {IDC_FIXED_SPIN, IDC_BLACKOUT_SPIN, IDC_SHORT_SPIN};
  switch (in.Byte() % 4) {
    case 0:
      dialog.Item(in.Byte() % 2 ? IDC_SPEED_LIST : IDC_MEASUREMENT_LIST).ClickCell(in.Byte() % 10, in.Byte() % 6);
      dialog.Item(IDC_CELL_EDITOR).Choose(in.Byte());
      return;
    case 1:
      dialog.Item(kCombos[in.Byte() % 3]).Choose(in.Byte());
      return;
    case 2:
      dialog.Item(kTracks[in.Byte() % 3]).Drag(in.Word());
      return;
    default:
      if (in.Byte() % 2) dialog.Item(kSpins[in.Byte() % 3]).PressUpArrow();
      else dialog.Item(kSpins[in.Byte() % 3]).PressDownArrow();
  }
}

// An action's begin with up to three steps of the user, then OK or Cancel.
void BeginAction(host::fuzz::Session& session, host::Plugin& plugin, std::int32_t machine) {
  const Call& begin = kBegins[session.input.Byte() % kBegins.size()];
  for (int k = session.input.Byte() % 4; k > 0; --k)
    session.desktop.AddStep([&session](CWnd& dialog) { UserStep(session, platform::Ui(dialog)); });
  session.desktop.AddStep([&session](CWnd& dialog) {
    platform::Ui(dialog).Item(session.input.Byte() % 2 ? IDOK : IDCANCEL).Click();
  });
  session.Call(plugin, begin.exportName, machine, begin.argument);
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
  Inputs();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  host::fuzz::Session session(data, size);
  host::Plugin& plovar = Inputs().plugin;
  const std::int32_t machine = session.AddMachine(Inputs().sets);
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
    } else if (choice < 0x60) {
      BeginAction(session, plovar, machine);
    } else {
      const Call& call = Calls()[choice % Calls().size()];
      session.Call(plovar, call.exportName, machine, call.argument);
    }
  }
  session.Call(plovar, "SAVSETSEN", machine, kConfigTable);
  session.Call(plovar, "CLSSETSEN", machine, kConfigTable);
  return 0;
}
