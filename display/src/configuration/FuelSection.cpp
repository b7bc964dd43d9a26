// Fuel pressure, managed by an output or followed by a measurement, and the camshafts whose
// outputs manage them.
#include <array>

#include "configuration/ConfigurationList.h"
#include "configuration/Sections.h"
#include "display_strings.h"
#include "runtime/strings.h"

namespace {

constexpr const char* kPressureReference = "REFER_PMFUEL_0";
constexpr const char* kTemperatureReference = "REFER_TMFUEL_0";

// "Injection pressure reference 3.5 bar(s)", "Injection temperature reference 40 °C".
CString PressureText(const CString& value) {
  return LoadResStringW(strings::kPressureReference) + L" " + value + L" " + LoadResStringW(strings::kBars);
}
CString TemperatureText(const CString& value) {
  return LoadResStringW(strings::kTemperatureReference) + L" " + value + L" " + LoadResStringW(strings::kDegreesCelsius);
}

// The reference exists and its int value is not 0.
bool IsReferenceSet(ConfigurationList& list, const char* name) {
  std::int32_t value = 0;
  return list.Exists(name) && list.ReadInt(name, value) && value != 0;
}

// An output manages the fuel pressure: the references the host shows.
void AppendManagement(ConfigurationList& list) {
  CString pressure, temperature;
  if (list.Exists(kPressureReference) && list.ReadTrimmedValueText(kPressureReference, pressure))
    list.Row(strings::kFuelPressureManagement, PressureText(pressure));
  else
    list.Row(strings::kFuelPressureManagement);
  if (list.Exists(kTemperatureReference) && list.ReadTrimmedValueText(kTemperatureReference, temperature))
    list.Value(TemperatureText(temperature));
}

// A measured fuel pressure follows a reference that is set; a text the host does not give shows
// empty.
void AppendFollowing(ConfigurationList& list) {
  const bool measured = list.IsMeasured("PRS_HFUEL_0") || list.IsMeasured("PRS_LFUEL_0") ||
                        list.IsMeasured("PRS_HFUEL_1") || list.IsMeasured("PRS_LFUEL_1");
  if (!measured || !IsReferenceSet(list, kPressureReference)) return;
  CString pressure;
  list.ReadTrimmedValueText(kPressureReference, pressure);
  list.Row(strings::kFuelPressureFollowing, PressureText(pressure));
  if (!(list.IsMeasured("TEMP_FUEL_0") || list.IsMeasured("TEMP_FUEL_1")) ||
      !IsReferenceSet(list, kTemperatureReference))
    return;
  CString temperature;
  list.ReadTrimmedValueText(kTemperatureReference, temperature);
  list.Value(TemperatureText(temperature));
}

// Each camshaft managed by one of its outputs' codes.
struct Camshaft {
  std::uint32_t text;
  std::array<std::uint16_t, 3> codes;
};
constexpr std::array<Camshaft, 4> kCamshafts = {{{strings::kBank1IntakeManagement, {8194, 8205, 10243}},
                                                 {strings::kBank1IntakeManagement + 1, {8195, 8206, 10244}},
                                                 {strings::kBank1IntakeManagement + 2, {8196, 8207, 10245}},
                                                 {strings::kBank1IntakeManagement + 3, {8197, 8208, 10246}}}};

}  // namespace

void AppendFuelAndCamshafts(ConfigurationList& list) {
  const std::int32_t start = list.RowCount();
  if (list.HasAnyCode({8198, 8216, 10242, 16385, 16386})) AppendManagement(list);
  else AppendFollowing(list);
  for (const Camshaft& camshaft : kCamshafts)
    if (list.HasAnyCode({camshaft.codes[0], camshaft.codes[1], camshaft.codes[2]})) list.Row(camshaft.text);
  if (list.RowCount() > start) list.EmptyRow();
}
