// What the check writes to the host: older layouts converted (machines below 8) or refused,
// unusable maps replaced, the downshift speed map, the intervention maps' scale inputs and the
// enable list.
#include <gmock/gmock.h>

#include "gearbox_fixture.h"

namespace gearbox_test {
namespace {

using ::testing::ElementsAre;
using ::testing::ElementsAreArray;
using ::testing::IsEmpty;
using ::testing::SizeIs;
using Words = std::vector<std::uint16_t>;

// Shared reading side of these tests. After Load and Run have driven a check, Written, Ints and
// ScaleInputWrites turn the host's recorded requests into plain values that the matchers can
// compare. SetPair and Id work on the items themselves, so they need a Load first.
class MapsTest : public GearboxTest {
 protected:
  std::vector<Words> Written(const std::string& name) const {
    std::vector<Words> out;
    for (const auto& r : Sent(WriteData, name)) out.push_back(r.SentWords());
    return out;
  }
  std::vector<std::int32_t> Ints(std::int32_t code, const std::string& name) const {
    std::vector<std::int32_t> out;
    for (const auto& r : Sent(code, name)) out.push_back(r.SentInt());
    return out;
  }
  std::int32_t Id(const std::string& name) { return Item(name).id; }
  // The maps whose scale inputs were written, in the order of the writes.
  std::vector<std::string> ScaleInputWrites() const {
    std::vector<std::string> maps;
    // Vertical and horizontal writes go into one list, so a map with two axes appears twice in
    // succession when both its inputs are written.
    for (const auto& r : host.Log())
      if (r.code == SetMapVerticalInput || r.code == SetMapHorizontalInput) maps.push_back(r.name);
    return maps;
  }
  // Stores an id in one of the ten pairs, counted from 1, low word first. Pair 1 is words 45 and
  // 46, pair 10 is words 63 and 64, the last of the fixed part. An id of -1 gives 0xFFFF in both
  // words. The cast to unsigned makes the shift bring in zeros for negative ids.
  void SetPair(std::size_t pair, std::int32_t id) {
    Words& words = Item(kGearboxMap).words;
    words[45 + 2 * (pair - 1)] = static_cast<std::uint16_t>(id & 0xFFFF);
    words[46 + 2 * (pair - 1)] = static_cast<std::uint16_t>(static_cast<std::uint32_t>(id) >> 16);
  }
};

// A lever gearbox in each older layout: its settings and three gears (reverse, neutral, 1st).
struct OldLayout {
  char name;
  // Starts with the number of scale input pairs, followed by one position for each pair. The
  // settings come directly after it: layout C has 1 + 8 such words after word 0, so its settings
  // start at word 10.
  Words header;          // words 1..
  std::size_t settings;  // where gap time, speeds, accelerator, options, switch levels start
  // Words before the first gear. A header position lies one below the index of its pair's low
  // word, so layout B's first pair, position 21, occupies words 22 and 23, its tenth ends at word
  // 41, and the gears start at 42.
  std::size_t fixed;
  std::size_t gearWords;
};

// Positions advance by 2 because a pair takes two words: Positions(8, 19, 8) gives 8, 19, 21, up
// to 33.
Words Positions(std::uint16_t pairs, std::uint16_t first, std::size_t count) {
  Words header{pairs};
  for (std::size_t k = 0; k < count; ++k) header.push_back(static_cast<std::uint16_t>(first + 2 * k));
  return header;
}

const OldLayout kLayouts[] = {
    {'A', Positions(10, 43, 10), 12, 64, 4}, {'B', Positions(10, 21, 10), 12, 42, 4},
    {'C', Positions(8, 19, 8), 10, 36, 4},   {'D', Positions(8, 16, 8), 10, 33, 3},
    {'E', Positions(9, 16, 9), 11, 35, 3},
};

// For each gear the two bounds of its position range, then its name: 0x7FFF is reverse, 0x8000
// neutral and 0x8001 1st.
const std::array<std::array<std::uint16_t, 3>, 3> kOldGears = {{{100, 400, 0x7FFF}, {500, 900, 0x8000}, {1000, 1400, 0x8001}}};

// Three gears unless told otherwise; more repeat the three.
Words OldMap(const OldLayout& l, std::size_t gears = kOldGears.size()) {
  Words w(l.fixed, 0);
  std::copy(l.header.begin(), l.header.end(), w.begin() + 1);
  // Layout E had one engine speed threshold for both directions.
  Words settings = l.name == 'E' ? Words{200, 3000, 500, 2, 1000, 3000} : Words{200, 3000, 4000, 500, 2, 1000, 3000};
  std::copy(settings.begin(), settings.end(), w.begin() + static_cast<std::ptrdiff_t>(l.settings));
  for (std::size_t k = 0; k < gears; ++k) {
    const auto& g = kOldGears[k % kOldGears.size()];
    w.insert(w.end(), {g[0], g[1]});
    // Layouts D and E have no third gear word. ConvertedMap expects 0 there for every layout, so
    // the wider layouts store 0 too and all five convert to the same gears.
    if (l.gearWords == 4) w.push_back(0);
    w.push_back(g[2]);
  }
  // Word 0 is the map's size in bytes, itself included, and can be set only after the last gear is
  // appended. Layout C with three gears has 36 + 12 = 48 words, hence 96.
  w[0] = static_cast<std::uint16_t>(w.size() * 2);
  return w;
}

// Builds the expected result independently of the code under test. It must be given the same gear
// count as OldMap. With three gears it has 65 + 12 = 77 words and a size word of 154.
Words ConvertedMap(const OldLayout& l, std::size_t gears = kOldGears.size()) {
  Words w(65, 0);
  Words header = Positions(10, 44, 10);
  std::copy(header.begin(), header.end(), w.begin() + 1);
  // Layout E's single threshold of 3000 is expected in both speed words; the other layouts keep
  // their separate 3000 and 4000.
  Words settings{200, 3000, l.name == 'E' ? std::uint16_t{3000} : std::uint16_t{4000}, 500, 2, 1000, 3000};
  std::copy(settings.begin(), settings.end(), w.begin() + 12);
  // Layout A maps are expected to keep the zeros OldMap left in these words, while the shorter
  // layouts B to E receive fixed values from the conversion.
  if (l.name != 'A') {
    w[24] = 65535;
    w[35] = 60000;
    w[36] = 1000;
  }
  // First pair that is not carried over from the old map. C and D have eight pairs, so 9 and 10
  // are filled in; for E the filling starts at 6 although its header counts nine. The value 11
  // skips the loop for A and B, whose ten pairs are all kept.
  std::size_t firstNewPair = l.name == 'C' || l.name == 'D' ? 9 : l.name == 'E' ? 6 : 11;
  // Only the high word is set; the low word stays 0, so such a pair reads 0xFFFF0000, unlike
  // SetPair with -1.
  for (std::size_t pair = firstNewPair; pair <= 10; ++pair) w[46 + 2 * (pair - 1)] = 0xFFFF;
  for (std::size_t k = 0; k < gears; ++k) {
    const auto& g = kOldGears[k % kOldGears.size()];
    w.insert(w.end(), {g[0], g[1], 0, g[2]});
  }
  w[0] = static_cast<std::uint16_t>(w.size() * 2);
  return w;
}

class OlderLayouts : public MapsTest, public ::testing::WithParamInterface<OldLayout> {
 protected:
  void RunOnMachine(std::int32_t number, std::size_t gears = kOldGears.size()) {
    GearboxSetup setup;
    setup.machine = number;
    setup.map = OldMap(GetParam(), gears);
    Load(setup);
    Run();
  }
};

// The current layout holds 65 fixed words and 4 words a gear; word 0 bounds a map to 32767 words.
constexpr std::size_t kMostGears = 8175;

// The upper limit of a conversion: 65 + 4 * 8175 = 32765 words, or 65530 bytes, still fits the
// 16-bit size word. One more gear would need 65538 bytes.
TEST_P(OlderLayouts, ConvertWithAsManyGearsAsAMapHolds) {
  RunOnMachine(3, kMostGears);
  std::vector<Words> written = Written(kGearboxMap);
  ASSERT_THAT(written, SizeIs(1));
  EXPECT_EQ(written[0].size(), 32765u);
  EXPECT_EQ(written[0][0], 65530);
  EXPECT_EQ(written[0], ConvertedMap(GetParam(), kMostGears));
}

// Layouts B to E hold one gear more in a table than the current layout can: such a map is an
// unknown format. (A layout-A map of 8176 gears would itself need 32768 words.)
class OversizedLayouts : public OlderLayouts {};

// The input itself is well formed: layout B with 8176 gears has 42 + 32704 = 32746 words. Only its
// converted form would be too long, so the refusal must come from the size of the result.
TEST_P(OversizedLayouts, WithOneGearMoreAreAnUnknownFormat) {
  RunOnMachine(3, kMostGears + 1);
  EXPECT_THAT(Written(kGearboxMap), IsEmpty());
  EXPECT_THAT(BoxTexts(), IsEmpty());
  EXPECT_THAT(Rows(), ElementsAre(Line(18000)));
  EXPECT_EQ(Item(kGearboxMap).errorMark, 1);
  // A later notice finds the same map and writes nothing either.
  Call("VALSETGEA", kGearboxMap);
  EXPECT_THAT(Written(kGearboxMap), IsEmpty());
  EXPECT_THAT(BoxTexts(), IsEmpty());
}

TEST_P(OlderLayouts, ConvertBelowMachine8AndTheRulesRunOnTheConvertedMap) {
  RunOnMachine(3);
  EXPECT_THAT(Written(kGearboxMap), ElementsAre(ConvertedMap(GetParam())));
  EXPECT_THAT(Sent(ReadData, kGearboxMap), SizeIs(2));  // the run's read and the echo inside the write
  EXPECT_THAT(Written(kDownshiftSpeedMap), SizeIs(1));  // one check
  EXPECT_THAT(Rows(), IsEmpty());
  EXPECT_EQ(Item(kGearboxMap).errorMark, 0);
}

// Here the old map is marked in error without a row in the report. The scale inputs are reset, the
// downshift map gets its placeholder, and a later save is refused.
TEST_P(OlderLayouts, AreRefusedFromMachine8On) {
  RunOnMachine(12);
  EXPECT_THAT(Written(kGearboxMap), IsEmpty());
  EXPECT_THAT(Rows(), IsEmpty());
  EXPECT_EQ(Item(kGearboxMap).errorMark, 1);
  for (const std::string& map : kScaleMaps) EXPECT_THAT(Ints(SetMapVerticalInput, map), ElementsAre(-1)) << map;
  // Starts at 2 because the upshift and downshift maps have a vertical input only.
  for (std::size_t m = 2; m < 6; ++m) EXPECT_THAT(Ints(SetMapHorizontalInput, kScaleMaps[m]), ElementsAre(-1));
  // Reset map by map in descriptor order: upshift, downshift, advance, slope, throttle, injection.
  EXPECT_THAT(ScaleInputWrites(), ElementsAre(kScaleMaps[0], kScaleMaps[1], kScaleMaps[2], kScaleMaps[2], kScaleMaps[3],
                                              kScaleMaps[3], kScaleMaps[4], kScaleMaps[4], kScaleMaps[5], kScaleMaps[5]));
  // The placeholder is 12 words, hence 24 bytes: ten header words, then the single name 0x8000
  // with the value 0.
  EXPECT_THAT(Written(kDownshiftSpeedMap), ElementsAre(ElementsAre(24, 1, 1, 0, 0, 0, 0, 0, 65535, 0, 0x8000, 0)));
  EXPECT_THAT(Sent(SendData, kDownshiftSpeedMap), SizeIs(1));
  Call("SAVSETGEA", kDescriptor);
  EXPECT_THAT(host.Requests(RefuseSave), SizeIs(1));
}

INSTANTIATE_TEST_SUITE_P(AToE, OlderLayouts, ::testing::ValuesIn(kLayouts),
                         [](const auto& c) { return std::string(1, c.param.name); });
INSTANTIATE_TEST_SUITE_P(BToE, OversizedLayouts, ::testing::ValuesIn(std::begin(kLayouts) + 1, std::end(kLayouts)),
                         [](const auto& c) { return std::string(1, c.param.name); });

TEST_F(MapsTest, AFailedConversionWriteLeavesTheOldMapUnusable) {
  GearboxSetup setup;
  setup.machine = 3;
  setup.map = OldMap(kLayouts[2]);
  Load(setup);
  host.Fail(WriteData, ResultActionError, kGearboxMap, 1);
  Run();
  EXPECT_THAT(BoxTexts(), ElementsAre("ECU 3\nAction canceled\nDll action error"));
  EXPECT_THAT(Rows(), ElementsAre(Line(18000)));
  EXPECT_EQ(Item(kGearboxMap).errorMark, 1);
}

// The size word is set to 80, matching the 40 words present, so the map is refused for lacking the
// 65 fixed words and not for a wrong size.
TEST_F(MapsTest, AMapWithTheCurrentHeaderButTooFewWordsIsUnknown) {
  GearboxSetup setup;
  setup.machine = 3;
  Words full = PotentiometerMap().Words();
  setup.map.assign(full.begin(), full.begin() + 40);
  setup.map[0] = 80;
  Load(setup);
  Run();
  EXPECT_THAT(Written(kGearboxMap), IsEmpty());
  EXPECT_THAT(Rows(), ElementsAre(Line(18000)));
  EXPECT_EQ(Item(kGearboxMap).errorMark, 1);
}

// A gap time of 10001 would normally give a row, so the empty report shows that the rules did not
// run. The dependent maps are still reset.
TEST_F(MapsTest, AMapThatIsNoConfigurationItemIsNeitherCheckedNorMarked) {
  GearboxSetup setup;
  setup.map = PotentiometerMap().Set(12, 10001).Words();
  Load(setup);
  Item(kGearboxMap).accessWord = 0;
  Run();
  EXPECT_THAT(Rows(), IsEmpty());
  EXPECT_THAT(Sent(SetDataError, kGearboxMap), IsEmpty());
  EXPECT_THAT(Ints(SetMapVerticalInput, kScaleMaps[0]), ElementsAre(-1));
  EXPECT_THAT(Written(kDownshiftSpeedMap), ElementsAre(ElementsAre(24, 1, 1, 0, 0, 0, 0, 0, 65535, 0, 0x8000, 0)));
}

// Machine 5 with no gear position input and a map of no known layout.
GearboxSetup IdleWithUnusableMap() {
  GearboxSetup setup;
  setup.machine = 5;
  // Without a position input the gearbox is not in use, which is the condition for replacing its
  // map instead of reporting it.
  setup.roleTypes[kPosition] = std::nullopt;
  setup.map = host::WithSizeWord({3, 1, 2});
  return setup;
}

TEST_F(MapsTest, AnUnusableMapOfAnIdleGearboxIsReplacedByTheDefaultMap) {
  Load(IdleWithUnusableMap());
  Run();
  EXPECT_THAT(Written(kGearboxMap), ElementsAre(GearboxMap().Gear(0, 5000, 0, 0x8000).Words()));
  EXPECT_EQ(Item(kGearboxMap).errorMark, 0);
  EXPECT_THAT(Rows(), IsEmpty());
}

// The first run supplies the valid map that is remembered. Damaging the map while the gearbox is
// in use gives only a row; the replacement happens later, when a change of the inputs map takes
// the gearbox out of use.
TEST_F(MapsTest, AnUnusableMapIsReplacedByTheLastValidOne) {
  GearboxSetup setup;
  setup.machine = 5;
  Load(setup);
  Run();
  Item(kGearboxMap).words = host::WithSizeWord({3, 1, 2});
  Call("VALSETGEA", kGearboxMap);
  EXPECT_THAT(Rows(), ElementsAre(Line(18000)));  // in use: not replaced
  GearboxSetup idle = setup;
  idle.roleTypes[kPosition] = std::nullopt;
  // Only the inputs map is taken from the rebuilt setup, so the damaged gearbox map stays in place
  // for the check to replace.
  Item(kInputsMap).words = idle.Build().Find(kInputsMap)->words;
  Call("SENSETGEA", kInputsMap);
  EXPECT_THAT(Written(kGearboxMap), ElementsAre(PotentiometerMap().Words()));
  EXPECT_THAT(Rows(), IsEmpty());
  EXPECT_EQ(Item(kGearboxMap).errorMark, 0);
}

TEST_F(MapsTest, ARefusedReplacementLeavesTheMapMarkedInError) {
  Load(IdleWithUnusableMap());
  host.Fail(WriteData, ResultDataError, kGearboxMap, 1);
  Run();
  EXPECT_THAT(BoxTexts(), ElementsAre("ECU 5\nAction canceled\nDll data error"));
  EXPECT_THAT(Rows(), ElementsAre(Line(18000)));
  EXPECT_EQ(Item(kGearboxMap).errorMark, 1);
}

// The downshift speed map of a paddle-shift gearbox.
GearboxSetup PaddleSetup(GearboxMap map = PaddleShiftMap()) {
  GearboxSetup setup;
  setup.map = map.Words();
  setup.roleTypes = {kPotentiometer, std::nullopt, kOnOffInput, kOnOffInput};
  return setup;
}

// All names come first, then all values, after ten header words; names and values must therefore
// be equally long. Four gears give 18 words and a size word of 36.
Words DownshiftBlock(Words names, Words values) {
  Words block{0, 1, static_cast<std::uint16_t>(names.size()), 0, 0, 0, 0, 0, 65535, 0};
  block.insert(block.end(), names.begin(), names.end());
  block.insert(block.end(), values.begin(), values.end());
  block[0] = static_cast<std::uint16_t>(block.size() * 2);
  return block;
}

TEST_F(MapsTest, APaddleShiftGearboxGetsTheEngineSpeedsFromWhichADownshiftIsAllowed) {
  Load(PaddleSetup());
  Run();
  EXPECT_THAT(Written(kDownshiftSpeedMap), ElementsAre(DownshiftBlock({0x7FFF, 0x8000, 0x8001, 0x8002},
                                                                      {60000, 60000, 60000, 6000})));
  EXPECT_THAT(Sent(SendData, kDownshiftSpeedMap), SizeIs(1));
  EXPECT_THAT(Rows(), IsEmpty());
}

// The values are 16-bit words, so a larger result has to stop at 65535 instead of wrapping round
// to a small speed.
TEST_F(MapsTest, ADownshiftSpeedAbove65535IsSaturated) {
  GearboxMap map = PaddleShiftMap().Set(26, 60000);
  map.gears[2][2] = 1000;
  map.gears[3][2] = 65535;
  Load(PaddleSetup(map));
  Run();
  EXPECT_THAT(Written(kDownshiftSpeedMap), ElementsAre(DownshiftBlock({0x7FFF, 0x8000, 0x8001, 0x8002},
                                                                      {60000, 60000, 60000, 65535})));
}

TEST_F(MapsTest, InvalidGearsGiveThePlaceholderWith60000) {
  // Word 65 + 12 + 3 is the name of the fourth gear. Changing it to 0x8003 leaves a gap after
  // 0x8001, which makes the gears invalid.
  Load(PaddleSetup(PaddleShiftMap().Set(65 + 12 + 3, 0x8003)));
  Run();
  EXPECT_THAT(Rows(), ElementsAre(Line(18036)));
  EXPECT_THAT(Written(kDownshiftSpeedMap), ElementsAre(DownshiftBlock({0x8000}, {60000})));
}

TEST_F(MapsTest, NothingIsSentToMachinesBelow8) {
  GearboxSetup setup = PaddleSetup();
  setup.machine = 2;
  Load(setup);
  Run();
  EXPECT_THAT(Written(kDownshiftSpeedMap), SizeIs(1));
  // Asked without a name, so it covers every variable: the map is written to the host but nothing
  // goes to the machine.
  EXPECT_THAT(host.Requests(SendData), IsEmpty());
}

// Pair 1 feeds the upshift map, 2 and 3 the advance map, 4 and 5 the slope map, 6 the downshift
// map, 7 and 8 the throttle map, 9 and 10 the injection map. Where a map has two pairs, the
// vertical input comes first.
TEST_F(MapsTest, PaddleShiftScaleInputsAreWrittenFromTheMapPairs) {
  Load(PaddleSetup());
  std::int32_t listed = Id(kListedInput);
  SetPair(1, listed);
  SetPair(3, listed);
  SetPair(6, listed);
  SetPair(7, listed);
  SetPair(8, listed);
  SetPair(9, listed);
  SetPair(10, -1);
  Run();
  EXPECT_THAT(Rows(), IsEmpty());
  EXPECT_THAT(Ints(SetMapVerticalInput, kScaleMaps[0]), ElementsAre(listed));
  EXPECT_THAT(Ints(SetMapVerticalInput, kScaleMaps[2]), ElementsAre(-1));
  EXPECT_THAT(Ints(SetMapHorizontalInput, kScaleMaps[2]), ElementsAre(listed));
  EXPECT_THAT(Ints(SetMapVerticalInput, kScaleMaps[3]), ElementsAre(-1));
  EXPECT_THAT(Ints(SetMapHorizontalInput, kScaleMaps[3]), ElementsAre(-1));
  EXPECT_THAT(Ints(SetMapVerticalInput, kScaleMaps[1]), ElementsAre(listed));
  EXPECT_THAT(Sent(SetMapHorizontalInput, kScaleMaps[1]), IsEmpty());
  // Without a motorised throttle command the throttle map takes no input.
  EXPECT_THAT(Ints(SetMapVerticalInput, kScaleMaps[4]), ElementsAre(-1));
  EXPECT_THAT(Ints(SetMapHorizontalInput, kScaleMaps[4]), ElementsAre(-1));
  EXPECT_THAT(Ints(SetMapVerticalInput, kScaleMaps[5]), ElementsAre(listed));
  EXPECT_THAT(Ints(SetMapHorizontalInput, kScaleMaps[5]), ElementsAre(-1));
  // In the order of the maps' messages: upshift, advance, slope, downshift, throttle, injection.
  EXPECT_THAT(ScaleInputWrites(), ElementsAre(kScaleMaps[0], kScaleMaps[2], kScaleMaps[2], kScaleMaps[3], kScaleMaps[3],
                                              kScaleMaps[1], kScaleMaps[4], kScaleMaps[4], kScaleMaps[5], kScaleMaps[5]));
}

TEST_F(MapsTest, TheThrottleMapTakesItsInputsWithAMotorisedThrottle) {
  GearboxSetup setup = PaddleSetup();
  setup.commands.push_back(10249);
  Load(setup);
  SetPair(7, Id(kListedInput));
  SetPair(8, Id(kListedInput));
  Run();
  EXPECT_THAT(Ints(SetMapVerticalInput, kScaleMaps[4]), ElementsAre(Id(kListedInput)));
  EXPECT_THAT(Ints(SetMapHorizontalInput, kScaleMaps[4]), ElementsAre(Id(kListedInput)));
}

// Pairs 2 and 3 belong to the same map and give the same text, yet each has its own row. An
// existing but unlisted input fails just like an id that names nothing.
TEST_F(MapsTest, EachFailingPairHasItsRowAndIsWrittenAsNoInput) {
  Load(PaddleSetup());
  SetPair(2, Id(kUnlistedInput));
  SetPair(3, 0x7777);  // names nothing
  SetPair(9, Id(kUnlistedInput));
  Run();
  EXPECT_THAT(Rows(), ElementsAre("Scale input data configuration error on ignition advance modification map, map "
                                  "inputs are to be configured",
                                  "Scale input data configuration error on ignition advance modification map, map "
                                  "inputs are to be configured",
                                  Line(18055)));
  EXPECT_THAT(Ints(SetMapVerticalInput, kScaleMaps[2]), ElementsAre(-1));
  EXPECT_THAT(Ints(SetMapHorizontalInput, kScaleMaps[2]), ElementsAre(-1));
  EXPECT_EQ(Item(kGearboxMap).errorMark, 1);
}

// The inputs are listed and a throttle command is present, so the -1 for the downshift and
// throttle maps can only come from the on/off lever.
TEST_F(MapsTest, AnOnOffLeverGearboxTakesNoDownshiftOrThrottleInput) {
  GearboxSetup setup;
  setup.map = PotentiometerMap().Set(16, 0x0001).Words();
  setup.roleTypes[kSwitch] = kOnOffInput;
  setup.commands.push_back(10248);
  Load(setup);
  SetPair(1, Id(kListedInput));
  SetPair(6, Id(kListedInput));
  SetPair(7, Id(kListedInput));
  Run();
  EXPECT_THAT(Rows(), IsEmpty());
  EXPECT_THAT(Ints(SetMapVerticalInput, kScaleMaps[0]), ElementsAre(Id(kListedInput)));
  EXPECT_THAT(Ints(SetMapVerticalInput, kScaleMaps[1]), ElementsAre(-1));
  EXPECT_THAT(Ints(SetMapVerticalInput, kScaleMaps[4]), ElementsAre(-1));
}

// The enable list.
class EnableListTest : public MapsTest {
 protected:
  // The list mixes items that can be switched with one the host holds at 0, F_REFUSED, and one
  // that does not exist, MISSING. The items are added after Load, which sets up the machine they
  // belong to.
  void LoadWithList(GearboxSetup setup) {
    setup.enableText = "CN0 = 1 FNC = F1 SUP = S1 DAT = D1 DAT = MISSING FNC = F_REFUSED";
    Load(setup);
    Set().fncItems = {{"F1", 1}, {"F_REFUSED", 0}};
    Set().supItems = {{"S1", 1}};
    Set().Add(host::IntItem("D1", 0));
  }
  // The value sent to each listed item by the last check.
  std::vector<std::int32_t> Switched() const {
    // Returns -1 if nothing was ever sent, so a missing request is not mistaken for a 0 that
    // switches the item off.
    auto last = [this](std::int32_t code, const char* name) {
      auto sent = host.Requests(code, name);
      return sent.empty() ? -1 : sent.back().SentInt();
    };
    return {last(EnableFncItem, "F1"), last(EnableSupItem, "S1"), last(SetDataEnabled, "D1")};
  }
};

TEST_F(EnableListTest, AValidPaddleShiftGearboxWithACalculatedPositionSwitchesItsItemsOnThenOff) {
  GearboxSetup setup = PaddleSetup();
  setup.roleTypes[kPosition] = kCalculated;
  LoadWithList(setup);
  Run();
  EXPECT_THAT(Switched(), ElementsAre(1, 1, 1));
  EXPECT_THAT(host.Requests(EnableFncItem, "F_REFUSED"), IsEmpty());
  EXPECT_THAT(host.Requests(SetDataEnabled, "MISSING"), IsEmpty());
  // Word 12 is the gap time; 50 makes the map invalid, and the next check must switch off what the
  // first one switched on.
  Item(kGearboxMap).words[12] = 50;
  Call("VALSETGEA", kGearboxMap);
  EXPECT_THAT(Switched(), ElementsAre(0, 0, 0));
}

TEST_F(EnableListTest, ALeverGearboxNeedsAnAnalogSwitchAndAPositionOfTheRightKind) {
  struct Case {
    std::uint16_t position;
    std::uint16_t options;
    std::uint16_t switchType;
    std::int32_t value;
  };
  // Each case runs on its own machine, 30 to 33, so none starts from the state of the one before.
  std::int32_t next = 30;
  for (const Case c : {Case{kPotentiometer, 0x0002, kAnalogInput, 0}, Case{kCalculated, 0x0002, kAnalogInput, 1},
                       Case{kAnalogInput, 0x0002, kAnalogInput, 1}, Case{kCalculated, 0x0001, kOnOffInput, 0}}) {
    GearboxSetup setup;
    setup.machine = next++;
    setup.map = PotentiometerMap().Set(16, c.options).Words();
    setup.roleTypes[kPosition] = c.position;
    setup.roleTypes[kSwitch] = c.switchType;
    LoadWithList(setup);
    Run();
    // All four configurations are valid, so a 0 comes from the kind of position or switch and not
    // from an error in the map.
    EXPECT_THAT(Rows(), IsEmpty());
    EXPECT_THAT(Switched(), ElementsAre(c.value, c.value, c.value)) << c.position << " " << c.options;
  }
}

}  // namespace
}  // namespace gearbox_test
