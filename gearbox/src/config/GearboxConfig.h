// The gearbox configuration map: 16-bit words, word 0 the byte size, 65 fixed words (header,
// shift timing, options, paddle-shift values, ten scale-input pairs) then 4 words per gear.
// Also the five older layouts it is converted from, the default map and the downshift speed map.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

namespace cfg {
// Words of the current layout.
// Words 1..11 hold 10 (the scale-input pairs) and where each pair starts, counted from word 1:
// 44, 46, ..., 62. These values tell the layouts apart.
constexpr std::size_t kGapTime = 12;
constexpr std::size_t kDownshiftMinSpeed = 13;
constexpr std::size_t kUpshiftMinSpeed = 14;
constexpr std::size_t kUpshiftMinAccelerator = 15;
constexpr std::size_t kOptions = 16;
constexpr std::size_t kDownSwitchLevel = 17;
constexpr std::size_t kUpSwitchLevel = 18;
constexpr std::size_t kSpeedTolerance = 19;  // of the speed ratios, a fraction of 65536
constexpr std::size_t kNewPositionTime = 20;
constexpr std::size_t kLeaveGearTime = 21;
constexpr std::size_t kPaddleOptions = 22;
constexpr std::size_t kCompressorStart = 23;
constexpr std::size_t kCompressorStop = 24;
constexpr std::size_t kDownshiftMaxSpeed = 26;
constexpr std::size_t kDownshiftMaxAccelerator = 27;
constexpr std::size_t kFirstDownshiftTime = 28;  // 28..30, then upshift 31..34
constexpr std::size_t kUpValveDelay = 31;
constexpr std::size_t kUpValvePrecharge = 32;
constexpr std::size_t kAutoUpshiftSpeed = 35;
constexpr std::size_t kAutoUpshiftAccelerator = 36;
constexpr std::size_t kMidNeutralDown = 37;  // 37..40 downshifting, 41..44 upshifting
constexpr std::size_t kMidNeutralUp = 41;
constexpr std::size_t kFirstScalePair = 45;  // ten pairs (low, high) of words 45..64
constexpr std::size_t kFixedWords = 65;
constexpr std::size_t kGearWords = 4;
// The words of a gear record.
constexpr std::size_t kGearLow = 0, kGearHigh = 1, kGearRatio = 2, kGearName = 3;
// The index of a word of gear g's record.
constexpr std::size_t GearWord(std::size_t gear, std::size_t word) { return kFixedWords + kGearWords * gear + word; }

// Option bits of word 16.
constexpr std::uint16_t kOnOffSwitch = 0x0001;
constexpr std::uint16_t kAnalogSwitch = 0x0002;
constexpr std::uint16_t kSwitchTypes = 0x0003;
constexpr std::uint16_t kSpeedSources = 0x007C;  // vehicle, left/right front, left/right rear wheel
constexpr std::uint16_t kFirstSpeedSource = 0x0004;
constexpr std::uint16_t kMidNeutral = 0x0010;    // paddle option of word 22

constexpr std::uint16_t kMaxEngineSpeed = 60000;  // rpm

// Gear name codes.
constexpr std::uint16_t kReverse = 0x7FFF;
constexpr std::uint16_t kNeutral = 0x8000;
}  // namespace cfg

// One gear record.
struct Gear {
  std::uint16_t low, high, ratio, name;
};

// Read access to a map's words that never reaches past its end: a missing word reads as 0 and a
// map shorter than the fixed words has no gear.
class GearboxConfig {
 public:
  explicit GearboxConfig(const std::vector<std::uint16_t>& words) : words_(words) {}
  std::uint16_t Word(std::size_t index) const { return index < words_.size() ? words_[index] : 0; }
  // (word count - 65) / 4, or 0 for a map without gear records.
  std::int32_t GearCount() const;
  Gear GearAt(std::int32_t g) const;

 private:
  const std::vector<std::uint16_t>& words_;
};

enum class MapLayout { Current, A, B, C, D, E, Unknown };

// The layout of a map whose word 0 matches its size. Older layouts are recognised only when
// allowed (machines numbered below 8).
MapLayout RecogniseLayout(const std::vector<std::uint16_t>& words, bool olderAllowed);
// The map of an older layout converted to the current one.
std::vector<std::uint16_t> ConvertLayout(const std::vector<std::uint16_t>& words, MapLayout layout);
// The 69-word map with one neutral gear, written when a machine below 8 has no usable map.
std::vector<std::uint16_t> DefaultGearboxMap();
// The downshift speed map block: one column, a row per gear with its name code and value.
std::vector<std::uint16_t> DownshiftSpeedBlock(const std::vector<std::uint16_t>& rowNames,
                                               const std::vector<std::uint16_t>& values);
// word 26 x ratio / previous ratio, truncated, and at most 65535.
std::uint16_t DownshiftSpeed(std::uint16_t maxSpeed, std::uint16_t ratio, std::uint16_t previousRatio);
