// The paddle-shift gear recorder: the valve commands it writes while its buttons are held, the
// machine's answer that enables them, the valves switched off whichever way it closes, and the
// limits it records.
#include <gmock/gmock.h>

#include <functional>

#include "paddle_resource.h"
#include "variant_fixture.h"

namespace gearbox_test {
namespace {

using ::testing::ElementsAre;
using ::testing::ElementsAreArray;
using ::testing::IsEmpty;
using ::testing::SizeIs;

// Bit 0x8000 is set in each command of a running valve test, and the low bits select the valve: 1
// for down, 2 for up. Zero ends the test.
constexpr std::int32_t kOff = 0, kReleased = 0x8000, kDown = 0x8001, kUp = 0x8002;
// Bits of the machine's answer. Other bits may be set beside them: 0x4000 | 0x8000 enables the
// buttons just as 0x4000 does.
constexpr std::int32_t kMayDrive = 0x4000, kMayNotDrive = 0x2000;
constexpr std::int32_t kTick = 1000;  // ms of host time: five ticks make a sample

// Plays the machine and the host around the recorder: live values and ticks feed the samples, an
// answer unlocks the valve buttons, and host calls can interrupt it. ValveCommands() then shows
// what the recorder wrote.
class PaddleRecorder : public VariantTest {
 protected:
  void SetLevel(std::int32_t level) { behaviour->SetLive("NIVSETGEA", kLiveValues[0], level); }
  void Tick() { behaviour->Tick("TIMSETGEA", kTick); }
  // The machine answers in the valve test variable.
  void Answer(std::int32_t value) { behaviour->SetLive("TSTSETGEA", kValveTest, value); }
  // Calls the named export with the action of the running setting, as the host would during a
  // recording.
  void HostCall(const char* exportName) { behaviour->Call(exportName, kAction); }

  // Registers a step that presses the button in the set-up dialog. Call it after Start() and
  // before the step meant for the recorder, because steps are taken in order.
  void OpenRecorder() {
    Step([](Ui dialog) { dialog.Item(IDC_GPD_RECORD_GEARS).Click(); });
  }
  // One gear sampled at a steady level: "Record and Next", then five ticks.
  void RecordGear(Ui recorder, std::int32_t level) {
    // The level is set before the click so that all five ticks of the sample see the same value.
    SetLevel(level);
    recorder.Item(IDC_RPD_NEXT).Click();
    for (int tick = 0; tick < 5; ++tick) Tick();
  }
  void RecordEveryGear(Ui recorder) {
    // One level for each of the four gears of PaddleSetup(). After the last one the recorder
    // closes by itself.
    for (std::int32_t level : {1000, 2000, 3000, 4500}) RecordGear(recorder, level);
  }
};

TEST_F(PaddleRecorder, DrivesTheValvesWhileItsButtonsAreHeld) {
  Start(PaddleSetup());
  OpenRecorder();
  Step([this](Ui recorder) {
    EXPECT_EQ(recorder.Text(), L"Gears potentiometer values recording ECU 8");
    // The released command goes out on opening, before the machine has answered. The buttons stay
    // disabled until it does.
    EXPECT_THAT(ValveCommands(), ElementsAre(kReleased)) << "the recorder opens the valve test";
    Ui up = recorder.Item(IDC_RPD_UP_VALVE), down = recorder.Item(IDC_RPD_DOWN_VALVE);
    EXPECT_FALSE(up.Enabled());
    EXPECT_FALSE(down.Enabled());
    Answer(kMayDrive | 0x8000);
    EXPECT_TRUE(up.Enabled());
    EXPECT_TRUE(down.Enabled());
    up.MouseDown();
    EXPECT_EQ(ValveCommands().back(), kUp);
    up.MouseUp();
    down.MouseDown();
    EXPECT_EQ(ValveCommands().back(), kDown);
    // Letting go outside the button must still release the valve, or it would stay driven.
    down.MouseUp(false);  // let go away from the button
    recorder.Item(IDCANCEL).Click();
  });
  BeginSetting(kAction);
  // The whole conversation in order. Each press is followed by its own release, and closing adds
  // the final zero.
  EXPECT_THAT(ValveCommands(), ElementsAre(kReleased, kUp, kReleased, kDown, kReleased, kOff));
  EXPECT_EQ(ValveSends(), 6u) << "each command is sent to the machine";
  EXPECT_THAT(MapWrites(), IsEmpty());
}

TEST_F(PaddleRecorder, AMachineThatForbidsTheValvesKeepsTheButtonsDisabled) {
  Start(PaddleSetup());
  OpenRecorder();
  Step([this](Ui recorder) {
    // The refusal comes first and stands, so the permission after it changes nothing. The press
    // then fails and no drive command appears between opening and closing.
    Answer(kMayNotDrive);
    Answer(kMayDrive);
    EXPECT_FALSE(recorder.Item(IDC_RPD_UP_VALVE).Enabled()) << "only the first answer counts";
    EXPECT_FALSE(recorder.Item(IDC_RPD_UP_VALVE).MouseDown());
  });
  BeginSetting(kAction);
  EXPECT_THAT(ValveCommands(), ElementsAre(kReleased, kOff));
}

// However the recorder closes while the Up valve is driven, the machine leaves the valve test,
// once, and no command follows.
struct WayOut {
  // The commands are the full list from opening to closing, so an extra or repeated command fails
  // the case too. The boxes are compared in the same strict way.
  const char* what;
  std::function<void(PaddleRecorder&, Ui)> close;
  std::vector<std::int32_t> commands;
  std::vector<std::string> boxes;
};

// The using lines make the protected helpers public, because the lambdas in the case table are not
// members of the fixture.
class ValvesOff : public PaddleRecorder, public ::testing::WithParamInterface<WayOut> {
 public:
  using PaddleRecorder::HostCall;
  using PaddleRecorder::RecordEveryGear;
  using PaddleRecorder::SetLevel;
  using PaddleRecorder::Tick;
};

void HoldUp(Ui recorder) { recorder.Item(IDC_RPD_UP_VALVE).MouseDown(); }
// WayOut is declared before ValvesOff, so its function takes the base class. The cast back is
// valid because the test that calls it is itself a ValvesOff.
ValvesOff& Test(PaddleRecorder& test) { return static_cast<ValvesOff&>(test); }

TEST_P(ValvesOff, WhicheverWayTheRecorderCloses) {
  Start(PaddleSetup());
  OpenRecorder();
  Step([this](Ui recorder) {
    // Without this answer the Up button would stay disabled and HoldUp() would drive nothing.
    Answer(kMayDrive);
    GetParam().close(*this, recorder);
  });
  std::vector<CString> after;
  // Takes the caption of whatever window is open next. If the recorder were still there its
  // caption would be caught, while an empty list is accepted because the setting may have ended
  // altogether.
  Step([&after](Ui dialog) { after.push_back(dialog.Text()); });
  BeginSetting(kAction);
  EXPECT_THAT(ValveCommands(), ElementsAreArray(GetParam().commands));
  EXPECT_THAT(BoxTexts(), ElementsAreArray(GetParam().boxes));
  for (const CString& caption : after) EXPECT_NE(caption, L"Gears potentiometer values recording ECU 8");
}

const char* const kSwitchedOff = "Machine connection switch off\nAction aborted";
const char* const kAbove5Volts =
    "Gearbox potentiometer value reading error\nThe value is higher than 5 volts\nAction canceled";

// Cancel, a finished recording and the host's cancel go straight from driving to off. The two ways
// that show a box release the valve first and then switch off, which gives one more command.
INSTANTIATE_TEST_SUITE_P(Ways, ValvesOff,
                         ::testing::Values(WayOut{"Cancel",
                                                  [](PaddleRecorder&, Ui r) {
                                                    HoldUp(r);
                                                    r.Item(IDCANCEL).Click();
                                                  },
                                                  {kReleased, kUp, kOff},
                                                  {}},
                                           WayOut{"EveryGearRecorded",
                                                  [](PaddleRecorder& test, Ui r) {
                                                    HoldUp(r);
                                                    // All four gears are recorded with the Up button
                                                    // held down, and no release is expected between
                                                    // them.
                                                    Test(test).RecordEveryGear(r);
                                                  },
                                                  {kReleased, kUp, kOff},
                                                  {}},
                                           WayOut{"TheHostsCancel",
                                                  [](PaddleRecorder& test, Ui r) {
                                                    HoldUp(r);
                                                    Test(test).HostCall("RSTSETGEA");
                                                  },
                                                  {kReleased, kUp, kOff},
                                                  {}},
                                           WayOut{"Disconnection",
                                                  [](PaddleRecorder& test, Ui r) {
                                                    HoldUp(r);
                                                    Test(test).HostCall("DECSETGEA");
                                                  },
                                                  {kReleased, kUp, kReleased, kOff},
                                                  {kSwitchedOff}},
                                           WayOut{"APositionAbove5Volts",
                                                  [](PaddleRecorder& test, Ui r) {
                                                    // 6000 is above the limit of 5000. The recording is
                                                    // started before the valve is held, and the first
                                                    // tick then finds the value and cancels the action.
                                                    Test(test).SetLevel(6000);
                                                    r.Item(IDC_RPD_NEXT).Click();
                                                    HoldUp(r);
                                                    Test(test).Tick();
                                                  },
                                                  {kReleased, kUp, kReleased, kOff},
                                                  {kAbove5Volts}}),
                         [](const auto& param) { return std::string(param.param.what); });

TEST_F(PaddleRecorder, RecordsTheLimitsOfEveryGearIntoTheMapOkWrites) {
  Start(PaddleSetup());
  OpenRecorder();
  Step([this](Ui recorder) {
    EXPECT_EQ(recorder.Item(IDC_RPD_GEAR_NAME).Text(), L"REVERSE");
    RecordGear(recorder, 1000);
    EXPECT_EQ(recorder.Item(IDC_RPD_GEAR_NAME).Text(), L"NEUTRAL");
    EXPECT_EQ(recorder.Item(IDC_RPD_VALUE).Text(), L"Waiting to record");
    SetLevel(2000);
    recorder.Item(IDC_RPD_NEXT).Click();
    Tick();
    // One tick moves the bar by its 1000 ms. The four ticks that follow complete the sample of
    // five.
    EXPECT_EQ(recorder.Item(IDC_RPD_PROGRESS).Position(), kTick);
    for (int tick = 0; tick < 4; ++tick) Tick();
    for (std::int32_t level : {3000, 4500}) RecordGear(recorder, level);
  });
  Step([](Ui dialog) {
    // Back in the set-up dialog the first gear is shown, already with its recorded low limit.
    EXPECT_EQ(dialog.Item(IDC_GPD_LOW_VALUE).Text(), L"600") << "the gear shown again";
    dialog.Item(IDOK).Click();
  });
  BeginSetting(kAction);
  ASSERT_THAT(MapWrites(), SizeIs(1));
  // A limit lies 40 % of the gap to the neighbouring gear away from the level. Between 1000 and
  // 2000 that is 400, giving 1400 and 1600; between 3000 and 4500 it is 600, giving 3600 and 3900.
  // The outer gears use the same margin outwards: 1000 - 400 = 600, while 4500 + 600 = 5100 is
  // held at 5000.
  Words expected = StablePaddleMap()
                       .Set(65, 600)
                       .Set(66, 1400)
                       .Set(69, 1600)
                       .Set(70, 2400)
                       .Set(73, 2600)
                       .Set(74, 3600)
                       .Set(77, 3900)
                       .Set(78, 5000)
                       .Words();
  EXPECT_EQ(Written(), expected);
  // The valve test is ended even though no valve was driven during this recording.
  EXPECT_EQ(ValveCommands().back(), kOff);
}

TEST_F(PaddleRecorder, NeedsAConnectedMachine) {
  GearboxSetup setup = PaddleSetup();
  // With this machine the connection counts as switched off. The button then gives the message and
  // not even the opening valve command is written.
  setup.machine = 5;
  Start(setup);
  OpenRecorder();
  BeginSetting(kAction);
  EXPECT_THAT(BoxTexts(), ElementsAre(kSwitchedOff));
  EXPECT_THAT(ValveCommands(), IsEmpty());
}

}  // namespace
}  // namespace gearbox_test
