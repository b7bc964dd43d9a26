// The gearbox's code driven directly: the map layouts and their conversion, the downshift speed,
// the enable list parser, the inputs and commands analysis, and what a context does while an
// action runs (which no export of this library starts yet).
#include <gmock/gmock.h>

#include "common_dialogs.h"
#include "common_strings.h"
#include "config/EnableList.h"
#include "config/GearboxConfig.h"
#include "config/MapAnalysis.h"
#include "core/CVekGeaContext.h"
#include "host/gearbox_host.h"
#include "host/host_test.h"
#include "platform/module_entry.h"
#include "runtime/plugin_app.h"
#include "string_table.h"

extern "C" std::int32_t ACTIONDLL(std::int32_t machine, std::int32_t code, const char* name, ActionBlock* io);

namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using ::testing::SizeIs;
using Words = std::vector<std::uint16_t>;
using namespace host::gearbox;

// The program carries the plug-in's texts and the report window's template.
const platform::ModuleResources kResources{{&common::kStrings, &dralen::kStrings}, {&common::kDialogs}, nullptr};
platform::ResourceEntry resources(kResources);

// A map of the given words after word 0, with word 0 set.
Words Map(Words rest) { return host::WithSizeWord(std::move(rest)); }

// Builds a map with a layout header and zeros elsewhere: word 1 is the number of pairs, and words
// 2 onwards rise by 2 from first. For 10 pairs from 44, words 2..11 are 44, 46 up to 62. A count
// below pairs leaves the last header word 0, which gives a damaged header. The map needs at least
// count + 2 words.
Words LayoutHeader(std::uint16_t pairs, std::uint16_t first, std::size_t count, std::size_t words) {
  Words w(words, 0);
  w[1] = pairs;
  for (std::size_t k = 0; k < count; ++k) w[2 + k] = static_cast<std::uint16_t>(first + 2 * k);
  w[0] = static_cast<std::uint16_t>(words * 2);
  return w;
}

// A layout is accepted only with its fixed words plus whole gear records. B has 42 + 4 = 46 words,
// so 44 is refused; E has 35 + 3 = 38, so 37 is refused. The current layout and A may have no gear
// at all, with 65 and 64 words, while D with its bare 33 words is refused. Older layouts also need
// the permission flag.
TEST(MapLayouts, AreToldApartByTheirHeaderAndWordCount) {
  struct Case {
    Words words;
    bool olderAllowed;
    MapLayout layout;
  };
  const Case cases[] = {
      {LayoutHeader(10, 44, 10, 65), false, MapLayout::Current},
      {LayoutHeader(10, 44, 10, 69), false, MapLayout::Current},
      {LayoutHeader(10, 44, 10, 67), true, MapLayout::Unknown},   // half a gear record
      {LayoutHeader(10, 44, 10, 40), true, MapLayout::Unknown},   // the header of a map too short for it
      {LayoutHeader(10, 44, 9, 69), true, MapLayout::Unknown},    // word 11 wrong
      {LayoutHeader(10, 43, 10, 64), true, MapLayout::A},
      {LayoutHeader(10, 43, 10, 64), false, MapLayout::Unknown},
      {LayoutHeader(10, 43, 10, 66), true, MapLayout::Unknown},
      {LayoutHeader(10, 21, 10, 46), true, MapLayout::B},
      {LayoutHeader(10, 21, 10, 44), true, MapLayout::Unknown},
      {LayoutHeader(8, 19, 8, 40), true, MapLayout::C},
      {LayoutHeader(8, 16, 8, 36), true, MapLayout::D},
      {LayoutHeader(8, 16, 8, 33), true, MapLayout::Unknown},     // no gear
      {LayoutHeader(9, 16, 9, 38), true, MapLayout::E},
      {LayoutHeader(9, 16, 9, 37), true, MapLayout::Unknown},
      {Words{2}, true, MapLayout::Unknown},
      {Words{4, 10}, true, MapLayout::Unknown},
  };
  for (const Case& c : cases)
    EXPECT_EQ(RecogniseLayout(c.words, c.olderAllowed), c.layout) << c.words.size() << " words, word 2 = "
                                                                   << (c.words.size() > 2 ? c.words[2] : 0);
}

TEST(MapLayouts, AnAMapOf64WordsGetsTheInsertedWordAndNoGear) {
  Words old = LayoutHeader(10, 43, 10, 64);
  // Each word holds its own index, so the value found after the conversion tells which old word it
  // came from.
  for (std::size_t k = 12; k < 64; ++k) old[k] = static_cast<std::uint16_t>(k);
  Words converted = ConvertLayout(old, MapLayout::A);
  ASSERT_THAT(converted, SizeIs(65));
  EXPECT_EQ(converted[0], 130);
  EXPECT_EQ(converted[2], 44);
  EXPECT_EQ(converted[27], 27);
  // Word 28 is the inserted one. Words 12..27 keep their place and the old words 28..63 move up by
  // one, which also raises the first header value from 43 to 44.
  EXPECT_EQ(converted[28], 0);
  EXPECT_EQ(converted[29], 28);
  EXPECT_EQ(converted[64], 63);
  EXPECT_EQ(GearboxConfig(converted).GearCount(), 0);
}

TEST(MapLayouts, AnEMapSharesItsEngineSpeedAndDropsItsOtherWords) {
  Words old = LayoutHeader(9, 16, 9, 38);
  for (std::size_t k = 10; k < 38; ++k) old[k] = static_cast<std::uint16_t>(100 + k);
  Words converted = ConvertLayout(old, MapLayout::E);
  ASSERT_THAT(converted, SizeIs(69));
  EXPECT_EQ(converted[12], 111);
  // The old map has one engine speed in word 12, and both new speed words 13 and 14 take it.
  EXPECT_EQ(converted[13], 112);
  EXPECT_EQ(converted[14], 112);
  EXPECT_EQ(converted[18], 116);
  EXPECT_THAT(Words(converted.begin() + 19, converted.begin() + 22), ElementsAre(0, 0, 0));
  EXPECT_EQ(converted[24], 65535);
  EXPECT_EQ(converted[45], 117);
  EXPECT_EQ(converted[54], 126);
  // The old map fills only words 45..54, so the last five pairs get their defaults of 0 and 65535.
  EXPECT_THAT(Words(converted.begin() + 55, converted.begin() + 65), ElementsAre(0, 65535, 0, 65535, 0, 65535, 0, 65535, 0, 65535));
  // An old gear record has three words, low limit, high limit and name; the conversion puts a
  // ratio of 0 before the name.
  EXPECT_THAT(Words(converted.begin() + 65, converted.end()), ElementsAre(135, 136, 0, 137));
}

// Each older layout converted word by word: old words numbered 1000 + their index, two gears.
TEST(MapLayouts, ConvertWordByWord) {
  struct Run {
    std::size_t to, from, count;  // new words to.. take old words from..
  };
  struct Case {
    MapLayout layout;
    Words header;  // words 1.. of the old map
    std::size_t fixed, gearWords;
    std::vector<Run> runs;
  };
  auto header = [](std::uint16_t pairs, std::uint16_t first) {
    Words h{pairs};
    for (std::uint16_t k = 0; k < pairs; ++k) h.push_back(static_cast<std::uint16_t>(first + 2 * k));
    return h;
  };
  const Case cases[] = {
      {MapLayout::A, header(10, 43), 64, 4, {{12, 12, 16}, {29, 28, 36}}},
      {MapLayout::B, header(10, 21), 42, 4, {{12, 12, 10}, {45, 22, 20}}},
      {MapLayout::C, header(8, 19), 36, 4, {{12, 10, 10}, {45, 20, 16}}},
      {MapLayout::D, header(8, 16), 33, 3, {{12, 10, 7}, {45, 17, 16}}},
      {MapLayout::E, header(9, 16), 35, 3, {{12, 11, 1}, {13, 12, 1}, {14, 12, 1}, {15, 13, 4}, {45, 17, 10}}},
  };
  for (const Case& c : cases) {
    Words old(c.fixed + 2 * c.gearWords);
    // Filling starts behind the header: for C that is word 10, after word 0, the pair count and 8
    // header values.
    for (std::size_t k = 1 + c.header.size(); k < old.size(); ++k) old[k] = static_cast<std::uint16_t>(1000 + k);
    std::copy(c.header.begin(), c.header.end(), old.begin() + 1);
    old[0] = static_cast<std::uint16_t>(old.size() * 2);
    // Makes sure that the map built here really has the layout of the case, so that a slip in the
    // table is not taken for a conversion error.
    ASSERT_EQ(RecogniseLayout(old, true), c.layout);

    // Two gears give 65 + 2 * 4 = 73 words.
    Words expected = LayoutHeader(10, 44, 10, 73);
    // A already has counterparts for these words, and the other layouts get defaults. They must be
    // set before the runs are copied, because the runs overwrite the pairs that an old map does
    // have: C fills words 45..60, which leaves 65535 in words 62 and 64 only.
    if (c.layout != MapLayout::A) {
      expected[24] = 65535;
      expected[35] = 60000;
      expected[36] = 1000;
      for (std::size_t pair = 45; pair < 65; pair += 2) expected[pair + 1] = 65535;
    }
    for (const Run& r : c.runs)
      for (std::size_t k = 0; k < r.count; ++k) expected[r.to + k] = old[r.from + k];
    for (std::size_t g = 0; g < 2; ++g) {
      std::size_t from = c.fixed + c.gearWords * g, to = 65 + 4 * g;
      expected[to] = old[from];
      expected[to + 1] = old[from + 1];
      expected[to + 2] = c.gearWords == 4 ? old[from + 2] : 0;
      // The name is the last word of an old record, whether that has three words or four.
      expected[to + 3] = old[from + c.gearWords - 1];
    }
    EXPECT_EQ(ConvertLayout(old, c.layout), expected) << "layout " << static_cast<int>(c.layout);
  }
}

TEST(MapLayouts, TheDefaultMapHasOneNeutralGear) {
  Words map = DefaultGearboxMap();
  ASSERT_THAT(map, SizeIs(69));
  EXPECT_EQ(map[0], 138);
  EXPECT_THAT(Words(map.begin() + 12, map.begin() + 17), ElementsAre(10000, 60000, 60000, 1000, 0));
  EXPECT_THAT(Words(map.begin() + 65, map.end()), ElementsAre(0, 5000, 0, 0x8000));
  // The default map has to pass as current without the permission for older layouts, since
  // StartFrom hands it to the dialogs in place of a map they cannot use.
  EXPECT_EQ(RecogniseLayout(map, false), MapLayout::Current);
}

// The header is right but the map has 40 words instead of at least 65. Reading word 64 or a gear
// then gives 0, and the gear count is 0.
TEST(MapLayouts, AShortMapIsNeverReadPastItsEnd) {
  Words shortMap = LayoutHeader(10, 44, 10, 40);
  GearboxConfig map(shortMap);
  EXPECT_EQ(map.GearCount(), 0);
  EXPECT_EQ(map.Word(64), 0);
  EXPECT_EQ(map.GearAt(3).name, 0);
}

// The result is speed times the second value divided by the third: 1000 * 2000 / 3000 = 666.67 is
// cut to 666, and 60000 * 65535 / 1000 = 3932100 is held at 65535. The product 65535 * 65535 does
// not fit a signed 32-bit number, so the calculation must be wider or unsigned. A divisor of 0
// gives 60000 instead of a division.
TEST(DownshiftSpeed, IsTruncatedAndSaturated) {
  EXPECT_EQ(DownshiftSpeed(9000, 4000, 6000), 6000);
  EXPECT_EQ(DownshiftSpeed(1000, 2000, 3000), 666);
  EXPECT_EQ(DownshiftSpeed(60000, 65535, 1000), 65535);
  EXPECT_EQ(DownshiftSpeed(65535, 65535, 1), 65535);
  EXPECT_EQ(DownshiftSpeed(9000, 4000, 0), 60000);
}

// A context of this program, answered by the test host.
class ContextTest : public host::HostTest {
 protected:
  ContextTest() { app.actionDll = &ACTIONDLL; }
  // Adds the machine and passes the host's change events for the gearbox map and the downshift map
  // on to the context; other events are ignored. Call it before Run, which needs the machine to be
  // there.
  void Load(GearboxSetup setup) {
    host.AddMachine(setup.Build());
    WatchGearboxMaps(host, 8, kDescriptor, [this](const std::string& e, std::int32_t, const std::string& arg) {
      if (e == "VALSETGEA") ctx.OnGearboxMapChanged(arg.c_str());
      if (e == "MAPSETGEA") ctx.OnDownshiftMapChanged(arg.c_str());
    });
  }
  // Starts the configuration and then runs the host's deferred calls, so that a test sees the
  // finished state.
  void Run() {
    ctx.RunConfiguration(kDescriptor.c_str());
    host.RunDeferred();
  }
  // Counts the checks by the error marks written to the gearbox map.
  std::size_t Checks() const { return host.Requests(SetDataError, kGearboxMap).size(); }

  // It must be declared before ctx, which takes its address when it is constructed and is
  // destroyed first.
  CPluginAppBase app;
  CVekGeaContext ctx{&app, 8};
};

TEST_F(ContextTest, NoticesWhileAnActionRunsDeferTheCheck) {
  Load(GearboxSetup{});
  Run();
  ASSERT_EQ(Checks(), 1u);
  ctx.actionInProgress = 1;
  struct Notice {
    void (CVekGeaContext::*handler)(const char*);
    const std::string& name;
  };
  for (const Notice& n : {Notice{&CVekGeaContext::OnGearboxMapChanged, kGearboxMap},
                          Notice{&CVekGeaContext::OnInputsMapChanged, kInputsMap},
                          Notice{&CVekGeaContext::OnCommandsMapChanged, kCommandsMap},
                          Notice{&CVekGeaContext::OnDownshiftMapChanged, kDownshiftSpeedMap}}) {
    // The bit is cleared before each notice, so every handler has to set it itself and cannot pass
    // on the work of the one before.
    ctx.stateWord &= ~state::kCheckDeferred;
    (ctx.*n.handler)(n.name.c_str());
    EXPECT_TRUE(ctx.stateWord & state::kCheckDeferred) << n.name;
    EXPECT_EQ(Checks(), 1u) << n.name;
  }
  // One read comes from Run and the other from the inputs notice: only the check waits for the
  // action to end, not the reading.
  EXPECT_THAT(host.Requests(ReadData, kInputsMap), SizeIs(2));  // reread and analysed all the same
}

TEST_F(ContextTest, LiveValuesAreReadWhileTheSettingActionRuns) {
  Load(GearboxSetup{});
  Run();
  host.Set(8).Find(kLiveValues[0])->value = 2345;
  host.Set(8).Find(kValveTest)->value = 1;
  ctx.stateWord |= state::kSettingAction;
  ctx.OnLiveValueChanged(ctx.positionLevelName, ctx.positionLevel, kLiveValues[0].c_str());
  ctx.OnValveTestChanged(kValveTest.c_str());
  EXPECT_EQ(ctx.positionLevel, 2345);
  EXPECT_EQ(ctx.valveTestValue, 1);
  // A failed read shows one message box and leaves the last good value in place.
  host.Fail(ReadData, ResultDataError, kLiveValues[0], 1);
  ctx.OnLiveValueChanged(ctx.positionLevelName, ctx.positionLevel, kLiveValues[0].c_str());
  EXPECT_EQ(ctx.positionLevel, 2345);
  EXPECT_THAT(desktop.Boxes(), SizeIs(1));
  // The notice names another item than the one the value belongs to, so it is ignored without a
  // read.
  ctx.OnLiveValueChanged(ctx.positionLevelName, ctx.positionLevel, kEngineSpeed.c_str());
  EXPECT_THAT(host.Requests(ReadData, kEngineSpeed), IsEmpty());
}

TEST_F(ContextTest, TheInputsAnalysisFindsKindsSourcesAndSpeeds) {
  GearboxSetup setup;
  setup.roleTypes = {kCalculated, 100, std::nullopt, kOnOffInput};
  setup.speedTypes = {kPotentiometer, kAbsent};
  Load(setup);
  Run();
  EXPECT_EQ(ctx.roleKind[kGearPosition], 0x2000u);
  EXPECT_TRUE(ctx.roleActive[kGearPosition]);
  EXPECT_EQ(ctx.calculatedSourceName[kGearPosition], "GEA_POSITION_SRC");
  EXPECT_EQ(ctx.roleKind[kGearSwitch], 0u);  // below 256: no kind
  EXPECT_FALSE(ctx.roleActive[kGearSwitch]);
  EXPECT_EQ(ctx.roleKind[::kPaddleA], 0x8000u);  // no record
  EXPECT_TRUE(ctx.roleActive[::kPaddleB]);
  // Only the first of the five speed sources has a usable type, so the absent one and those not
  // given stay inactive.
  EXPECT_THAT(ctx.speedActive, ElementsAre(1, 0, 0, 0, 0));
  EXPECT_EQ(ctx.inputsOk, 1);
  // Sixteen words after word 0 are accepted, while none at all and seventeen are refused.
  ctx.inputsMap = Map({});
  EXPECT_EQ(AnalyseInputsMap(ctx), 0);
  ctx.inputsMap = Map(Words(16, 0));
  EXPECT_EQ(AnalyseInputsMap(ctx), 1);
  ctx.inputsMap = Map(Words(17, 0));
  EXPECT_EQ(AnalyseInputsMap(ctx), 0);
}

TEST_F(ContextTest, TheCommandsAnalysisFindsThePaddleValvesTheCompressorAndTheThrottle) {
  GearboxSetup setup;
  setup.commands = {4106, 10249, 4108};
  Load(setup);
  Run();
  EXPECT_EQ(ctx.paddleCommands, 0);
  EXPECT_EQ(ctx.throttleCommand, 1);
  EXPECT_EQ(ctx.compressorCommand, 1);
  // The paddle valves count only when 4106 and 4107 are both there; 4106 alone was not enough
  // above. Each command takes three words, so the two-word map further down is refused. The
  // throttle flag must drop back to 0, which shows that results of an earlier analysis are not
  // kept.
  ctx.commandsMap = Map({4106, 0, 0, 4107, 0, 0});
  EXPECT_EQ(AnalyseCommandsMap(ctx), 1);
  EXPECT_EQ(ctx.paddleCommands, 1);
  EXPECT_EQ(ctx.throttleCommand, 0);
  ctx.commandsMap = Map({4106, 0});
  EXPECT_EQ(AnalyseCommandsMap(ctx), 0);
}

// Gives the host names of each sort to parse: A, B and S are on, OFF is off, and D and NOT_CONFIG
// are data items of which the second has its flag12 cleared. The tests expect only the names that
// are on and the item D to reach the list.
class EnableListParse : public host::HostTest {
 protected:
  EnableListParse() {
    app.actionDll = &ACTIONDLL;
    host.Set().fncItems = {{"A", 1}, {"B", 1}, {"OFF", 0}};
    host.Set().supItems = {{"S", 1}};
    host.Set().Add(host::IntItem("D", 0));
    host.Set().Add(host::IntItem("NOT_CONFIG", 0)).flag12 = 0;
  }
  // Hands the text over as a byte block, normally with its terminating zero. Leaving the zero out
  // lets a test show that such a block is refused.
  int Parse(const std::string& text, bool withNul = true) {
    ActionBlock block = MakeBytesBlock(text.c_str(), text.size() + (withNul ? 1 : 0));
    return ParseEnableList(ctx, block, list);
  }
  CPluginAppBase app;
  MachineContext ctx{&app, 8};
  EnableList list;
};

TEST_F(EnableListParse, AConditionStartsTheOneItemAndLaterOnesRereadItsValue) {
  // The first CN0 creates the item and the second only replaces its value, so one item with the
  // value 2 collects the names after both. NOT_CONFIG, UNKNOWN and OFF are dropped without a
  // message and do not make the parse fail.
  ASSERT_EQ(Parse("CN0 = 1 FNC = A CN0 = 2 FNC = B SUP = S DAT = D DAT = NOT_CONFIG DAT = UNKNOWN FNC = OFF"), 1);
  ASSERT_THAT(list, SizeIs(1));
  EXPECT_EQ(list[0]->value, 2);
  EXPECT_THAT(list[0]->fncNames, ElementsAre("A", "B"));
  EXPECT_THAT(list[0]->supNames, ElementsAre("S"));
  EXPECT_THAT(list[0]->datNames, ElementsAre("D"));
  EXPECT_THAT(desktop.Boxes(), IsEmpty());
}

TEST_F(EnableListParse, BadTextsFailAndLeaveNoItem) {
  for (const char* text : {"FNC = A CN0 = 1", "CN0 = 1 FNC A", "CN0 = 1 FNC =", "CN0 = 1 OTHER = 3", "CN0 = NOWHERE X",
                           "CN0 = 1"}) {
    // The result is 0 and the list is empty even for texts whose condition was well formed before
    // the error, so no half-filled item remains.
    EXPECT_EQ(Parse(text), 0) << text;
    EXPECT_THAT(list, IsEmpty()) << text;
  }
  EXPECT_EQ(Parse("CN0 = 1 FNC = A", false), 0);
  EXPECT_EQ(Parse("CN0 = 1 FNC = A \"\" FNC = B"), 1);  // an empty token ends the text
  EXPECT_THAT(list[0]->fncNames, ElementsAre("A"));
}

}  // namespace
