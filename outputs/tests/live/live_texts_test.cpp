// The live value texts, driven through their sixteen exports: each decoding, the flags that
// choose it, the outputs found by their map or companion, and a map's scale input.
#include <gmock/gmock.h>

#include <climits>

#include "outputs_fixture.h"

namespace outputs_test {
namespace {

using ::testing::ElementsAre;

// Texts are padded on the left to eight characters, so a blank is eight spaces and not an empty
// string. Longer values are not cut: INT_MIN on a PWM output gives the thirteen characters of
// -65536.000000.
const std::string kBlank = "        ";

// An on-off output, a PWM output and a PWM output in error, each with its first map; with flags,
// also the delaying commands of intake bank 2 and exhaust bank 1 and a throttle whose negative
// part is asynchronous (bank 1).
OutputsSetup Outputs(bool flags) {
  OutputsSetup setup;
  for (auto [name, code, parameter] : {std::tuple{"CMD_ONOFF", 0x1001, 0}, std::tuple{"CMD_PWM", 0x2000, 250},
                                       std::tuple{"CMD_BAD", 0x2000, 5}}) {
    // CMD_BAD has the same code as CMD_PWM, so parameter 5 alone puts it in error. Its value then
    // falls back to a plain unsigned number: raw -1 reads 4294967295.
    Command command(name, Record(static_cast<std::uint16_t>(code), 0x8000, static_cast<std::uint16_t>(parameter)));
    // The first map gives each output the items CMD_x_MAP1 and CMD_x_MAP1_C that the rows look up.
    // The commands added under flags have no map, because the exports they influence are called
    // with identifier 0.
    command.map1 = true;
    setup.Add(command);
  }
  if (flags) {
    setup.Add(Command("CMD_DELAY_I2", Record(0x2012, 0x8000, 250)));
    setup.Add(Command("CMD_DELAY_E1", Record(0x2013, 0x8000, 250)));
    std::size_t a = setup.Add(Command("CMD_THROTTLE", Record(0x2808, 0x8000, 250)));
    std::size_t b = setup.Add(Command("CMD_THROTTLE_N", Record(0x280C, 0x8000, 250)));
    // Pairing needs the positions Add returned, so both throttle commands must be in the setup
    // first.
    setup.Pair(a, b);
    setup.engineTable = EngineTable(0x0600, 0, 0xE400, {1, 1, 1, 1});
  }
  return setup;
}

class LiveTexts : public OutputsTest {
 protected:
  // Can be called again within one test: the hooks of the previous load are cleared before Load,
  // and Run has to follow, since the texts depend on the configuration it sets up.
  void Start(bool flags) {
    host.ClearHooks();
    Load(Outputs(flags));
    Run();
  }
  // Identifiers belong to the loaded items, so look them up after Start, not before.
  std::int32_t Id(const std::string& name) { return Item(name).id; }
};

// One call and its expected text; flags says which of the two setups the row needs.
struct Row {
  const char* exportName;
  const char* item;  // whose identifier is argument 2; "" for 0, "-" for -1
  std::int32_t raw;
  std::int32_t sign;
  bool flags;
  const char* text;
};

TEST_F(LiveTexts, EachExportDecodesItsValue) {
  // In the bank exports a delay selects (raw - 16384) / 16384 whatever the sign argument: 8192
  // reads -0.50000. Without one, sign chooses between raw / 32768 and (raw - 32768) / 32768, so
  // 8192 reads 0.250000 or -0.75000. The PID exports are signed in both cases and centred on
  // 32768; the flag only halves the divisor, so 49152 reads +0.50000 over 32768 and +1.00000 over
  // 16384.
  const Row rows[] = {
      {"VALAUXCMD", "CMD_ONOFF_MAP1", 1, 0, false, "      ON"},
      {"VALAUXCMD", "CMD_ONOFF_MAP1", 0, 0, false, "     OFF"},
      {"VALAUXCMD", "CMD_ONOFF_MAP1", 2, 0, false, "  ERROR+"},
      {"VALAUXCMD", "CMD_ONOFF_MAP1", -1, 0, false, "  ERROR+"},
      {"VALAUXCMD", "CMD_PWM_MAP1", 32768, 0, false, "1.000000"},
      {"VALAUXCMD", "CMD_PWM_MAP1", 32769, 0, false, "  ERROR+"},
      {"VALAUXCMD", "CMD_PWM_MAP1", 16384, 0, false, "0.500000"},
      {"VALAUXCMD", "CMD_PWM_MAP1", 1, 0, false, "0.000030"},
      {"VALAUXCMD", "CMD_PWM_MAP1", -1, 0, false, "-0.000030"},
      {"VALAUXCMD", "CMD_PWM_MAP1", INT_MIN, 0, false, "-65536.000000"},
      {"VALAUXCMD", "CMD_PWM_MAP1", 0, 1, false, "  -32768"},
      {"VALAUXCMD", "CMD_PWM_MAP1", 40000, 1, false, "   +7232"},
      {"VALAUXCMD", "CMD_PWM_MAP1", INT_MIN, 1, false, "-2147516416"},
      {"VALAUXCMD", "CMD_PWM_MAP1", INT_MAX, 1, false, "+2147450879"},
      {"VALAUXCMD", "CMD_BAD_MAP1", 70000, 0, false, "   70000"},
      {"VALAUXCMD", "CMD_BAD_MAP1", -1, 0, false, "4294967295"},
      {"VALAUXCMD", "CMD_ONOFF_MAP1_C", 1, 0, false, "        "},
      {"VALAUXCMD", "-", 1, 0, false, "        "},
      {"VALAUXCMD", "", 1, 0, false, "        "},
      {"VARAUXCMD", "CMD_ONOFF_MAP1_C", 1, 0, false, "      ON"},
      {"VARAUXCMD", "CMD_PWM_MAP1_C", 8192, 0, false, "0.250000"},
      {"VARAUXCMD", "CMD_PWM_MAP1_C", 8192, 1, false, "  -24576"},
      {"VARAUXCMD", "-", 1, 0, false, "        "},
      {"CAMRCMCMD", "", 16384, 0, true, "+0.00000"},
      {"CAMRCMCMD", "", 16384, 1, true, "+0.00000"},
      {"CAMRCMCMD", "", 16384, 0, false, "0.500000"},
      {"CAMRCMCMD", "", 16384, 1, false, "-0.50000"},
      {"CEMRCMCMD", "", 24576, 1, true, "+0.50000"},
      {"CEMRCMCMD", "", 32768 + 8192, 1, false, "+0.25000"},
      {"CA0RCOCMD", "", 0, 1, true, "-1.00000"},  // no delay on intake bank 1: signed Q15
      {"CA1RCOCMD", "", 0, 1, true, "-1.00000"},  // delay: offset Q14 around 16384
      {"CA1RCOCMD", "", 8192, 1, true, "-0.50000"},
      {"CA1RCOCMD", "", 8192, 1, false, "-0.75000"},
      {"CA1RCOCMD", "", 8192, 0, false, "0.250000"},
      {"CE0RCOCMD", "", 32768, 0, true, "+1.00000"},
      {"CE1RCOCMD", "", 32768, 0, true, "1.000000"},
      {"EL0RCOCMD", "", 8192, 0, true, "-0.50000"},
      {"EL1RCOCMD", "", 8192, 0, true, "0.250000"},
      {"CA0PIDCMD", "", 49152, 0, true, "+0.50000"},
      {"CA1PIDCMD", "", 49152, 1, true, "+1.00000"},
      {"CA1PIDCMD", "", 0, 0, true, "-2.00000"},
      {"CE0PIDCMD", "", 49152, 0, true, "+1.00000"},
      {"CE1PIDCMD", "", 49152, 0, true, "+0.50000"},
      {"EL0PIDCMD", "", 16384, 0, true, "-1.00000"},
      {"EL1PIDCMD", "", 16384, 0, true, "-0.50000"},
      {"CA1PIDCMD", "", INT_MIN, 0, true, "-131074.00000"},
      {"CE1PIDCMD", "", INT_MAX, 0, true, "+65534.99996"},
      {"CA1RCOCMD", "", INT_MIN, 0, true, "-131073.00000"},
      {"CAMRCMCMD", "", INT_MAX, 1, false, "+65534.99996"},
      {"CAMRCMCMD", "", INT_MAX, 0, false, "65535.999969"},
  };
  for (bool flags : {false, true}) {
    Start(flags);
    for (const Row& row : rows) {
      // Rows of the other setup are skipped, which keeps each configuration to a single start.
      if (row.flags != flags) continue;
      std::string item = row.item;
      std::int32_t id = item.empty() ? 0 : item == "-" ? -1 : Id(item);
      EXPECT_EQ(Text(row.exportName, id, row.raw, row.sign), row.text)
          << row.exportName << " " << item << " raw " << row.raw << " sign " << row.sign;
    }
    // Closes this configuration before the next pass loads the other one on the same machine.
    Call("CLSSETCMD", kCommandTable);
  }
}

// No configuration is started here, so each export has to return its blank text before it asks the
// host anything; the empty log checks that.
TEST_F(LiveTexts, AMachineWithoutContextGetsBlanks) {
  for (const char* exportName : {"VALAUXCMD", "VARAUXCMD", "CAMRCMCMD", "CEMRCMCMD", "CA0RCOCMD", "CA1RCOCMD",
                                 "CE0RCOCMD", "CE1RCOCMD", "EL0RCOCMD", "EL1RCOCMD", "CA0PIDCMD", "CA1PIDCMD",
                                 "CE0PIDCMD", "CE1PIDCMD", "EL0PIDCMD", "EL1PIDCMD"}) {
    for (std::int32_t number : {7, 2000, -1}) EXPECT_EQ(kestun.CallText(exportName, number, 0, 1, 0), kBlank);
  }
  EXPECT_TRUE(host.Log().empty());
}

// A key that is no companion is taken as a map: the scale input it shows (vertical for the axis
// selection (-1, n), horizontal for (n, -1)), from its edit copy while it has one, names the
// output by its companion.
class MapValue : public LiveTexts {
 protected:
  // The edit inputs are the shown inputs swapped. With raw 1 the on-off output reads ON and the
  // PWM output 0.000030, so the text alone tells which input was used. The log is cleared so that
  // the requests of the run do not count.
  void SetUp() override {
    Start(false);
    map = &Item("CMD_PWM_MAP1");
    map->verticalInput = Id("CMD_ONOFF_MAP1_C");
    map->horizontalInput = Id("CMD_PWM_MAP1_C");
    map->editVerticalInput = Id("CMD_PWM_MAP1_C");
    map->editHorizontalInput = Id("CMD_ONOFF_MAP1_C");
    host.ClearLog();
  }
  std::string Value(std::int32_t raw = 1) { return Text("VARAUXCMD", map->id, raw); }
  host::Item* map = nullptr;
};

TEST_F(MapValue, NamesTheOutputByTheScaleInputTheMapShows) {
  struct Case {
    std::uint32_t axes;
    std::int32_t editing;
    const char* text;
  };
  // The high half of the selection is its first number: 0xFFFF0005 is (-1, 5), vertical, and
  // 0x0003FFFF is (3, -1), horizontal. Both halves -1, or neither, select no axis and give blanks.
  for (const Case& c : {Case{0xFFFF0005, 0, "      ON"}, Case{0x0003FFFF, 0, "0.000030"}, Case{0xFFFF0005, 1, "0.000030"},
                        Case{0x0003FFFF, 1, "      ON"}, Case{0xFFFFFFFF, 0, "        "}, Case{0x00030005, 0, "        "},
                        Case{0x00000000, 0, "        "}}) {
    map->axisSelect = static_cast<std::int32_t>(c.axes);
    map->editing = c.editing;
    EXPECT_EQ(Value(), c.text) << std::hex << c.axes << " editing " << c.editing;
  }
}

TEST_F(MapValue, GivesBlanksForAnythingButAMapWithAUsableInput) {
  map->axisSelect = static_cast<std::int32_t>(0xFFFF0005u);
  map->kind = host::ItemKind::Table;
  EXPECT_EQ(Value(), kBlank);
  // Back to a map, so that the blanks below come from the input alone.
  map->kind = host::ItemKind::Map;
  map->verticalInput = 9999;  // names no item
  EXPECT_EQ(Value(), kBlank);
  map->verticalInput = -1;
  EXPECT_EQ(Value(), kBlank);
  map->verticalInput = Id("CMD_PWM");  // an item that is no companion
  EXPECT_EQ(Value(), kBlank);
  EXPECT_EQ(Text("VARAUXCMD", 9999, 1), kBlank);
  // Unlike a refused request, an unusable key or input is no error and opens no box.
  EXPECT_TRUE(BoxTexts().empty());
}

// Each failure is used up by one call, so the next call gets past that request and meets the next
// failure. If the edit test fails, the map counts as not being edited and its shown vertical input
// is used, hence ON.
TEST_F(MapValue, AFailedRequestIsReportedAndGivesBlanksButAFailedEditTestReadsTheMap) {
  map->axisSelect = static_cast<std::int32_t>(0xFFFF0005u);
  host.Fail(GetMapAxisSelect, 2, map->name, 1);
  EXPECT_EQ(Value(), kBlank);
  host.Fail(GetDataKind, 1, map->name, 1);
  EXPECT_EQ(Value(), kBlank);
  host.Fail(GetMapVerticalInput, 3, map->name, 1);
  EXPECT_EQ(Value(), kBlank);
  host.Fail(GetMapEditing, 4, map->name, 1);
  EXPECT_EQ(Value(), "      ON");
  EXPECT_THAT(BoxTexts(), ElementsAre("ECU 8\nAction canceled\nDll target error", "ECU 8\nAction canceled\nDll data error",
                                      "ECU 8\nAction canceled\nDll action error",
                                      "ECU 8\nAction canceled\nAcces rights too low"));
}

// The host may close or rerun the configuration while a box of the text's requests is open.
TEST_F(MapValue, AConfigurationClosedDuringABoxGivesBlanks) {
  map->axisSelect = static_cast<std::int32_t>(0xFFFF0005u);
  host.Fail(GetMapEditing, 4, map->name, 1);
  // The box opens in the middle of the text's requests, and the configuration is gone when it
  // returns. The same failure gives ON while the configuration stays open, so the blank shows that
  // nothing found before the box is used after it.
  desktop.AnswerNextBox([this](const platform::MessageBoxInfo&) {
    Call("CLSSETCMD", kCommandTable);
    return IDOK;
  });
  EXPECT_EQ(Value(), kBlank);
}

}  // namespace
}  // namespace outputs_test
