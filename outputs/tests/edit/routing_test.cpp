// The routing of a setting action's target to a command and a dialog, the normalisation's limit
// of a map's data, and the motor dialog's fixed input for every selector, driven directly.
#include <gmock/gmock.h>

#include <optional>

#include "actions/ActionRouting.h"
#include "actions/MapNormalisation.h"
#include "direct_fixture.h"
#include "edit_resource.h"
#include "mapscale/CVekCalMotDialog.h"
#include "platform/ui.h"

namespace outputs_test {
namespace {

using Words = std::vector<std::uint16_t>;

// One output pair: positive code on the first, negative code on the second.
void AddPair(OutputsSetup& setup, const std::string& name, std::uint16_t positive, std::uint16_t negative,
             Words record = {}) {
  const std::size_t first = setup.Add({name, record.empty() ? Record(positive, 0x8000, 1000) : record});
  setup.Add({name + "_NEG", Record(negative, 0x8000, 1000)});
  setup.Pair(first, first + 1);
}

// Commands by index: 2 a PWM output with both maps; 3, 4 a motorized throttle of bank 1 whose
// record is of unknown form (status -1); 5, 6 electric motor 1; 7, 8 electric motor 2 whose
// variable is no configuration item (status -2); 9, 10 a throttle of bank 2; 11, 12 and 13, 14
// the valve lift loops; 15 a fuel pressure pilot of MAP_PHASE_MPC; 16, 17 a second electric
// motor 1.
OutputsSetup RoutedOutputs() {
  OutputsSetup setup;
  Command pwm{"CMD_PWM", Record(0x2000, 0x8000, 250)};
  pwm.map1 = pwm.map2 = true;
  setup.Add(pwm);
  Words unknownForm = Record(0x2808, 0x8000, 1000);
  unknownForm.push_back(0);
  unknownForm[0] = 42;
  AddPair(setup, "CMD_THROTTLE1", 0x2808, 0x280C, unknownForm);
  AddPair(setup, "CMD_MOTOR1", 0x280A, 0x280E);
  AddPair(setup, "CMD_MOTOR2", 0x280B, 0x280F);
  AddPair(setup, "CMD_THROTTLE2", 0x2809, 0x280D);
  AddPair(setup, "CMD_LIFT1", 0x281A, 0x281B);
  AddPair(setup, "CMD_LIFT2", 0x281C, 0x281D);
  Command pilot{"CMD_PILOT", Record(0x4001, 0x8000, 4)};
  pilot.allowed = kSingles;
  pilot.map2 = true;
  setup.Add(pilot);
  AddPair(setup, "CMD_MOTOR1B", 0x280A, 0x280E);
  return setup;
}

class Routing : public DirectTest {
 protected:
  void SetUp() override {
    Load(RoutedOutputs());
    Item("CMD_MOTOR2").accessWord = 0;
    ctx.RunConfiguration(kCommandTable.c_str());
    ASSERT_TRUE(ctx.Configured());
  }
};

struct Route {
  std::string target;
  std::optional<EditRoute> route;
};

constexpr EditRoute Motor(std::int32_t command, std::int32_t fixedInput, bool integral) {
  return {command, EditDialog::MotorMap, (fixedInput << kFixedInputShift) | (integral ? kIntegralTerm : 0)};
}

TEST_F(Routing, TheFirstRuleThatMatchesChoosesCommandAndDialog) {
  ASSERT_EQ(ctx.GetCommandStatus(3), kUnknownForm);
  ASSERT_EQ(ctx.GetCommandStatus(7), kNotChecked);
  ASSERT_EQ(ctx.mpcCommand, 15);
  const Route routes[] = {
      {SettingsOf("CMD_PWM"), EditRoute{2, EditDialog::Settings, 0}},
      {SettingsOf("CMD_MOTOR2"), EditRoute{7, EditDialog::Settings, 0}},
      {Map1Of("CMD_PWM"), EditRoute{2, EditDialog::Map, 0}},
      {Map2Of("CMD_PWM"), EditRoute{2, EditDialog::Map, kSecondMap}},
      {Map2Of("CMD_PILOT"), EditRoute{15, EditDialog::Map, kSecondMap}},
      {"MAP_PHASE_MPC", EditRoute{15, EditDialog::Map, kSecondMap}},
      {"MAP_PHASE_MPD", std::nullopt},  // no pilot
      {"MAP_ELMOT_CONS_0", EditRoute{5, EditDialog::Map, 0}},  // the first of two
      {"MAP_ELMOT_CONS_1", std::nullopt},                     // its command is not checked
      {"MAP_ELMOT_DERI_0", Motor(3, 0, false)},               // 0x2808 whatever its status
      {"MAP_ELMOT_INTC_0", Motor(3, 0, true)},
      {"MAP_ELMOT_DERI_1", std::nullopt},
      {"MAP_ELMOT_INTC_1", std::nullopt},
      {"MAP_ELPBN_DERI_0", Motor(9, 1, false)},
      {"MAP_ELPBN_INTC_0", Motor(9, 1, true)},
      {"MAP_VVLFT_DERI_0", Motor(11, 2, false)},
      {"MAP_VVLFT_INTC_0", Motor(11, 2, true)},
      {"MAP_VVLFT_DERI_1", Motor(13, 3, false)},
      {"MAP_VVLFT_INTC_1", Motor(13, 3, true)},
      {"CMD_PWM", std::nullopt},  // a configuration variable is no target
      {"", std::nullopt},
  };
  for (const Route& expected : routes) {
    SCOPED_TRACE(expected.target);
    const std::optional<EditRoute> route = RouteSetAction(ctx, expected.target.c_str());
    ASSERT_EQ(route.has_value(), expected.route.has_value());
    if (!route) continue;
    EXPECT_EQ(route->command, expected.route->command);
    EXPECT_EQ(route->dialog, expected.route->dialog);
    EXPECT_EQ(route->selector, expected.route->selector);
  }
}

// A command's status decides the fixed maps: 0 or more counts, -1 and -2 do not; a record too
// short for its code carries none.
TEST_F(Routing, FixedMapsFollowTheStatusAndTheRecordsCode) {
  ctx.status[5] = kHasErrors;
  EXPECT_EQ(RouteSetAction(ctx, "MAP_ELMOT_CONS_0")->command, 5);
  ctx.status[5] = kUnknownForm;
  EXPECT_EQ(RouteSetAction(ctx, "MAP_ELMOT_CONS_0")->command, 16);
  ctx.records[16].resize(6);
  EXPECT_FALSE(RouteSetAction(ctx, "MAP_ELMOT_CONS_0"));
  ctx.status.resize(3);  // commands without status count as -1
  EXPECT_FALSE(RouteSetAction(ctx, "MAP_VVLFT_DERI_1"));
  EXPECT_EQ(RouteSetAction(ctx, "MAP_ELMOT_DERI_0")->command, 3);
}

// The data limited by the code; a block that is not a well-formed map (counts that do not hold,
// an axis that does not ascend) is left alone.
TEST(MapNormalisation, LimitsTheDataByTheCode) {
  struct Case {
    Words words;
    std::uint16_t code;
    bool changed;
    Words data;  // the data values after
  };
  auto withData = [](Words block, const Words& data) {
    std::copy(data.begin(), data.end(), block.end() - static_cast<std::ptrdiff_t>(data.size()));
    return block;
  };
  const Words map = MapWords(2, 3);  // 6 data values
  Words shortMap = map;
  shortMap.resize(8);
  Words wrongCounts = map;
  wrongCounts[1] = 3;
  Words descendingAxis = map;
  std::swap(descendingAxis[9], descendingAxis[10]);
  const Case cases[] = {
      {withData(map, {0, 1, 2, 65535, 1, 0}), 0x1001, true, {0, 1, 1, 1, 1, 0}},
      {withData(map, {0, 1, 1, 0, 1, 0}), 0x1001, false, {0, 1, 1, 0, 1, 0}},
      {withData(map, {32768, 32769, 65535, 7, 0, 40000}), 0x2000, true, {32768, 32768, 32768, 7, 0, 32768}},
      {withData(map, {32768, 32769, 65535, 7, 0, 40000}), 0x4000, true, {32768, 32768, 32768, 7, 0, 32768}},
      {withData(map, {5, 6, 7, 8, 9, 10}), 0x0001, false, {5, 6, 7, 8, 9, 10}},
      {withData(wrongCounts, {5, 6, 7, 8, 9, 10}), 0x1001, false, {5, 6, 7, 8, 9, 10}},
      {withData(descendingAxis, {5, 6, 7, 8, 9, 10}), 0x1001, false, {5, 6, 7, 8, 9, 10}},
  };
  for (const Case& c : cases) {
    Words words = c.words;
    EXPECT_EQ(LimitMapData(words, c.code), c.changed) << c.code;
    EXPECT_EQ(Words(words.end() - 6, words.end()), c.data) << c.code;
    EXPECT_TRUE(std::equal(words.begin(), words.end() - 6, c.words.begin())) << "only the data changes";
  }
  Words words = shortMap;
  EXPECT_FALSE(LimitMapData(words, 0x1001));
  EXPECT_EQ(words, shortMap);
}

// The motor dialog's fixed vertical input by its number: the four ECART inputs, none above.
TEST_F(Routing, TheMotorDialogShowsTheFixedInputOfItsSelector) {
  for (const char* name : {"ECART_ELMOT_0", "ECART_ELMOT_1", "ECART_VVLFT_0", "ECART_VVLFT_1"})
    Set().Add(host::IntItem(name, 0)).label = std::string("error ") + name;
  const std::vector<CString> shown[] = {{L"error ECART_ELMOT_0"}, {L"error ECART_ELMOT_1"}, {L"error ECART_VVLFT_0"},
                                        {L"error ECART_VVLFT_1"}, {L"NO DATA"},             {L"NO DATA"}};
  for (std::int32_t fixed = 0; fixed < 6; ++fixed) {
    const std::int32_t selector = (fixed == 5 ? 0xFF : fixed) << kFixedInputShift | 5;
    CVekCalMotDialog dialog(nullptr, &ctx, L"Motor", selector, ctx.CommandCount());
    desktop.AddStep([&](CWnd& open) {
      platform::Ui fixedInput = platform::Ui(open).Item(IDC_VERTICAL_INPUT);
      EXPECT_EQ(fixedInput.Entries(), shown[fixed]) << fixed;
      EXPECT_FALSE(fixedInput.Enabled());
      platform::Ui(open).Item(IDCANCEL).Click();
    });
    EXPECT_EQ(dialog.DoModal(), IDCANCEL);
  }
}

}  // namespace
}  // namespace outputs_test
