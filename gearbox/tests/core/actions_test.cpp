// The setting and scale-input actions through the exports, as the host and a person run them:
// begin, dialog, OK or Cancel, transfer, end, and the host's cancel after every action.
#include <gmock/gmock.h>

#include "setup_fixture.h"
#include "setup_resource.h"

namespace gearbox_test {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using ::testing::SizeIs;
using Timing = host::TestHost::Timing;

const std::string kTitle = "ECU 8\n";
const char* const kBusy = "This function can not be executed\nAn other action is running on this machine";
const char* const kNotReceived =
    "Gearbox configuration has not been received from the machine\n\nThe setting cannot be done yet";

// Six gears instead of five: a change the dialog writes.
void AddAGear(Ui dialog) { dialog.Item(IDC_GEAR_COUNT).Choose(5); }
void PressOk(Ui dialog) { dialog.Item(IDOK).Click(); }
void PressCancel(Ui dialog) { dialog.Item(IDCANCEL).Click(); }
void AddAGearThenOk(Ui dialog) {
  AddAGear(dialog);
  PressOk(dialog);
}

class Actions : public SetupTest {
 protected:
  // The scale-input action of that intervention map, as the host names its target.
  std::string BeginScaleInputsOf(int map) {
    std::string action = "ECHGEA_" + std::to_string(map);
    Set().actionTargets[action] = kScaleMaps[static_cast<std::size_t>(map)];
    BeginScaleInputs(action);
    return action;
  }
  std::vector<std::string> Captions() const {
    std::vector<std::string> captions;
    for (const auto& box : desktop.Boxes()) captions.push_back(box.caption);
    return captions;
  }
  // A second begin finds the state cleared: it opens the dialog without 17010.
  void ExpectIdle() {
    desktop.ClearBoxes();
    Step(PressCancel);
    BeginSetting("SETGEA_CHECK");
    EXPECT_THAT(BoxTexts(), IsEmpty()) << "the last action left its state behind";
    EXPECT_EQ(Ended().back(), "SETGEA_CHECK");
  }
};

// The host's cancel and the end of the transfer come inside the requests that cause them or
// after the export that made them has returned; the action lives the same either way.
class ActionLife : public Actions, public ::testing::WithParamInterface<host::HostTimings> {};

TEST_P(ActionLife, OkWritesTheMapSendsItAndTheTransferEndsTheAction) {
  Start({}, GetParam());
  Step(AddAGearThenOk);
  BeginSetting();
  ASSERT_THAT(MapWrites(), SizeIs(1));
  EXPECT_EQ(MapWrites()[0].size(), 65u + 6 * 4);
  EXPECT_EQ(MapSends(), 1u);
  EXPECT_THAT(Ended(), ElementsAre("SETGEA_1"));
  EXPECT_EQ(Item(kGearboxMap).words, MapWrites()[0]);
  EXPECT_THAT(BoxTexts(), IsEmpty());
  ExpectIdle();
}

TEST_P(ActionLife, CancelWritesNothingAndEndsTheAction) {
  Start({}, GetParam());
  Step([](Ui dialog) {
    AddAGear(dialog);
    PressCancel(dialog);
  });
  BeginSetting();
  EXPECT_THAT(MapWrites(), IsEmpty());
  EXPECT_THAT(Ended(), ElementsAre("SETGEA_1"));
  ExpectIdle();
}

TEST_P(ActionLife, OkWithoutAChangeEndsTheActionAtOnce) {
  Start({}, GetParam());
  Step(PressOk);
  BeginSetting();
  EXPECT_THAT(MapWrites(), IsEmpty());
  EXPECT_EQ(MapSends(), 0u);
  EXPECT_THAT(Ended(), ElementsAre("SETGEA_1"));
  ExpectIdle();
}

// A transfer error shows the host's text between 17012 and 17013 and ends the action once.
TEST_P(ActionLife, ATransferErrorShowsTheHostsTextAndEndsTheAction) {
  Start({}, GetParam());
  Item(kGearboxMap).transferError = 7;
  Item(kGearboxMap).transferErrorText = "Machine timeout";
  Step(AddAGearThenOk);
  BeginSetting();
  EXPECT_EQ(MapSends(), 1u);
  EXPECT_THAT(BoxTexts(), ElementsAre(kTitle + "Final transmission error\nMachine timeout\nAction aborted"));
  EXPECT_EQ(desktop.Boxes()[0].type & MB_ICONMASK, MB_ICONERROR);
  EXPECT_THAT(Ended(), ElementsAre("SETGEA_1"));
  ExpectIdle();
}

TEST_P(ActionLife, TheScaleInputActionWritesSendsAndEnds) {
  Start({}, GetParam());
  Item(kListedInput).label = "Engine speed";
  Step([](Ui dialog) {
    dialog.Item(IDC_VERTICAL_INPUT).Choose(L"Engine speed");
    PressOk(dialog);
  });
  const std::string action = BeginScaleInputsOf(0);
  ASSERT_THAT(MapWrites(), SizeIs(1));
  const std::int32_t id = Item(kListedInput).id;
  EXPECT_EQ(MapWrites()[0][45], id & 0xFFFF);
  EXPECT_EQ(MapWrites()[0][46], id >> 16);
  EXPECT_EQ(MapSends(), 1u);
  EXPECT_THAT(Ended(), ElementsAre(action));
  ExpectIdle();
}

INSTANTIATE_TEST_SUITE_P(Timings, ActionLife, ::testing::ValuesIn(host::EveryHostTiming()),
                         [](const auto& param) { return host::HostTimingsName(param.param); });

// Below machine 8, or with the machine switched off or its connection unknown, the written map
// is not sent and the action ends at once.
struct Unsent {
  const char* what;
  std::int32_t machine;
  std::function<void(host::TestHost&, std::int32_t)> host;
  std::vector<std::string> boxes;
};

class UnsentMap : public Actions, public ::testing::WithParamInterface<Unsent> {};

TEST_P(UnsentMap, IsWrittenAndTheActionEnds) {
  GearboxSetup setup;
  setup.machine = GetParam().machine;
  Start(setup);
  GetParam().host(host, machine);
  Step(AddAGearThenOk);
  BeginSetting();
  EXPECT_THAT(MapWrites(), SizeIs(1));
  EXPECT_EQ(MapSends(), 0u);
  EXPECT_EQ(BoxTexts(), GetParam().boxes);
  EXPECT_THAT(Ended(), ElementsAre("SETGEA_1"));
}

INSTANTIATE_TEST_SUITE_P(
    Machines, UnsentMap,
    ::testing::Values(Unsent{"below machine 8", 5, [](host::TestHost&, std::int32_t) {}, {}},
                      Unsent{"switched off", 8,
                             [](host::TestHost& h, std::int32_t m) { h.Set(m).machine.connection = -1; }, {}},
                      Unsent{"connection unknown", 8,
                             [](host::TestHost& h, std::int32_t) { h.Fail(GetMachineConnection, ResultTargetError); },
                             {kTitle + "Action canceled\nDll target error"}}),
    [](const auto& param) { return "Case" + std::to_string(param.index); });

TEST_F(Actions, ARefusedSendEndsTheAction) {
  Start();
  host.Fail(SendData, ResultTransferError, kGearboxMap);
  Step(AddAGearThenOk);
  BeginSetting();
  EXPECT_THAT(BoxTexts(), ElementsAre(kTitle + "Action canceled\nDll transfert error"));
  EXPECT_THAT(Ended(), ElementsAre("SETGEA_1"));
}

// A failed write is reported by the host access, nothing goes to the machine and the action
// ends exactly once, whenever the host's cancel comes.
TEST_P(ActionLife, AFailedWriteOnOkEndsTheSettingActionOnce) {
  Start({}, GetParam());
  host.Fail(WriteData, ResultDataError, kGearboxMap);
  Step(AddAGearThenOk);
  BeginSetting();
  EXPECT_THAT(BoxTexts(), ElementsAre(kTitle + "Action canceled\nDll data error"));
  EXPECT_EQ(MapSends(), 0u);
  EXPECT_THAT(Ended(), ElementsAre("SETGEA_1"));
  ExpectIdle();
}

TEST_P(ActionLife, AFailedWriteOfTheScaleInputsEndsTheActionOnce) {
  Start({}, GetParam());
  Item(kListedInput).label = "Engine speed";
  host.Fail(WriteData, ResultDataError, kGearboxMap);
  Step([](Ui dialog) {
    dialog.Item(IDC_VERTICAL_INPUT).Choose(L"Engine speed");
    PressOk(dialog);
  });
  const std::string action = BeginScaleInputsOf(0);
  EXPECT_THAT(BoxTexts(), ElementsAre(kTitle + "Action canceled\nDll data error"));
  EXPECT_EQ(MapSends(), 0u);
  EXPECT_THAT(Ended(), ElementsAre(action));
  ExpectIdle();
}

// Begun again while the transfer of its first OK is awaited (an error code of 0 leaves it open),
// the action's write fails: nothing goes to the machine, although the first OK's write is still
// marked, and only the action begun again ends.
struct RestartedAction {
  const char* what;
  bool scaleInputs;
  std::function<void(Ui)> firstChange, secondChange;
};

class AFailedWriteOfTheActionBegunAgain : public Actions, public ::testing::WithParamInterface<RestartedAction> {
 protected:
  // The n-th begin of the action: the setting under its n-th name, the scale inputs of map n.
  std::string BeginNth(int n) {
    if (GetParam().scaleInputs) return BeginScaleInputsOf(n);
    const std::string action = "SETGEA_" + std::to_string(n);
    BeginSetting(action);
    return action;
  }
};

TEST_P(AFailedWriteOfTheActionBegunAgain, SendsNothing) {
  Start();
  Item(kListedInput).label = "Engine speed";
  Item(kGearboxMap).transferErrorText = "no error after all";
  auto thenOk = [](std::function<void(Ui)> change) {
    return [change](Ui dialog) {
      change(dialog);
      PressOk(dialog);
    };
  };
  Step(thenOk(GetParam().firstChange));
  BeginNth(0);
  ASSERT_EQ(MapSends(), 1u);
  host.Fail(WriteData, ResultDataError, kGearboxMap);
  desktop.ClearBoxes();
  Step(thenOk(GetParam().secondChange));
  const std::string again = BeginNth(1);
  EXPECT_THAT(BoxTexts(), ElementsAre(kTitle + kBusy, kTitle + "Action canceled\nDll data error"));
  EXPECT_EQ(MapSends(), 1u) << "only the first OK's map";
  EXPECT_THAT(Ended(), ElementsAre(again));
}

// A change of the upshift map at the first begin, of the downshift map at the second.
void ChooseEngineSpeed(Ui dialog) { dialog.Item(IDC_VERTICAL_INPUT).Choose(L"Engine speed"); }

INSTANTIATE_TEST_SUITE_P(
    Actions, AFailedWriteOfTheActionBegunAgain,
    ::testing::Values(RestartedAction{"Setting", false, AddAGear,
                                      [](Ui dialog) { dialog.Item(IDC_GEAR_COUNT).Choose(3); }},
                      RestartedAction{"ScaleInputs", true, ChooseEngineSpeed, ChooseEngineSpeed}),
    [](const auto& param) { return std::string(param.param.what); });

// An error code of 0 is no error: nothing is shown and the action waits for the host's cancel.
TEST_F(Actions, ATransferErrorWithoutCodeOrTextAndTheNoticesOfOtherVariables) {
  Start();
  Item(kGearboxMap).transferErrorText = "no error after all";
  Step(AddAGearThenOk);
  BeginSetting();
  EXPECT_EQ(MapSends(), 1u);
  EXPECT_THAT(Sent(GetTransferError, kGearboxMap), SizeIs(1));
  EXPECT_THAT(BoxTexts(), IsEmpty());
  EXPECT_THAT(Ended(), IsEmpty());
  behaviour->Call("ERRSETGEA", kInputsMap);
  behaviour->Call("FEMSETGEA", kInputsMap);
  EXPECT_THAT(Ended(), IsEmpty()) << "a notice of another variable is ignored";
  Item(kGearboxMap).transferError = 3;
  Item(kGearboxMap).transferErrorText.clear();
  behaviour->Call("ERRSETGEA", kGearboxMap);
  EXPECT_THAT(BoxTexts(), ElementsAre(kTitle + "Final transmission error\nAction aborted"));
  EXPECT_THAT(Ended(), ElementsAre("SETGEA_1"));
}

// An error code the host cannot give is reported by the host access, and the action ends.
TEST_F(Actions, AnUnreadableTransferErrorEndsTheAction) {
  Start();
  Item(kGearboxMap).transferErrorText = "Machine timeout";
  host.Fail(GetTransferError, ResultDataError, kGearboxMap);
  Step(AddAGearThenOk);
  BeginSetting();
  EXPECT_THAT(BoxTexts(), ElementsAre(kTitle + "Action canceled\nDll data error"));
  EXPECT_THAT(Sent(GetTransferErrorText, kGearboxMap), IsEmpty());
  EXPECT_THAT(Ended(), ElementsAre("SETGEA_1"));
  ExpectIdle();
}

// The scale-input action's transfer error, whose text the host cannot give.
TEST_F(Actions, TheScaleInputActionsTransferError) {
  Start();
  Item(kListedInput).label = "Engine speed";
  Item(kGearboxMap).transferError = 5;
  host.Fail(GetTransferErrorText, ResultDataError, kGearboxMap);
  Step([](Ui dialog) {
    dialog.Item(IDC_VERTICAL_INPUT).Choose(L"Engine speed");
    PressOk(dialog);
  });
  const std::string action = BeginScaleInputsOf(0);
  EXPECT_THAT(BoxTexts(), ElementsAre(kTitle + "Action canceled\nDll data error",
                                      kTitle + "Final transmission error\nAction aborted"));
  EXPECT_THAT(Ended(), ElementsAre(action));
  ExpectIdle();
}

// The setting action waits for its transfer (an error code of 0 leaves it open); the host's
// transfer error then comes, and while its box is shown the host begins the action again: 17010,
// then the second dialog runs under the new name. Each action ends once under its own name.
struct ErrorBoxTakeover {
  const char* what;
  bool unreadableCode;
  std::string box;  // the box shown for the waiting action
};

class TakenOverDuringTheTransferError : public Actions, public ::testing::WithParamInterface<ErrorBoxTakeover> {
 protected:
  // The first action has sent its map and waits; the host's next notice of the map fails.
  void WaitForTheTransfer() {
    Start();
    Item(kGearboxMap).transferErrorText = "no error after all";
    Step(AddAGearThenOk);
    BeginSetting("SETGEA_1");
    ASSERT_THAT(Ended(), IsEmpty());
    Item(kGearboxMap).transferError = 7;
    Item(kGearboxMap).transferErrorText = "Machine timeout";
    if (GetParam().unreadableCode) host.Fail(GetTransferError, ResultDataError, kGearboxMap);
    desktop.ClearBoxes();
  }
  void BeginAgainWhileTheBoxIsShown() {
    desktop.AnswerNextBox([&](const platform::MessageBoxInfo&) {
      BeginSetting("SETGEA_2");
      return IDOK;
    });
  }
};

TEST_P(TakenOverDuringTheTransferError, TheSecondDialogsCancel) {
  WaitForTheTransfer();
  BeginAgainWhileTheBoxIsShown();
  Step(PressCancel);
  behaviour->Call("ERRSETGEA", kGearboxMap);
  EXPECT_THAT(BoxTexts(), ElementsAre(GetParam().box, kTitle + kBusy));
  EXPECT_THAT(Ended(), ElementsAre("SETGEA_2", "SETGEA_1"));
  EXPECT_EQ(desktop.PendingSteps(), 0u);
  ExpectIdle();
}

// The second dialog's OK sends its map, whose transfer fails as well: its own box, its own end.
TEST_P(TakenOverDuringTheTransferError, TheSecondDialogsOk) {
  WaitForTheTransfer();
  BeginAgainWhileTheBoxIsShown();
  Step([](Ui dialog) {
    dialog.Item(IDC_GEAR_COUNT).Choose(3);
    PressOk(dialog);
  });
  behaviour->Call("ERRSETGEA", kGearboxMap);
  EXPECT_EQ(MapSends(), 2u);
  EXPECT_THAT(BoxTexts(), ElementsAre(GetParam().box, kTitle + kBusy, GetParam().box));
  EXPECT_THAT(Ended(), ElementsAre("SETGEA_2", "SETGEA_1"));
  ExpectIdle();
}

INSTANTIATE_TEST_SUITE_P(
    Actions, TakenOverDuringTheTransferError,
    ::testing::Values(
        ErrorBoxTakeover{"TheErrorBox", false, kTitle + "Final transmission error\nMachine timeout\nAction aborted"},
        ErrorBoxTakeover{"TheUnreadableCodesBox", true, kTitle + "Action canceled\nDll data error"}),
    [](const auto& param) { return std::string(param.param.what); });

// Refused begins: the message, then EndAction with the begin's name.
struct Refusal {
  const char* what;
  std::function<void(GearboxSetup&)> setup;
  std::string text;
};

class RefusedSetting : public Actions, public ::testing::WithParamInterface<Refusal> {};

TEST_P(RefusedSetting, ShowsItsMessageAndEndsTheAction) {
  GearboxSetup setup;
  GetParam().setup(setup);
  Start(setup);
  BeginSetting();
  EXPECT_THAT(BoxTexts(), ElementsAre(kTitle + GetParam().text));
  EXPECT_THAT(Ended(), ElementsAre("SETGEA_1"));
  EXPECT_THAT(desktop.CancelledDialogs(), IsEmpty()) << "a set-up dialog opened";
}

INSTANTIATE_TEST_SUITE_P(
    Preconditions, RefusedSetting,
    ::testing::Values(
        Refusal{"inputs map not usable",
                [](GearboxSetup& s) { s.roleTypes = {}; s.speedTypes = {}; }, kNotReceived},
        Refusal{"unknown format and access level above 5",
                [](GearboxSetup& s) {
                  s.map = PotentiometerMap().Set(3, 99).Words();
                  s.accessLevel = 6;
                },
                kMajorError},
        Refusal{"position by speed ratio without an active speed input",
                [](GearboxSetup& s) {
                  s.map = SpeedRatioMap().Words();
                  s.roleTypes[kPosition] = kBySpeedRatio;
                  s.speedTypes = {};
                },
                "No speed measurement is active for gear positions calculation\nThe setting cannot be done"},
        Refusal{"one paddle switch",
                [](GearboxSetup& s) { s.roleTypes[kPaddleA] = kOnOffInput; },
                "The two paddle switches and/or the two paddle commands are not activated\nThe setting cannot be "
                "done"},
        Refusal{"two paddle switches without the Down valve command",
                [](GearboxSetup& s) {
                  s.roleTypes[kPaddleA] = s.roleTypes[kPaddleB] = kOnOffInput;
                  s.commands = {4106};
                },
                "The two paddle switches and/or the two paddle commands are not activated\nThe setting cannot be "
                "done"}),
    [](const auto& param) { return "Case" + std::to_string(param.index); });

// The action right is asked once; without it, or when it cannot be read (the host's error is
// shown), the restricted dialog opens, and the action still ends once.
struct NoRight {
  const char* what;
  std::function<void(host::TestHost&)> host;
  std::vector<std::string> boxes;
};

class WithoutTheRight : public Actions, public ::testing::WithParamInterface<NoRight> {};

TEST_P(WithoutTheRight, TheRestrictedDialogOpens) {
  Start();
  GetParam().host(host);
  std::vector<CString> pages;
  Step([&pages](Ui dialog) {
    pages = dialog.Item(kSheetTabs).Entries();
    PressCancel(dialog);
  });
  BeginSetting();
  EXPECT_EQ(BoxTexts(), GetParam().boxes);
  EXPECT_THAT(pages, ElementsAre(L"Gears management", L"Switch management"));
  EXPECT_THAT(Sent(GetActionRights, "SETGEA_1"), SizeIs(1));
  EXPECT_THAT(Ended(), ElementsAre("SETGEA_1"));
}

INSTANTIATE_TEST_SUITE_P(
    Rights, WithoutTheRight,
    ::testing::Values(NoRight{"no action right", [](host::TestHost& h) { h.Set(8).actionRights["SETGEA_1"] = 0; }, {}},
                      NoRight{"the action right cannot be read",
                              [](host::TestHost& h) { h.Fail(GetActionRights, ResultAccessRights); },
                              {kTitle + "Action canceled\nAcces rights too low"}}),
    [](const auto& param) { return "Case" + std::to_string(param.index); });

TEST_F(Actions, TheMapMustBeAConfigurationItem) {
  Start();
  Item(kGearboxMap).accessWord = 0x20000000;
  BeginSetting();
  EXPECT_THAT(BoxTexts(), ElementsAre(kTitle + kNotReceived));
  EXPECT_THAT(Ended(), ElementsAre("SETGEA_1"));
}

// Before any run there is no configuration: 17014, and the action still ends.
TEST_F(Actions, ABeginBeforeAnyRunIsRefusedWith17014) {
  Load(GearboxSetup{});
  behaviour.emplace(host, dralen, machine, host::HostTimings{});
  BeginSetting();
  BeginScaleInputs("ECH_X");
  EXPECT_THAT(BoxTexts(), ElementsAre(kTitle + kMajorError, kTitle + kMajorError));
  EXPECT_THAT(Ended(), ElementsAre("SETGEA_1", "ECH_X"));
  EXPECT_THAT(Captions(), ElementsAre("Dralen", "Dralen"));
}

TEST_F(Actions, ABeginAfterAFailedRunIsRefusedWith17014) {
  GearboxSetup setup;
  Load(setup);
  behaviour.emplace(host, dralen, machine, host::HostTimings{});
  host.Fail(ReadData, ResultDataError, kDescriptor, 1);
  Run();
  desktop.ClearBoxes();
  host.ClearLog();
  BeginSetting();
  EXPECT_THAT(BoxTexts(), ElementsAre(kTitle + kMajorError));
  EXPECT_THAT(Ended(), ElementsAre("SETGEA_1"));
}

struct MapRefusal {
  const char* what;
  std::function<void(GearboxSetup&)> setup;
  std::string action, target;  // no target: the host names none
  std::vector<std::string> boxes;
};

const std::string kNoTarget = kTitle + "Action canceled\nDll target error";

class RefusedScaleInputs : public Actions, public ::testing::WithParamInterface<MapRefusal> {};

TEST_P(RefusedScaleInputs, EndTheActionWithoutADialog) {
  GearboxSetup setup;
  GetParam().setup(setup);
  Start(setup);
  if (!GetParam().target.empty()) Set().actionTargets[GetParam().action] = GetParam().target;
  BeginScaleInputs(GetParam().action);
  EXPECT_EQ(BoxTexts(), GetParam().boxes);
  EXPECT_THAT(Ended(), ElementsAre(GetParam().action));
  EXPECT_THAT(desktop.CancelledDialogs(), IsEmpty()) << "a dialog opened";
}

INSTANTIATE_TEST_SUITE_P(
    Preconditions, RefusedScaleInputs,
    ::testing::Values(
        MapRefusal{"gearbox not in use", [](GearboxSetup& s) { s.roleTypes[kPosition] = std::nullopt; }, "ECHGEA",
                   kScaleMaps[1], {kTitle + kNotReceived}},
        MapRefusal{"configuration with errors",
                   [](GearboxSetup& s) { s.map = PotentiometerMap().Set(12, 10001).Words(); },
                   "ECHGEA", kScaleMaps[1],
                   {kTitle + "Gearbox configuration format unknown\nYou first have to configure the gearbox\nAction "
                             "canceled"}},
        MapRefusal{"the target is no intervention map", [](GearboxSetup&) {}, "ECHGEA", kInputsMap, {}},
        MapRefusal{"a target the host does not know", [](GearboxSetup&) {}, "ECHGEA", "NO_SUCH_MAP", {}},
        MapRefusal{"no target and no \"_\" in the name", [](GearboxSetup&) {}, "ECHGEA", "", {kNoTarget}},
        MapRefusal{"no target and no such map after the \"_\"", [](GearboxSetup&) {}, "ECH_NO_SUCH_MAP", "",
                   {kNoTarget}},
        MapRefusal{"above access level 5 the maps have no names", [](GearboxSetup& s) { s.accessLevel = 6; }, "ECHGEA",
                   kScaleMaps[0], {}}),
    [](const auto& param) { return "Case" + std::to_string(param.index); });

// Without the host's target, the part of the name after its first "_" is the map.
TEST_F(Actions, WithoutTheHostsTargetTheActionsNameNamesTheMap) {
  Start();
  Step([](Ui dialog) {
    EXPECT_TRUE(dialog.Item(IDC_HORIZONTAL_INPUT).Enabled()) << "the ignition slope map has two axes";
    PressCancel(dialog);
  });
  BeginScaleInputs("ECH_" + kScaleMaps[3]);
  EXPECT_THAT(BoxTexts(), ElementsAre(kNoTarget));
  EXPECT_THAT(Ended(), ElementsAre("ECH_" + kScaleMaps[3]));
}

// A begin of the other action while one runs: 17010, and the new one ends at once.
TEST_F(Actions, TheScaleInputActionIsRefusedWhileTheSettingDialogIsOpen) {
  Start();
  HostStep([&] { BeginScaleInputsOf(0); });
  Step([](Ui dialog) {
    EXPECT_EQ(dialog.Text(), L"Gearbox setting ECU 8") << "the set-up dialog is untouched";
    AddAGear(dialog);
    PressOk(dialog);
  });
  BeginSetting();
  EXPECT_THAT(BoxTexts(), ElementsAre(kTitle + kBusy));
  EXPECT_THAT(Ended(), ElementsAre("ECHGEA_0", "SETGEA_1"));
  EXPECT_THAT(MapWrites(), SizeIs(1));
}

TEST_F(Actions, TheSettingActionIsRefusedWhileTheScaleInputDialogIsOpen) {
  Start();
  HostStep([&] { BeginSetting("SETGEA_2"); });
  Step(PressCancel);
  BeginScaleInputsOf(0);
  EXPECT_THAT(BoxTexts(), ElementsAre(kTitle + kBusy));
  EXPECT_THAT(Ended(), ElementsAre("SETGEA_2", "ECHGEA_0"));
}

// A second begin of the setting action opens a second dialog over the first; each action ends
// once under its own name, and the context points at the first dialog again afterwards, so that
// the host's cancel still reaches it.
TEST_F(Actions, ASecondSettingBeginOpensASecondDialogOverTheFirst) {
  Start();
  HostStep([&] { BeginSetting("SETGEA_2"); });
  Step([](Ui inner) {
    EXPECT_EQ(Ui::TopLevelWindows().size(), 3u) << "the report window and two set-up dialogs";
    PressCancel(inner);
  });
  BeginSetting("SETGEA_1");
  EXPECT_THAT(BoxTexts(), ElementsAre(kTitle + kBusy));
  EXPECT_THAT(Ended(), ElementsAre("SETGEA_2", "SETGEA_1")) << "the cancel of the second closes the first too";
  EXPECT_EQ(desktop.PendingSteps(), 0u);
  ExpectIdle();
}

TEST_F(Actions, TheSecondDialogsTransferEndsItsOwnActionAndItsCancelClosesTheFirst) {
  Start();
  HostStep([&] { BeginSetting("SETGEA_2"); });
  Step(AddAGearThenOk);
  BeginSetting("SETGEA_1");
  EXPECT_THAT(MapWrites(), SizeIs(1));
  EXPECT_THAT(Ended(), ElementsAre("SETGEA_2", "SETGEA_1"));
  ExpectIdle();
}

// While the second dialog's transfer has not ended (an error code of 0 leaves it open), the first
// dialog may still be confirmed: its map is sent, and since the end of a transfer names only the
// latest action, the first action ends at once instead of waiting for it.
TEST_F(Actions, TheFirstDialogsOkWhileTheSecondsTransferIsOpenEndsTheFirstAction) {
  Start();
  Item(kGearboxMap).transferErrorText = "no error after all";
  HostStep([&] { BeginSetting("SETGEA_2"); });
  Step(AddAGearThenOk);
  Step([](Ui outer) {
    outer.Item(IDC_GEAR_COUNT).Choose(3);
    PressOk(outer);
  });
  BeginSetting("SETGEA_1");
  EXPECT_EQ(MapSends(), 2u);
  EXPECT_THAT(Ended(), ElementsAre("SETGEA_1"));
  behaviour->Call("RSTSETGEA", "SETGEA_2");
  ExpectIdle();
}

// The scale-input action begun again while its dialog is open starts again under the new name.
TEST_F(Actions, ASecondScaleInputBeginOpensASecondDialog) {
  Start();
  HostStep([&] { BeginScaleInputsOf(2); });
  Step([](Ui inner) {
    EXPECT_EQ(inner.Text(), L" ECU 8") << "the map has no label";
    EXPECT_TRUE(inner.Item(IDC_HORIZONTAL_INPUT).Enabled()) << "the second dialog is the ignition advance map's";
    PressCancel(inner);
  });
  BeginScaleInputsOf(0);
  EXPECT_THAT(BoxTexts(), ElementsAre(kTitle + kBusy));
  EXPECT_THAT(Ended(), ElementsAre("ECHGEA_2", "ECHGEA_0"));
  EXPECT_EQ(desktop.PendingSteps(), 0u);
  ExpectIdle();
}

// The host's cancel of the running action while 17010 is shown for another begin: the dialog
// closes, the new begin is refused, and each action ends once.
TEST_F(Actions, TheHostsCancelDuringTheBusyMessage) {
  Start();
  HostStep([&] {
    desktop.AnswerNextBox([&](const platform::MessageBoxInfo&) {
      behaviour->Call("RSTSETGEA", "SETGEA_1");
      return IDOK;
    });
    BeginSetting("SETGEA_2");
  });
  BeginSetting("SETGEA_1");
  EXPECT_THAT(BoxTexts(), ElementsAre(kTitle + kBusy));
  EXPECT_THAT(Ended(), ElementsAre("SETGEA_2", "SETGEA_1"));
  EXPECT_EQ(desktop.PendingSteps(), 0u);
  ExpectIdle();
}

TEST_F(Actions, TheHostsCancelClosesTheOpenDialog) {
  Start();
  HostStep([&] { behaviour->Call("RSTSETGEA", "OTHER"); });
  HostStep([&] { behaviour->Call("RSTSETGEA", "SETGEA_1"); });
  BeginSetting();
  EXPECT_THAT(MapWrites(), IsEmpty());
  EXPECT_THAT(Ended(), ElementsAre("SETGEA_1"));
  EXPECT_EQ(desktop.PendingSteps(), 0u);
  HostStep([&] { behaviour->Call("RSTECHGEA", "ECHGEA_0"); });
  BeginScaleInputsOf(0);
  EXPECT_THAT(Ended(), ElementsAre("SETGEA_1", "ECHGEA_0"));
  EXPECT_EQ(desktop.PendingSteps(), 0u);
}

// After a French handshake the dialogs and messages come from the French library.
TEST_F(Actions, AfterAFrenchHandshakeTheTextsAreFrench) {
  Start();
  Set().machine.language = 1036;
  dralen.Handshake(machine);
  HostStep([&] { BeginSetting("SETGEA_2"); });
  Step([](Ui dialog) {
    EXPECT_EQ(dialog.Text(), L"Réglage de la boîte de vitesses ECU 8");
    EXPECT_EQ(dialog.Item(IDC_GEAR_TABS).Entries()[0], L"MARCHE ARRIÈRE");
    PressCancel(dialog);
  });
  BeginSetting();
  EXPECT_THAT(BoxTexts(), ElementsAre(platform::WideToAnsi(
                              L"ECU 8\nCette fonction ne peut pas être exécutée\nUne autre action est en cours sur "
                              L"cette machine")));
  Set().machine.language = 1033;
  dralen.Handshake(machine);
}

// A change notice during the dialog waits for the host's cancel, which checks the map again.
TEST_F(Actions, TheCheckDeferredDuringTheDialogRunsAtTheHostsCancel) {
  Start();
  HostStep([&] {
    Item(kGearboxMap).words = PotentiometerMap().Set(12, 10001).Words();
    behaviour->Call("VALSETGEA", kGearboxMap);
    EXPECT_THAT(Rows(), IsEmpty());
  });
  Step(PressCancel);
  BeginSetting();
  EXPECT_THAT(Rows(), ElementsAre(Line(18003)));
}

}  // namespace
}  // namespace gearbox_test
