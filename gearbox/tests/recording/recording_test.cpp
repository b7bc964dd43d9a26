// Gear recording from the set-up dialog: live values and host ticks through the exports, the
// recorder as a person sees it, and the limits it computes into the map that OK writes.
#include <gmock/gmock.h>

#include "ratio_resource.h"
#include "setup_resource.h"
#include "variant_fixture.h"

namespace gearbox_test {
namespace {

using ::testing::ElementsAre;
using ::testing::ElementsAreArray;
using ::testing::IsEmpty;
using ::testing::SizeIs;

constexpr std::int32_t kTick = 1000;  // ms of host time per tick: five ticks make a sample
const char* const kSwitchedOff = "Machine connection switch off\nAction aborted";
const char* const kAbove5Volts =
    "Gearbox potentiometer value reading error\nThe value is higher than 5 volts\nAction canceled";

using Levels = std::vector<std::int32_t>;  // the position level when "Record and Next" is pressed, then at each tick

// Drives the recorder through the same exports the host uses. The steps are queued first and run
// when BeginSetting opens the dialogs, so their order must match the order in which the dialogs
// appear.
class Recording : public SetupTest {
 protected:
  void SetLevel(std::int32_t level) { behaviour->SetLive("NIVSETGEA", kLiveValues[0], level); }
  void Tick() { behaviour->Tick("TIMSETGEA", kTick); }

  // One gear: engaged at its first level, "Record and Next", then a tick per further level.
  void RecordGear(Ui recorder, const Levels& levels) {
    // The level has to be live before the button is pressed, because the press itself takes the
    // first value of the sample. Likewise each further level is set before the tick that reads it.
    SetLevel(levels.front());
    recorder.Item(IDC_REC_NEXT).Click();
    for (std::size_t k = 1; k < levels.size(); ++k) {
      SetLevel(levels[k]);
      Tick();
    }
  }
  void OpenRecorder() {
    Step([](Ui dialog) { dialog.Item(IDC_RECORD_GEARS).Click(); });
  }
  // The same queue as Step; the name only tells the reader that the recorder is the dialog on top
  // when the step runs.
  void InRecorder(std::function<void(Ui)> step) { Step(std::move(step)); }
  void ThenOk() {
    Step([](Ui dialog) { dialog.Item(IDOK).Click(); });
  }
  // The gear limits of a map, low and high for each gear.
  static std::vector<std::pair<int, int>> LimitsOf(const Words& map) {
    std::vector<std::pair<int, int>> limits;
    // The gear records start at word 65 and take four words each, low and high first. The bound at
    // + 3 lets only whole records through.
    for (std::size_t at = 65; at + 3 < map.size(); at += 4) limits.emplace_back(map[at], map[at + 1]);
    return limits;
  }
};

// Names and gears run in parallel: the recorder asks for one sample per gear of the map, so a case
// needs one Levels entry for each name.
struct RecordingCase {
  const char* what;
  std::vector<std::uint16_t> names;
  std::vector<Levels> gears;
  std::vector<std::pair<int, int>> limits;
};

class RecordedLimits : public Recording, public ::testing::WithParamInterface<RecordingCase> {};

// Each gear is sampled for 5000 ms of host time; the limits lie 40 % of the way towards the
// neighbouring means.
TEST_P(RecordedLimits, FollowFromTheMeanOfEachGear) {
  const RecordingCase& c = GetParam();
  GearboxSetup setup;
  GearboxMap map = PotentiometerMap();
  map.gears.clear();
  // The gears start at 0 to 5000, which no case expects, so limits left unrecorded would show up
  // as a failure.
  for (std::uint16_t name : c.names) map.Gear(0, 5000, 0, name);
  setup.map = map.Words();
  Start(setup);
  OpenRecorder();
  // The step runs later, inside BeginSetting, and therefore carries its own copy of the levels
  // instead of the loop's reference.
  for (const Levels& gear : c.gears) InRecorder([&, gear](Ui recorder) { RecordGear(recorder, gear); });
  ThenOk();
  BeginSetting();
  ASSERT_THAT(MapWrites(), SizeIs(1));
  EXPECT_EQ(LimitsOf(MapWrites()[0]), c.limits);
  EXPECT_THAT(BoxTexts(), IsEmpty());
  // No step is left over, so the recorder took one sample for each gear, closed by itself and gave
  // way to the set-up dialog's OK.
  EXPECT_EQ(desktop.PendingSteps(), 0u);
}

// Six equal levels, one for the press and five for the ticks that fill the 5000 ms.
const Levels Steady(std::int32_t level) { return Levels(6, level); }

// In the second case the six levels of the first gear add up to 2100, mean 350, and those of the
// second to 18005, mean 3000.83 cut to 3000. The gap of 2650 gives 1060 on either side: 350 - 1060
// is below 0 and becomes 0, 350 + 1060 = 1410, 3000 - 1060 = 1940 and 3000 + 1060 = 4060.
INSTANTIATE_TEST_SUITE_P(
    Sequences, RecordedLimits,
    ::testing::Values(
        RecordingCase{"five gears",
                      {0x7FFF, 0x8000, 0x8001, 0x8002, 0x8003},
                      {Steady(500), Steady(1000), Steady(2000), Steady(3000), Steady(4500)},
                      {{300, 700}, {800, 1400}, {1600, 2400}, {2600, 3600}, {3900, 5000}}},
        RecordingCase{"changing levels give their truncated mean (350 and 3000); a low limit below 0 is 0",
                      {0x8000, 0x8001},
                      {{100, 200, 300, 400, 500, 600}, {3000, 3001, 3001, 3001, 3001, 3001}},
                      {{0, 1410}, {1940, 4060}}},
        RecordingCase{"one gear reaches towards both ends of the range", {0x8000}, {Steady(2000)}, {{1200, 3200}}},
        RecordingCase{"a tie at the smallest mean", {0x7FFF, 0x8000, 0x8001},
                      {Steady(1000), Steady(1000), Steady(3000)}, {{1000, 1000}, {200, 1800}, {2200, 3800}}}),
    [](const auto& param) { return "Case" + std::to_string(param.index); });

TEST_F(Recording, TheRecorderShowsTheGearItsSampleAndItsProgress) {
  Start();
  OpenRecorder();
  InRecorder([&](Ui recorder) {
    EXPECT_EQ(recorder.Text(), L"Gears potentiometer values recording ECU 8");
    EXPECT_EQ(recorder.Item(IDC_REC_GEAR_NAME).Text(), L"REVERSE");
    EXPECT_EQ(recorder.Item(IDC_REC_VALUE).Text(), L"Waiting to record");
    EXPECT_FALSE(recorder.Item(IDOK).Visible());
    EXPECT_TRUE(recorder.Item(IDC_REC_NEXT).HasFocus());
    // Searching backwards from position 0 can only match at the very start, so this compares the
    // beginning of the help text and leaves the rest open.
    EXPECT_EQ(recorder.Item(IDC_REC_HELP).Text().Str().rfind(L"This function must be executed only after", 0), 0u);
    Tick();
    EXPECT_EQ(recorder.Item(IDC_REC_PROGRESS).Position(), 0) << "nothing is sampled before the button";
    SetLevel(1000);
    recorder.Item(IDC_REC_NEXT).Click();
    // The level at the press is shown at once, as the mean of the one value taken so far.
    EXPECT_EQ(recorder.Item(IDC_REC_VALUE).Text(), L"1000");
    // Stops one tick short of a full sample; the fifth tick moves on to the next gear and sets the
    // progress back to 0.
    for (int tick = 1; tick <= 4; ++tick) {
      SetLevel(1000 + 600 * tick);
      Tick();
      EXPECT_EQ(recorder.Item(IDC_REC_PROGRESS).Position(), tick * kTick);
    }
    EXPECT_EQ(recorder.Item(IDC_REC_VALUE).Text(), L"2200");  // (1000 + 1600 + 2200 + 2800 + 3400) / 5
    recorder.Item(IDC_REC_NEXT).Click();  // ignored while sampling
    // This tick completes 5000 ms. Had the second press restarted the sample, the gear would not
    // change here.
    Tick();
    EXPECT_EQ(recorder.Item(IDC_REC_PROGRESS).Position(), 0);
    EXPECT_EQ(recorder.Item(IDC_REC_GEAR_NAME).Text(), L"NEUTRAL");
    EXPECT_EQ(recorder.Item(IDC_REC_VALUE).Text(), L"Waiting to record");
    recorder.Item(IDCANCEL).Click();
  });
  // Cancel closes only the recorder, so the set-up dialog still needs its own OK before the action
  // can end.
  ThenOk();
  BeginSetting();
  EXPECT_THAT(MapWrites(), IsEmpty()) << "a cancelled recording changes nothing";
  EXPECT_THAT(Ended(), ElementsAre("SETGEA_1"));
}

// The sample stops before the message, so ticks during it open no other one.
TEST_F(Recording, AMeanAbove5VoltsAbortsOnce) {
  Start();
  OpenRecorder();
  InRecorder([&](Ui recorder) {
    SetLevel(5000);
    recorder.Item(IDC_REC_NEXT).Click();
    SetLevel(5200);
    // The answer must be in place before the tick that raises the message. Its two ticks arrive
    // while the box is still open, which is when a sample left running would raise a second one.
    desktop.AnswerNextBox([&](const platform::MessageBoxInfo&) {
      Tick();
      Tick();
      return IDOK;
    });
    Tick();
  });
  Step([](Ui dialog) {
    EXPECT_EQ(dialog.Text(), L"Gearbox setting ECU 8") << "the recorder has closed";
    dialog.Item(IDOK).Click();
  });
  BeginSetting();
  EXPECT_THAT(BoxTexts(), ElementsAre(kAbove5Volts));
  EXPECT_EQ(desktop.Boxes()[0].caption, "Dralen");
  EXPECT_THAT(MapWrites(), IsEmpty());
}

// Either value can rule out a recording: a machine number below 8 does so even with a connection
// of 1, and a connection of -1 does so even for machine 8.
struct Offline {
  const char* what;
  std::int32_t machine;
  std::int32_t connection;
  std::vector<std::string> boxes;
};

class RecordingOffline : public Recording, public ::testing::WithParamInterface<Offline> {};

TEST_P(RecordingOffline, RecordsNothing) {
  GearboxSetup setup;
  setup.machine = GetParam().machine;
  Start(setup);
  Set().machine.connection = GetParam().connection;
  // No step is queued for a recorder, so the OK that follows must find the set-up dialog still on
  // top.
  OpenRecorder();
  ThenOk();
  BeginSetting();
  EXPECT_EQ(BoxTexts(), GetParam().boxes);
  EXPECT_THAT(desktop.CancelledDialogs(), IsEmpty()) << "no recorder opened";
  EXPECT_THAT(MapWrites(), IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(
    Machines, RecordingOffline,
    ::testing::Values(Offline{"below machine 8", 7, 1, {kSwitchedOff}},
                      Offline{"switched off", 8, -1, {kSwitchedOff}}),
    [](const auto& param) { return "Case" + std::to_string(param.index); });

// A connection that cannot be read counts as switched off, so two messages follow each other: the
// host's error and then the refusal to record.
TEST_F(Recording, AConnectionThatCannotBeReadIsReportedAndRecordsNothing) {
  Start();
  host.Fail(GetMachineConnection, ResultTargetError);
  OpenRecorder();
  ThenOk();
  BeginSetting();
  EXPECT_THAT(BoxTexts(), ElementsAre("ECU 8\nAction canceled\nDll target error", kSwitchedOff));
}

// The machine disconnected: 17011, the recorder closes, the set-up dialog stays.
TEST_F(Recording, TheDisconnectionClosesTheRecorder) {
  Start();
  OpenRecorder();
  InRecorder([&](Ui recorder) {
    SetLevel(1000);
    // The sample is already running when the notice arrives, so the recorder has to give it up
    // halfway.
    recorder.Item(IDC_REC_NEXT).Click();
    Tick();
    // The notice carries the name of the action it is meant for; one for another action must leave
    // the recorder and its sample alone.
    behaviour->Call("DECSETGEA", "OTHER_ACTION");
    EXPECT_THAT(BoxTexts(), IsEmpty()) << "the notice names another action";
    behaviour->Call("DECSETGEA", "SETGEA_1");
  });
  Step([](Ui dialog) {
    EXPECT_EQ(dialog.Text(), L"Gearbox setting ECU 8");
    dialog.Item(IDOK).Click();
  });
  BeginSetting();
  EXPECT_THAT(BoxTexts(), ElementsAre(kSwitchedOff));
  // The mask keeps only the icon bits of the box type, so the comparison does not depend on its
  // buttons.
  EXPECT_EQ(desktop.Boxes()[0].type & MB_ICONMASK, MB_ICONERROR);
  EXPECT_THAT(MapWrites(), IsEmpty());
  EXPECT_THAT(Ended(), ElementsAre("SETGEA_1"));
}

// The host's cancel closes the recorder first, then the set-up dialog.
TEST_F(Recording, TheHostsCancelClosesTheRecorderAndTheDialog) {
  Start();
  OpenRecorder();
  InRecorder([&](Ui recorder) {
    SetLevel(1000);
    recorder.Item(IDC_REC_NEXT).Click();
    behaviour->Call("RSTSETGEA", "SETGEA_1");
  });
  BeginSetting();
  EXPECT_EQ(desktop.PendingSteps(), 0u);
  EXPECT_THAT(desktop.CancelledDialogs(), IsEmpty());
  EXPECT_THAT(MapWrites(), IsEmpty());
  EXPECT_THAT(Ended(), ElementsAre("SETGEA_1"));
}

// Recorded limits are shown at once and go with the rest of the edits.
TEST_F(Recording, TheRecordedLimitsAreShownOnTheGearPage) {
  GearboxSetup setup;
  GearboxMap map = PotentiometerMap();
  // Two gears, so that the two recordings below complete the recorder and hand control back to the
  // set-up dialog.
  map.gears.resize(2);
  setup.map = map.Words();
  Start(setup);
  OpenRecorder();
  InRecorder([&](Ui recorder) { RecordGear(recorder, Steady(1000)); });
  InRecorder([&](Ui recorder) { RecordGear(recorder, Steady(2000)); });
  Step([](Ui dialog) {
    // Means of 1000 and 2000 are 1000 apart, so the first gear reaches 400 to either side: 600 to
    // 1400. The page shows this before anything is written, and Cancel then discards it.
    EXPECT_EQ(dialog.Item(IDC_LOW_VALUE).Text(), L"600");
    EXPECT_EQ(dialog.Item(IDC_HIGH_TRACK).Position(), 1400);
    dialog.Item(IDCANCEL).Click();
  });
  BeginSetting();
  EXPECT_THAT(MapWrites(), IsEmpty());
}

// The speed-ratio recorder shows the sample's ratio of engine speed to tailshaft speed; a vehicle
// or engine that stands (0, or -1 for a speed the host cannot give) ends the recording with 17621
// once, the set-up dialog staying open.
struct Standstill {
  // The speeds that replace good ones in the middle of a sample. In each case one of them stands
  // and the other keeps its good value, so either one alone must end the recording.
  const char* what;
  std::int32_t vehicle, engine;
};

class RatioStandstill : public Recording, public ::testing::WithParamInterface<Standstill> {};

TEST_P(RatioStandstill, EndsTheRatioRecording) {
  Start(RatioSetup());
  Step([](Ui dialog) {
    dialog.Item(kSheetTabs).ClickTab(1);
    dialog.Item(IDC_GST_RECORD_GEARS).Click();
  });
  InRecorder([&](Ui recorder) {
    EXPECT_EQ(recorder.Item(IDC_REC_GEAR_NAME).Text(), L"REVERSE");
    behaviour->SetLive("VHCSETGEA", kLiveValues[1], 1024);
    behaviour->SetLive("ENGSETGEA", kEngineSpeed, 3000);
    recorder.Item(IDC_REC_NEXT).Click();
    // The ratio stays at 0 until a tick brings the first speeds, unlike the potentiometer
    // recorder, which shows a value at the press.
    EXPECT_EQ(recorder.Item(IDC_REC_VALUE).Text(), L"0.00000");
    Tick();
    // 3000 x 2048 / 1024 = 6000 in the stored form, and 6000 / 2048 = 2.9296875 is cut, not
    // rounded, to five decimals.
    EXPECT_EQ(recorder.Item(IDC_REC_VALUE).Text(), L"2.92968");  // 6000 / 2048
    behaviour->SetLive("VHCSETGEA", kLiveValues[1], GetParam().vehicle);
    behaviour->SetLive("ENGSETGEA", kEngineSpeed, GetParam().engine);
    // A tick while the box is open must not raise the message again; the single text expected
    // below checks this.
    desktop.AnswerNextBox([&](const platform::MessageBoxInfo&) {
      Tick();
      return IDOK;
    });
    Tick();
  });
  Step([](Ui dialog) {
    EXPECT_EQ(dialog.Text(), L"Gearbox setting ECU 8") << "the recorder has closed";
    dialog.Item(IDCANCEL).Click();
  });
  BeginSetting();
  EXPECT_THAT(BoxTexts(),
              ElementsAre("Vehicle or engine stopped while gearbox position recording is in progress\nAction canceled"));
  EXPECT_EQ(desktop.Boxes()[0].type & MB_ICONMASK, MB_ICONERROR);
  EXPECT_EQ(desktop.PendingSteps(), 0u);
}

INSTANTIATE_TEST_SUITE_P(Speeds, RatioStandstill,
                         ::testing::Values(Standstill{"vehicle stopped", 0, 3000},
                                           Standstill{"vehicle speed unknown", -1, 3000},
                                           Standstill{"engine stopped", 1024, 0},
                                           Standstill{"engine speed unknown", 1024, -1}),
                         [](const auto& param) { return "Case" + std::to_string(param.index); });

}  // namespace
}  // namespace gearbox_test
