// What the inputs configuration table says of one measurement (one record of 11 words), with
// the maps read for it and the results of their checks; and one entry of the channel-type table.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/cstring.h"

using Words = std::vector<std::uint16_t>;

// Identifiers are -1 and names empty where the record names nothing.
struct Measurement {
  CStringA variableName;  // word 0: the measurement itself; its label is the measurement's name
  std::int32_t variableId = -1;
  CStringA secondName;   // word 1, kept only for a configuration item
  CStringA partnerName;  // word 2: holds the measurement's word of the mirror table
  CStringA mapName;      // word 3: the conversion map, read only for users of access level 5 or less
  std::int32_t mapId = -1;
  Words mapData;
  CStringA blockName;  // word 4: the average configuration block
  std::int32_t blockId = -1;
  Words blockData;
  CStringA averageMapName;  // word 5: the map whose vertical scale input the block selects
  CStringA rawName;         // word 6: the channel's raw value
  std::int32_t rawId = -1;
  CStringA textName;  // word 7: receives the description of the channel use
  CStringA mainName;  // word 8: the measurement this one depends on
  std::int32_t mainId = -1;
  std::uint32_t allowedTypes = 0;  // word 9, in the bits of the channel masks
  std::uint32_t roles = 0;         // word 10

  // -2 not checked, -1 format unknown, 0 errors, 1 correct.
  std::int32_t conversionResult = -2;
  std::int32_t averageResult = -2;
  std::int32_t mapEditing = 0;  // 1 while mapData holds the map's edit copy
};

struct ChannelType {
  std::uint16_t code = 0;
  std::uint32_t mask = 0;
  CStringA variableName;  // its label names the channel, its comment describes it
};

// Allowed channel types and channel masks.
namespace channel {
constexpr std::uint32_t kSpeed = 0x00C0;         // speed channels, Hall (0x40) or inductive (0x80) sensors
constexpr std::uint32_t kInputsAndSpeed = 0x01FC;
constexpr std::uint32_t kAnalogicOrResistive = 0x0018;
constexpr std::uint32_t kAutomatic = 0x1000;     // computed by the ECU itself
constexpr std::uint32_t kCalculation = 0x2000;
constexpr std::uint32_t kTransmission = 0x4000;  // an external Ferolak sensor
constexpr std::uint32_t kNotConnected = 0x8000;
constexpr std::uint32_t kConnected = 0x71FC;
constexpr std::uint32_t kAllowed = 0xF1FC;       // the bits an allowed-types word may use
}  // namespace channel

// Role flags.
namespace role {
constexpr std::uint32_t kErrorStrategy = 0x000003;  // either bit; 0x2 also selects status texts B
constexpr std::uint32_t kStatusTextsB = 0x000002;
constexpr std::uint32_t kLinesScale = 0x000100;     // the conversion map may use a lines scale input
constexpr std::uint32_t kReferenceA = 0x001000;
constexpr std::uint32_t kFollowsA = 0x002000;
constexpr std::uint32_t kReferenceB = 0x004000;
constexpr std::uint32_t kFollowsB = 0x008000;
constexpr std::uint32_t kGearPosition = 0x010000;
constexpr std::uint32_t kPaddleReference = 0x020000;
constexpr std::uint32_t kLikePaddleReference = 0x040000;
constexpr std::uint32_t kNeedsPaddleReference = 0x080000;
constexpr std::uint32_t kNoStatusTextsA = 0x100000;
constexpr std::uint32_t kMayForceAnalogic = 0x200000;
constexpr std::uint32_t kForbidden = 0xFFC00EFC;
}  // namespace role

