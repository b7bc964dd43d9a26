/*
 * Recognises which word layout a gearbox map has and rewrites the older ones into the current one;
 * it also builds the default map and the downshift speed block. RecogniseLayout must come first,
 * because ConvertLayout takes its offsets from that answer and does not check the map again. A
 * conversion starts from a zero-filled map, then writes the header, the fixed words and the gear
 * records. Nothing here reaches the host: GearboxCheck decides when to convert and writes the
 * result.
 */
#include "config/GearboxConfig.h"

#include <algorithm>

namespace {

using Words = std::vector<std::uint16_t>;

constexpr std::uint16_t kNoInputLow = 0, kNoInputHigh = 0xFFFF;  // a scale-input pair naming no input

// Header of every layout: the pair count in word 1, then the pair positions from word 2 on.
struct Header {
  std::uint16_t pairs;
  // One less than the index of the first scale-input pair: position 44 belongs to the pair at word
  // 45.
  std::uint16_t firstPosition;
  std::size_t positions;  // words 2..(1 + positions)
};

struct OlderLayout {
  MapLayout layout;
  Header header;
  std::size_t fixedWords;
  std::size_t gearWords;  // 4, or 3 for the layouts without a speed ratio
};

constexpr Header kCurrentHeader{10, 44, 10};

// In the order they are tried.
constexpr OlderLayout kOlderLayouts[] = {
    {MapLayout::A, {10, 43, 10}, 64, 4},
    {MapLayout::B, {10, 21, 10}, 42, 4},
    {MapLayout::C, {8, 19, 8}, 36, 4},
    {MapLayout::D, {8, 16, 8}, 33, 3},
    {MapLayout::E, {9, 16, 9}, 35, 3},
};

bool HeaderMatches(const Words& w, const Header& h) {
  if (w.size() < 2 + h.positions) return false;
  for (std::size_t k = 0; k < h.positions; ++k)
    if (w[2 + k] != h.firstPosition + 2 * k) return false;
  return w[1] == h.pairs;
}

bool CountMatches(std::size_t count, const OlderLayout& l) {
  // The 3-word layouts need one gear at least.
  if (l.gearWords == 3) return count > l.fixedWords && (count - l.fixedWords) % 3 == 0;
  return count >= l.fixedWords && (count - l.fixedWords) % 4 == 0;
}

// Takes only layouts listed in the table. For Current or Unknown the search would return the end,
// which must not be dereferenced; CheckFormat sorts both out beforehand.
const OlderLayout& Older(MapLayout layout) {
  return *std::find_if(std::begin(kOlderLayouts), std::end(kOlderLayouts),
                       [layout](const OlderLayout& l) { return l.layout == layout; });
}

void Copy(Words& out, std::size_t to, const Words& old, std::size_t from, std::size_t n) {
  std::copy_n(old.begin() + static_cast<std::ptrdiff_t>(from), n, out.begin() + static_cast<std::ptrdiff_t>(to));
}

void NoScaleInputs(Words& out, std::size_t firstPair, std::size_t pairs) {
  for (std::size_t k = 0; k < pairs; ++k) {
    out[firstPair + 2 * k] = kNoInputLow;
    out[firstPair + 2 * k + 1] = kNoInputHigh;
  }
}

// Words 22..44 of the layouts that had neither compressor, paddle-shift nor automatic upshift values.
void DefaultShiftValues(Words& out) {
  out[cfg::kCompressorStop] = 65535;
  out[cfg::kAutoUpshiftSpeed] = 60000;
  out[cfg::kAutoUpshiftAccelerator] = 1000;
}

void CurrentHeader(Words& out) {
  // Word 0 is the size in bytes, which CheckFormat compares with the word count: two gears make 73
  // words, so 146.
  out[0] = static_cast<std::uint16_t>(out.size() * 2);
  out[1] = kCurrentHeader.pairs;
  for (std::size_t k = 0; k < kCurrentHeader.positions; ++k)
    out[2 + k] = static_cast<std::uint16_t>(kCurrentHeader.firstPosition + 2 * k);
}

void ConvertFixedWords(Words& out, const Words& old, MapLayout layout) {
  switch (layout) {
    case MapLayout::A:  // only a zero inserted at word 28
      Copy(out, 12, old, 12, 16);
      Copy(out, 29, old, 28, 36);
      // Returns instead of breaking, since this layout brings its own shift values and the
      // defaults below would overwrite them.
      return;
    case MapLayout::B:
      Copy(out, 12, old, 12, 10);
      Copy(out, 45, old, 22, 20);
      break;
    case MapLayout::C:
      Copy(out, 12, old, 10, 10);
      Copy(out, 45, old, 20, 16);
      NoScaleInputs(out, 61, 2);
      break;
    case MapLayout::D:
      // Eight positions end at word 9, so the values start at word 10. Words 19 to 21 have no
      // source and stay 0.
      Copy(out, 12, old, 10, 7);
      Copy(out, 45, old, 17, 16);
      NoScaleInputs(out, 61, 2);
      break;
    case MapLayout::E:  // one engine speed threshold for both directions
      out[12] = old[11];
      out[13] = old[12];
      out[14] = old[12];
      Copy(out, 15, old, 13, 4);
      Copy(out, 45, old, 17, 10);
      NoScaleInputs(out, 55, 5);
      break;
    case MapLayout::Current:
    case MapLayout::Unknown: return;
  }
  DefaultShiftValues(out);
}

}  // namespace

std::int32_t GearboxConfig::GearCount() const {
  if (words_.size() < cfg::kFixedWords) return 0;
  return static_cast<std::int32_t>((words_.size() - cfg::kFixedWords) / cfg::kGearWords);
}

Gear GearboxConfig::GearAt(std::int32_t g) const {
  std::size_t at = cfg::kFixedWords + cfg::kGearWords * static_cast<std::size_t>(g);
  return Gear{Word(at), Word(at + 1), Word(at + 2), Word(at + 3)};
}

MapLayout RecogniseLayout(const Words& w, bool olderAllowed) {
  if (w.size() >= cfg::kFixedWords && w[1] == kCurrentHeader.pairs && w[2] == kCurrentHeader.firstPosition) {
    bool fits = HeaderMatches(w, kCurrentHeader) && (w.size() - 1) % cfg::kGearWords == 0;
    return fits ? MapLayout::Current : MapLayout::Unknown;
  }
  if (!olderAllowed) return MapLayout::Unknown;
  for (const OlderLayout& l : kOlderLayouts) {
    std::size_t minimum = l.gearWords == 3 ? l.fixedWords + 1 : l.fixedWords;
    if (w.size() < minimum || w[1] != l.header.pairs || w[2] != l.header.firstPosition) continue;
    // A map whose words 1 and 2 fit this layout is not tried against the others: a wrong position
    // or length makes it Unknown.
    return HeaderMatches(w, l.header) && CountMatches(w.size(), l) ? l.layout : MapLayout::Unknown;
  }
  return MapLayout::Unknown;
}

Words ConvertLayout(const Words& old, MapLayout layout) {
  const OlderLayout& l = Older(layout);
  std::size_t gears = (old.size() - l.fixedWords) / l.gearWords;
  Words out(cfg::kFixedWords + cfg::kGearWords * gears, 0);
  CurrentHeader(out);
  ConvertFixedWords(out, old, layout);
  for (std::size_t g = 0; g < gears; ++g) {
    std::size_t from = l.fixedWords + l.gearWords * g, to = cfg::kFixedWords + cfg::kGearWords * g;
    out[to] = old[from];
    out[to + 1] = old[from + 1];
    // The 3-word layouts had no speed ratio.
    out[to + 2] = l.gearWords == 4 ? old[from + 2] : 0;
    // The last word of a record, third or fourth by layout, is the gear's name.
    out[to + 3] = old[from + l.gearWords - 1];
  }
  return out;
}

Words DefaultGearboxMap() {
  Words out(cfg::kFixedWords + cfg::kGearWords, 0);
  CurrentHeader(out);
  out[cfg::kGapTime] = 10000;
  out[cfg::kDownshiftMinSpeed] = 60000;
  out[cfg::kUpshiftMinSpeed] = 60000;
  out[cfg::kUpshiftMinAccelerator] = 1000;
  DefaultShiftValues(out);
  NoScaleInputs(out, cfg::kFirstScalePair, 10);
  out[cfg::kFixedWords + 1] = 5000;
  out[cfg::kFixedWords + 3] = cfg::kNeutral;
  return out;
}

// Ten header words, then n names, then n values. There must not be more values than names, or the
// copy runs past the block.
Words DownshiftSpeedBlock(const Words& rowNames, const Words& values) {
  const std::size_t n = rowNames.size();
  Words block(10 + 2 * n, 0);
  block[0] = static_cast<std::uint16_t>(block.size() * 2);
  block[1] = 1;
  block[2] = static_cast<std::uint16_t>(n);
  block[8] = 65535;
  std::copy(rowNames.begin(), rowNames.end(), block.begin() + 10);
  std::copy(values.begin(), values.end(), block.begin() + 10 + static_cast<std::ptrdiff_t>(n));
  return block;
}

std::uint16_t DownshiftSpeed(std::uint16_t maxSpeed, std::uint16_t ratio, std::uint16_t previousRatio) {
  if (previousRatio == 0) return 60000;
  // Widened before multiplying, as two 16-bit factors can overflow an int. A top speed of 12000
  // with ratios 50 and 100 gives 6000; with 100 and 10 it gives 120000, held at 65535.
  std::uint32_t speed = std::uint32_t{maxSpeed} * ratio / previousRatio;
  return static_cast<std::uint16_t>(std::min<std::uint32_t>(speed, 65535));
}
