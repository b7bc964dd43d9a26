// The gearbox plug-in's side of the test host: a data-set builder for a machine with a gearbox
// (descriptor, configuration map, inputs and commands maps, role inputs, live values,
// intervention maps, downshift speed map, enable list) and the host's behaviour around the
// plug-in: a write of the gearbox map calls VALSETGEA inside that write, a write of the downshift
// speed map is followed by MAPSETGEA once the export has returned (both watched through the test
// host's registry, so one notice per write however often they are watched), ticks advance the
// host time.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "host/configuration_watches.h"
#include "host/dataset.h"
#include "host/plugin.h"
#include "host/test_host.h"

namespace host::gearbox {

// The builder's item names.
inline const std::string kDescriptor = "GEA_DESC";
inline const std::string kGearboxMap = "GEA_CONFIG";
inline const std::string kInputsMap = "SEN_CONFIG";
inline const std::string kCommandsMap = "CMD_CONFIG";
inline const std::string kEnableList = "GEA_ENABLE";
inline const std::string kDownshiftSpeedMap = "MAP_DOWNSHIFT_SPEED";
inline const std::array<std::string, 7> kRoles = {"GEA_POSITION",  "GEA_SWITCH",      "GEA_PADDLE_A",
                                                  "GEA_PADDLE_B",  "GEA_ROLE5",       "GEA_UPSHIFT_REQ",
                                                  "GEA_COMPRESSOR"};
inline const std::array<std::string, 5> kSpeeds = {"SPD_VEHICLE", "SPD_LEFT_FRONT", "SPD_RIGHT_FRONT", "SPD_LEFT_REAR",
                                                   "SPD_RIGHT_REAR"};
// In descriptor order: upshift time, downshift time, ignition advance, ignition slope, throttle
// position, injection cutoff.
inline const std::array<std::string, 6> kScaleMaps = {"MAP_UPSHIFT_TIME",  "MAP_DOWNSHIFT_TIME", "MAP_IGN_ADVANCE",
                                                      "MAP_IGN_SLOPE",     "MAP_THROTTLE",       "MAP_INJ_CUTOFF"};
inline const std::string kValveTest = "GEA_VALVE_TEST";
inline const std::string kEngineSpeed = "ENG_SPEED";
// Live values: gear position level, vehicle speed, the four wheel speeds.
inline const std::array<std::string, 6> kLiveValues = {"LIVE_POSITION", "LIVE_VEHICLE",   "LIVE_LEFT_FRONT",
                                                       "LIVE_RIGHT_FRONT", "LIVE_LEFT_REAR", "LIVE_RIGHT_REAR"};
// Two scale-input candidates: one of the scale-input list (VALUSER_LSTSEL), one outside it.
inline const std::string kListedInput = "SCALE_RPM";
inline const std::string kUnlistedInput = "SCALE_OTHER";

// Role indices, as in the descriptor.
enum Role { kPosition, kSwitch, kPaddleA, kPaddleB, kRole5, kUpshiftRequest, kCompressor };

// Type codes of the inputs map.
constexpr std::uint16_t kPotentiometer = 300;    // a measured input of the first family
constexpr std::uint16_t kAnalogInput = 600;      // family 512..767: an analog lever switch
constexpr std::uint16_t kOnOffInput = 0xFFFE;    // an on-off switch
constexpr std::uint16_t kBySpeedRatio = 0xFFFC;
constexpr std::uint16_t kCalculated = 0xFFFD;
constexpr std::uint16_t kAbsent = 0xFFFF;

// A gearbox configuration map in the current layout: the fixed words and the gear records.
struct GearboxMap {
  GearboxMap();  // fixed words of the default map, no gear
  GearboxMap& Set(std::size_t word, std::uint16_t value);
  GearboxMap& Gear(std::uint16_t low, std::uint16_t high, std::uint16_t ratio, std::uint16_t name);
  std::vector<std::uint16_t> Words() const;  // word 0 included

  std::vector<std::uint16_t> fixed;  // words 0..64 (word 0 set by Words)
  std::vector<std::array<std::uint16_t, 4>> gears;
};

// A lever gearbox: potentiometer position, analog switch, reverse, neutral and three gears.
GearboxMap PotentiometerMap();
// Position from the vehicle speed: reverse, neutral, 1st and 2nd with their ratios.
GearboxMap SpeedRatioMap();
// Paddle shift: reverse, neutral, 1st, 2nd with ratios 5000, 0, 6000, 4000 and word 26 = 9000.
GearboxMap PaddleShiftMap();

struct GearboxSetup {
  std::int32_t machine = 8;
  std::int32_t accessLevel = 1;
  std::vector<std::uint16_t> map = PotentiometerMap().Words();
  // Type codes of the role inputs in the inputs map (none: no record names the input).
  std::array<std::optional<std::uint16_t>, 7> roleTypes{kPotentiometer, kAnalogInput};
  std::array<std::optional<std::uint16_t>, 5> speedTypes{kPotentiometer};
  std::pair<std::int32_t, std::int32_t> calculatedRange{0, 10000};  // of every calculated input's source
  std::vector<std::uint16_t> commands{4106, 4107};
  std::int32_t maxGears = 6;
  std::int32_t optionBits = 0xFC7F;
  std::int32_t paddleOptionMask = 31;
  std::optional<std::string> enableText;  // none: descriptor word 1 names no variable

  DataSet Build() const;
};

// The word of the descriptor built for that setup.
std::int32_t DescriptorWord(const DataSet& set, std::size_t word);

using host::Notify;
using host::NotifyPlugin;

// The watching plug-in of the gearbox maps.
inline const std::string kPlugin = "Dralen";

// Installs the host's behaviour for the gearbox run on that machine with that descriptor: the
// watches of the maps the descriptor names. Watching a descriptor again, or another descriptor
// that names the same maps, adds no notice.
void WatchGearboxMaps(TestHost& host, std::int32_t machine, const std::string& descriptor, Notify notify);

// One host tick during an action: the host time advances by step, then TIMSETGEA.
void Tick(TestHost& host, const Notify& notify, std::int32_t machine, const std::string& action, std::int32_t step);

}  // namespace host::gearbox
