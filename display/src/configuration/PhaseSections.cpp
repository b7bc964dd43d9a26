// The flywheel and the engine phases, then their crankshaft and camshaft sensors, from the
// flywheel table TAB_CNFVLM.
#include <array>

#include "configuration/ConfigurationList.h"
#include "configuration/Sections.h"
#include "display_strings.h"
#include "runtime/strings.h"

namespace {

constexpr const char* kFlywheelTable = "TAB_CNFVLM";
constexpr std::size_t kFlywheelWords = 17;
constexpr std::size_t kFlywheel = 1, kSynchronisationRpm = 3, kPhase = 11, kEngineTeeth = 13;
constexpr int kAuxiliaryPhases = 3;
constexpr const char* kAdvance = "AVANCE_RPMH_0";

// Phase kinds (the phase word's low 7 bits); 1 to 5 are marks on the camshaft teeth.
constexpr std::uint16_t kPhaseNone = 0, kPhaseDynamical = 6, kPhasePressure = 7, kLastMark = 5;

// The crankshaft sensor, then the sensors of the engine phase and the three auxiliary phases.
constexpr const char* kCrankshaftSensor = "TAB_CNFSRNREG";
constexpr std::array<const char*, 4> kPhaseSensors = {"TAB_CNFSRNPHA", "TAB_CNFSRNPHB", "TAB_CNFSRNPHC",
                                                       "TAB_CNFSRNPHD"};
constexpr std::size_t kSensorWords = 2;

// By the 2-bit field of the phase word.
constexpr std::array<std::uint32_t, 4> kCamshafts = {strings::kBank1IntakeCamshaft, strings::kBank1ExhaustCamshaft,
                                                     strings::kBank2IntakeCamshaft, strings::kBank2ExhaustCamshaft};

std::uint16_t PhaseKind(std::uint16_t phase) { return phase & 0x7F; }
std::uint16_t Teeth(const std::vector<std::uint16_t>& table, int phase) {
  return table[kEngineTeeth + static_cast<std::size_t>(phase)] & 0xFF;
}
// The camshaft of the engine phase (bits 8..9) or of auxiliary phase k (bits 8+2k..9+2k).
CString Camshaft(std::uint16_t phase, int k) { return LoadResStringW(kCamshafts[(phase >> (8 + 2 * k)) & 3]); }

// "4 camshaft teeth", "1 camshaft tooth".
CString TeethText(std::uint16_t teeth) {
  return Number(teeth) + L" " + LoadResStringW(teeth > 1 ? strings::kCamshaftTeeth : strings::kCamshaftTooth);
}

// The flywheel word: A teeth (bits 8..14), B of them present (bits 0..5), in n groups (bits 6..7,
// plus 1), D = (B - A) / n teeth per group truncated; bit 15 marks a Renault RS flywheel.
CString FlywheelText(std::uint16_t flywheel) {
  const int a = (flywheel >> 8) & 0x7F, b = flywheel & 0x3F, n = ((flywheel >> 6) & 3) + 1;
  const int d = (b - a) / n;
  CString text = Number(static_cast<std::uint32_t>(a));
  if (d < 0 && (flywheel & 0x8000)) return text + L" " + LoadResStringW(strings::kTeethRenaultRs);
  if (d == 0) return text + L" " + LoadResStringW(strings::kTeethAllTheSame);
  const CString group = (d < 0 ? L"-" : L"+") + Number(static_cast<std::uint32_t>(d < 0 ? -d : d));
  for (int k = 0; k < n; ++k) text += group;
  return text + L" " + LoadResStringW(strings::kTeeth);
}

// The engine phase row; true when it describes a camshaft mark, which the auxiliary phases follow.
bool AppendEnginePhase(ConfigurationList& list, const std::vector<std::uint16_t>& table) {
  const std::uint16_t phase = table[kPhase], kind = PhaseKind(phase), teeth = Teeth(table, 0);
  if (kind == kPhaseNone || teeth == 0) {
    list.Row(strings::kPhaseNotUsed);
    return false;
  }
  if (kind == kPhaseDynamical || kind == kPhasePressure) {
    list.Row(kind == kPhaseDynamical ? strings::kDynamicalSearch : strings::kPhasePressure);
    return false;
  }
  const CString label = LoadResStringW(strings::kEnginePhasedOn) + L" " + Camshaft(phase, 0);
  if (kind > kLastMark) list.Row(label, LoadResStringW(strings::kUnknownType));
  else list.Row(label, LoadResStringW(strings::kFirstMark + kind - 1) + L", " + TeethText(teeth));
  return true;
}

void AppendAuxiliaryPhases(ConfigurationList& list, const std::vector<std::uint16_t>& table) {
  const std::uint16_t phase = table[kPhase];
  for (int k = 1; k <= kAuxiliaryPhases; ++k) {
    const std::uint16_t teeth = Teeth(table, k);
    if (teeth == 0) continue;
    list.Row(LoadResStringW(strings::kAuxiliaryPhaseOn + static_cast<std::uint32_t>(k) - 1) + L" " + Camshaft(phase, k),
             TeethText(teeth));
  }
}

bool ReadFlywheel(ConfigurationList& list, std::vector<std::uint16_t>& table) {
  return list.Exists(kFlywheelTable) && list.ReadTable(kFlywheelTable, kFlywheelWords, table);
}

// A sensor's row: the table's own label, inductive or Hall effect.
void AppendSensor(ConfigurationList& list, const char* name) {
  std::vector<std::uint16_t> table;
  if (!list.Exists(name) || !list.IsClassOne(name) || !list.ReadTable(name, kSensorWords, table)) return;
  list.Row(list.Label(name), LoadResStringW((table[1] & 1) ? strings::kInductive : strings::kHallEffect));
}

}  // namespace

void AppendFlywheelAndPhases(ConfigurationList& list) {
  std::vector<std::uint16_t> table;
  if (!ReadFlywheel(list, table)) return;
  list.Row(strings::kFlywheelType, FlywheelText(table[kFlywheel]));
  if (AppendEnginePhase(list, table)) AppendAuxiliaryPhases(list, table);
  CString advance;
  if (list.Exists(kAdvance) && list.ReadTrimmedValueText(kAdvance, advance))
    list.Row(strings::kTdcAdvance, advance + L" °");
  list.Row(strings::kSynchronisationRpm, Number(table[kSynchronisationRpm]));
  list.EmptyRow();
}

// The engine phase's sensor follows the phase kind alone: a phase whose camshaft has no tooth
// still shows it.
void AppendPhaseSensors(ConfigurationList& list) {
  const std::int32_t start = list.RowCount();
  AppendSensor(list, kCrankshaftSensor);
  std::vector<std::uint16_t> table;
  if (ReadFlywheel(list, table)) {
    const std::uint16_t kind = PhaseKind(table[kPhase]);
    if (kind != kPhaseNone && kind != kPhaseDynamical && kind != kPhasePressure) AppendSensor(list, kPhaseSensors[0]);
    for (int k = 1; k <= kAuxiliaryPhases; ++k)
      if (Teeth(table, k) != 0) AppendSensor(list, kPhaseSensors[static_cast<std::size_t>(k)]);
  }
  if (list.RowCount() > start) list.EmptyRow();
}
