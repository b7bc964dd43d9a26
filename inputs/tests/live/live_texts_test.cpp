// The live value texts, driven through the exports: one table of export, key, raw value, flag
// and time resolution against the text the host receives.
#include <gmock/gmock.h>

#include <climits>

#include "inputs_fixture.h"

namespace inputs_test {
namespace {

// The time resolution the second enable text chooses, by machine: 8 none, 9 tenths, 10 thousandths.
const std::map<int, std::string> kResolutionTexts = {
    {9, "CN0 = SEN_ENGINE CN1 = 0x80 DAT = INP_OPTION"},
    {10, "CN0 = SEN_ENGINE CN1 = 0x40 CN2 = SEN_WATER CN3 = 4 DAT = INP_OPTION"}};

// Keys: the identifier of an item, or a number.
struct LiveCase {
  const char* exportName;
  std::string key;  // an item name, or "#n" for the number n
  std::int32_t raw, flag;
  int machine;
  const char* text;
  friend void PrintTo(const LiveCase& c, std::ostream* os) {
    *os << c.exportName << " " << c.key << " raw " << c.raw << " flag " << c.flag << " machine " << c.machine;
  }
};

const LiveCase kLiveCases[] = {
    // A channel's raw value, by raw value variable, conversion map or a map whose scale input it is.
    {"VALADCSEN", "SEN_WATER_RAW", 1234, 0, 8, "    1234"},
    {"VALADCSEN", "SEN_WATER_RAW", 0x8000 + 12, 1, 8, "     +12"},
    {"VALADCSEN", "SEN_WATER_MAP", 0x7000, 1, 8, "   -4096"},
    {"VALADCSEN", "MAP_BY_RAW", 7, 0, 8, "       7"},
    {"VALADCSEN", "SEN_BOOST_RAW", 5, 1, 8, "1.5 bar"},  // as the calculation variable shows it
    {"VALADCSEN", "SEN_BOOST_RAW", 6, 0, 8, "6"},
    {"VALADCSEN", "VAR_SCALE", 7, 0, 8, "        "},
    {"VALADCSEN", "#-1", 7, 0, 8, "        "},  // -1 names no measurement without raw value
    {"VALADCSEN", "MAP_BOTH_AXES", 7, 0, 8, "        "},
    {"VALADCSEN", "MAP_BY_NONE", 7, 0, 8, "        "},
    {"VALADCSEN", "SEN_WATER_RAW", INT_MIN, 1, 8, "-2147516416"},  // a wider number whole
    // A measurement's on-off value: its hysteresis map is correct.
    {"VALAUXSEN", "SEN_CLUTCH", 0, 0, 8, "     OFF"},
    {"VALAUXSEN", "SEN_CLUTCH", 5, 0, 8, "      ON"},
    {"VALAUXSEN", "SEN_CLUTCH", 0x8000, 1, 8, "->STABLE"},
    {"VALAUXSEN", "SEN_CLUTCH", 0x8001, 1, 8, "    ->ON"},
    {"VALAUXSEN", "SEN_CLUTCH", 0x7FFF, 1, 8, "   ->OFF"},
    {"VALAUXSEN", "SEN_WATER", 0x8005, 0, 8, "      +5"},
    {"VALSPESEN", "SEN_WATER", 0x8005, 0, 8, "   32773"},
    {"VALSPESEN", "SEN_CLUTCH", 2, 0, 8, "      ON"},
    // Reached through a map whose scale input it is: a value above 1 is unknown.
    {"VALAUXSEN", "MAP_BY_CLUTCH", 5, 0, 8, " UNKNOWN"},
    {"VALAUXSEN", "MAP_BY_CLUTCH", 1, 0, 8, "      ON"},
    {"VALAUXSEN", "MAP_BY_CLUTCH", 0, 0, 8, "     OFF"},
    {"VALAUXSEN", "MAP_BY_CLUTCH", 0x8003, 1, 8, "    ->ON"},
    {"VALSPESEN", "MAP_BY_WATER", 9, 0, 8, "       9"},
    {"VALAUXSEN", "#-1", 9, 0, 8, "        "},
    {"VALAUXSEN", "MAP_BY_EDIT", 2, 0, 8, " UNKNOWN"},  // the input read from the map's edit copy
    {"VALAUXSEN", "SEN_WATER", INT_MAX, 0, 8, "+2147450879"},
    // A conversion map's on-off value.
    {"MAPAUXSEN", "SEN_CLUTCH_MAP", 1, 0, 8, "      ON"},
    {"MAPAUXSEN", "SEN_CLUTCH_MAP", 0, 0, 8, "     OFF"},
    {"MAPAUXSEN", "SEN_CLUTCH_MAP", 2, 0, 8, " UNKNOWN"},
    {"MAPSPESEN", "SEN_CLUTCH_MAP", 0x7000, 1, 8, "   ->OFF"},
    {"MAPAUXSEN", "SEN_WATER_MAP", 0x8000 - 3, 0, 8, "      -3"},
    {"MAPSPESEN", "SEN_WATER_MAP", 3, 0, 8, "       3"},
    {"MAPAUXSEN", "SEN_ENGINE_MAP", 3, 0, 8, "  -32765"},  // map in error: still formatted
    {"MAPAUXSEN", "SEN_WATER", 3, 0, 8, "        "},
    {"MAPAUXSEN", "#-1", 3, 0, 8, "        "},
    // Time values by resolution.
    {"VALMPCUNS", "#0", 7, 0, 8, "       7"},
    {"VALMPCUNS", "#0", 7, 0, 9, "     0.7"},
    {"VALMPCUNS", "#0", 12345, 0, 10, "  12.345"},
    {"VALMPCUNS", "#0", 0x8000 + 5, 1, 10, "  +0.005"},
    {"VALMPCSIG", "#0", 0x8000 + 5, 0, 10, "  +0.005"},
    {"VALMPCSIG", "#0", 0x8000 - 1234, 0, 10, "  -1.234"},
    {"VALMPCSIG", "#0", 0x8000 + 7, 0, 9, "    +0.7"},
    {"VALMPCSIG", "#0", 0x8000 - 7, 0, 8, "      -7"},
    {"VALMPCSIG", "#0", INT_MAX, 0, 10, "+2147450.879"},
    {"VALMPCSIG", "#0", INT_MIN, 0, 9, "-214751641.6"},
    {"VALMPCREF", "#0", 0, 0, 10, "NOT USED"},
    {"VALMPCREF", "#0", 12345, 0, 10, "  12.345"},
    {"VALMPCREF", "#0", 0x8000 + 5, 1, 9, "    +0.5"},
};

class LiveTexts : public InputsTest, public ::testing::WithParamInterface<LiveCase> {
 protected:
  static InputsSetup Setup(int number) {
    InputsSetup setup = EveryChannelKind();
    setup.machine = number;
    setup.Measurement("SEN_ENGINE").input = "";  // the speed conversion in error (18003)
    setup.Measurement("SEN_SPARE").raw = false;
    if (kResolutionTexts.count(number)) setup.resolutionText = kResolutionTexts.at(number);
    for (const char* map : {"MAP_BY_RAW", "MAP_BY_CLUTCH", "MAP_BY_WATER", "MAP_BOTH_AXES", "MAP_BY_NONE", "MAP_BY_EDIT"})
      setup.variables.push_back({map, 0, map});
    return setup;
  }
  // A map whose one selected scale input is that variable: vertical (high half -1) or horizontal.
  static void ScaleInput(host::DataSet& set, const std::string& map, const std::string& input, bool vertical) {
    host::Item& item = *set.Find(map);
    item.kind = host::ItemKind::Map;
    item.axisSelect = vertical ? static_cast<std::int32_t>(0xFFFF0003u) : 0x0002FFFF;
    (vertical ? item.verticalInput : item.horizontalInput) = input.empty() ? -1 : IdOf(set, input);
  }
  void SetUp() override {
    for (int number : {8, 9, 10}) {
      host.AddMachine(Setup(number).Build());
      host::DataSet& set = host.Set(number);
      set.Find("VAR_CALC")->formats[5] = "1.5 bar";
      ScaleInput(set, "MAP_BY_RAW", "SEN_WATER_RAW", true);
      ScaleInput(set, "MAP_BY_CLUTCH", "SEN_CLUTCH", false);
      ScaleInput(set, "MAP_BY_WATER", "SEN_WATER", true);
      ScaleInput(set, "MAP_BOTH_AXES", "SEN_WATER_RAW", true);
      set.Find("MAP_BOTH_AXES")->axisSelect = 0x00010002;
      ScaleInput(set, "MAP_BY_NONE", "", true);
      ScaleInput(set, "MAP_BY_EDIT", "SEN_WATER", true);
      set.Find("MAP_BY_EDIT")->editing = 1;
      set.Find("MAP_BY_EDIT")->editVerticalInput = IdOf(set, "SEN_CLUTCH");
      plovar.Call("RUNSETSEN", number, kConfigTable.c_str());
    }
  }
  std::int32_t Key(const std::string& key) {
    if (key[0] == '#') return std::stoi(key.substr(1));
    return IdOf(host.Set(8), key);
  }
};

TEST_P(LiveTexts, AreWhatTheHostShows) {
  const LiveCase& c = GetParam();
  EXPECT_EQ(plovar.CallText(c.exportName, c.machine, Key(c.key), c.raw, c.flag), c.text);
}

INSTANTIATE_TEST_SUITE_P(Cases, LiveTexts, ::testing::ValuesIn(kLiveCases));

TEST_F(InputsTest, AnUncheckedConversionMapHasNoText) {
  Load(EveryChannelKind());
  Item("SEN_WATER_MAP").accessWord = 0x20000000;  // never checked
  Run();
  EXPECT_EQ(Text("MAPAUXSEN", IdOf(Set(), "SEN_WATER_MAP"), 3, 0), "        ");
}

// The raw value of a measurement from calculation is shown as the calculation variable shows
// that value: the host is asked in the flagged form when the display asks with the flag.
TEST_F(InputsTest, ACalculationChannelValueIsAskedOfItsVariableWithTheDisplaysFlag) {
  LoadAndRun();
  host.ClearLog();
  const std::int32_t raw = IdOf(Set(), "SEN_BOOST_RAW");
  Text("VALADCSEN", raw, 5, 1);
  Text("VALADCSEN", raw, 6, 0);
  auto asked = Sent(FormatValue, "VAR_CALC");
  ASSERT_THAT(asked, ::testing::SizeIs(2));
  EXPECT_EQ(asked[0].sentSize, 12);
  EXPECT_EQ(asked[0].SentInt(1), 5);
  EXPECT_EQ(asked[0].SentInt(2), 1);
  EXPECT_EQ(asked[1].sentSize, 8);
  EXPECT_EQ(asked[1].SentInt(1), 6);
}

// While the host edits a map, the plug-in holds its edit copy unchecked: a copy too short for its
// flags is no hysteresis map.
TEST_F(InputsTest, AShortEditCopyIsNoHysteresisMap) {
  LoadAndRun();
  Item("SEN_CLUTCH_MAP").editing = 1;
  Item("SEN_CLUTCH_MAP").editWords = {6, 1, 1};
  Call("MAPEDISEN", "SEN_CLUTCH_MAP");
  EXPECT_EQ(Text("VALAUXSEN", IdOf(Set(), "SEN_CLUTCH"), 0x8005, 0), "      +5");
  EXPECT_EQ(Text("MAPSPESEN", IdOf(Set(), "SEN_CLUTCH_MAP"), 5, 0), "       5");
  Item("SEN_CLUTCH_MAP").editWords = {8, 1, 1, 0x40};
  Call("MAPEDISEN", "SEN_CLUTCH_MAP");
  EXPECT_EQ(Text("MAPSPESEN", IdOf(Set(), "SEN_CLUTCH_MAP"), 5, 0), " UNKNOWN");
}

}  // namespace
}  // namespace inputs_test
