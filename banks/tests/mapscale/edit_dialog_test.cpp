// The dialog of the limit-overshoot edit as a person sees it: its caption, the map's vertical
// input, the two choices of its horizontal input and the one selected, and what OK stores.
#include <gmock/gmock.h>

#include "edit_fixture.h"

namespace banks_test {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

using Entries = std::vector<CString>;

class EditDialog : public EditTest {
 protected:
  // What the dialog shows when it opens; the user then cancels.
  struct Shown {
    CString caption;
    Entries vertical, horizontal;
    int selection = -1;
    bool verticalEnabled = true;
  };
  Shown Open(const std::string& action = kTurbo0) {
    Shown shown;
    Step([&shown](Ui dialog) {
      shown.caption = dialog.Text();
      shown.vertical = dialog.Item(IDC_VERTICAL_INPUT).Entries();
      shown.verticalEnabled = dialog.Item(IDC_VERTICAL_INPUT).Enabled();
      shown.horizontal = dialog.Item(IDC_HORIZONTAL_INPUT).Entries();
      shown.selection = dialog.Item(IDC_HORIZONTAL_INPUT).Selection();
      PressCancel(dialog);
    });
    BeginEdit(action);
    return shown;
  }
};

TEST_F(EditDialog, ShowsTheOptionWordsLabelTheVerticalInputAndTheTwoChoices) {
  Start();
  CString labels;
  Step([&labels](Ui dialog) {
    for (int id : {IDC_MAP_GROUP, IDC_VERTICAL_LABEL, IDC_HORIZONTAL_LABEL, IDOK, IDCANCEL})
      labels += dialog.Item(id).Text() + L"|";
    PressCancel(dialog);
  });
  BeginEdit(kTurbo0);
  EXPECT_EQ(labels, L"Map scale input data selection|Map vertical data|Map horizontal data|OK|Cancel|");
  const Shown shown = Open();
  EXPECT_EQ(shown.caption, L"Limit overshoot inputs - ECU 8");
  EXPECT_EQ(shown.vertical, Entries{L"Engine speed"});
  EXPECT_FALSE(shown.verticalEnabled);
  EXPECT_EQ(shown.horizontal, (Entries{L"Bank 0 pressure", L"Turbo 0 pressure deviation"}));
  EXPECT_EQ(shown.selection, 0);
  EXPECT_THAT(BoxTexts(), IsEmpty());
}

// Every map, named after any first character: its choices, the deviation selected where the
// option word's bit is set, and OK with the measured quantity clears only that bit.
struct MapCase {
  std::string action;
  std::size_t map;
  Entries choices;
};

class EachMap : public EditDialog, public ::testing::WithParamInterface<MapCase> {};

TEST_P(EachMap, OffersItsChoicesAndStoresItsBit) {
  BanksSetup setup;
  setup.optionWord = 0x0303;
  Start(setup);
  const Shown shown = Open(GetParam().action);
  EXPECT_EQ(shown.horizontal, GetParam().choices);
  EXPECT_EQ(shown.selection, 1);
  Step(ChooseMeasured);
  BeginEdit(GetParam().action);
  EXPECT_THAT(OptionWrites(), ElementsAre(0x0303 & ~kLimitBits[GetParam().map]));
}

INSTANTIATE_TEST_SUITE_P(
    Maps, EachMap,
    ::testing::Values(MapCase{"XMAP_TURBO_LOVR_0", 0, {L"Bank 0 pressure", L"Turbo 0 pressure deviation"}},
                      MapCase{"7MAP_TUREG_LOVR_0", 1, {L"Turbo 0 speed", L"Turbo 0 speed deviation"}},
                      MapCase{"_MAP_TURBO_LOVR_2", 2, {L"Intake pressure", L"Turbo 2 pressure deviation"}},
                      MapCase{"XMAP_TUREG_LOVR_2", 3, {L"Turbo 2 speed", L"Turbo 2 speed deviation"}}),
    [](const auto& param) { return "Map" + std::to_string(param.param.map); });

// The turbo map of bank 0 offers the intake pressure unless the bank's own pressure is a
// measured sensor.
TEST_F(EditDialog, TheBankPressureIsOfferedOnlyWhenMeasured) {
  BanksSetup unmeasured;
  unmeasured.sensors = {{kBankPressure, kNotMeasured}};
  Start(unmeasured);
  EXPECT_EQ(Open().horizontal, (Entries{L"Intake pressure", L"Turbo 0 pressure deviation"}));
  EXPECT_THAT(BoxTexts(), IsEmpty());
}

TEST_F(EditDialog, AnUnknownBankPressureOffersTheIntakePressure) {
  BanksSetup unknown;
  unknown.sensors.clear();
  Start(unknown);
  const Shown shown = Open();
  EXPECT_EQ(shown.horizontal, (Entries{L"Intake pressure", L"Turbo 0 pressure deviation"}));
  EXPECT_EQ(shown.selection, 0);
  EXPECT_THAT(BoxTexts(), IsEmpty());
}

TEST_F(EditDialog, AHorizontalInputOfNeitherChoiceSelectsTheDeviation) {
  Start();
  Item("MAP_TURBO_LOVR_0").horizontalInput = Id(kEngineSpeed);
  EXPECT_EQ(Open().selection, 1);
}

// The highlight moved over the other entry selects it while the list is open; closing the list
// without choosing shows the choice again.
TEST_F(EditDialog, ADismissedListKeepsTheChoice) {
  Start();
  Step([](Ui dialog) {
    dialog.Item(IDC_HORIZONTAL_INPUT).Choose(1);
    dialog.Item(IDC_HORIZONTAL_INPUT).Dismiss(0);
    EXPECT_EQ(dialog.Item(IDC_HORIZONTAL_INPUT).Selection(), 1);
    PressOk(dialog);
  });
  BeginEdit(kTurbo0);
  EXPECT_THAT(OptionWrites(), ElementsAre(1));
}

// A vertical input the map has not, or that names no item, shows NO DATA; one without a label
// shows its name.
TEST_F(EditDialog, TheVerticalInputShowsNoDataOrItsName) {
  Start();
  Item("MAP_TURBO_LOVR_0").verticalInput = -1;
  EXPECT_EQ(Open().vertical, Entries{L"NO DATA"});
  Item("MAP_TURBO_LOVR_0").verticalInput = 9999;
  EXPECT_EQ(Open().vertical, Entries{L"NO DATA"});
  host.Fail(GetMapVerticalInput, ResultDataError, "MAP_TURBO_LOVR_0", 1);
  EXPECT_EQ(Open().vertical, Entries{L"NO DATA"});
  Item("MAP_TURBO_LOVR_0").verticalInput = Id(kEngineSpeed);
  host.Fail(GetDataLabel, ResultDataError, kEngineSpeed, 1);
  EXPECT_EQ(Open().vertical, Entries{L"ENGINE_RPMMES_0"});
  EXPECT_THAT(BoxTexts(), ElementsAre(kTitle + kDataError, kTitle + kDataError));
}

// When the map's horizontal input or the identifier of the measured choice cannot be read, the
// entry the option word stores is selected.
struct Unread {
  const char* what;
  std::int32_t code;
  std::string name;
};

class UnreadSelection : public EditDialog, public ::testing::WithParamInterface<Unread> {};

TEST_P(UnreadSelection, FollowsTheOptionWord) {
  BanksSetup setup;
  setup.optionWord = 0x0002;
  Start(setup);
  Item("MAP_TUREG_LOVR_0").horizontalInput = Id("TURBO_RPMMES_0");  // the host disagrees with the option word
  host.Fail(GetParam().code, ResultDataError, GetParam().name);
  EXPECT_EQ(Open("XMAP_TUREG_LOVR_0").selection, 1);
  EXPECT_THAT(BoxTexts(), ElementsAre(kTitle + kDataError));
  host.ClearFailures();
  EXPECT_EQ(Open("XMAP_TUREG_LOVR_0").selection, 0);
}

INSTANTIATE_TEST_SUITE_P(Reads, UnreadSelection,
                         ::testing::Values(Unread{"HorizontalInput", GetMapHorizontalInput, "MAP_TUREG_LOVR_0"},
                                           Unread{"MeasuredIdentifier", GetDataId, "TURBO_RPMMES_0"}),
                         [](const auto& param) { return std::string(param.param.what); });

TEST_F(EditDialog, AChoiceWithoutLabelShowsItsName) {
  Start();
  host.Fail(GetDataLabel, ResultDataError, "ECART_PRSTUR_0", 1);
  EXPECT_EQ(Open().horizontal, (Entries{L"Bank 0 pressure", L"ECART_PRSTUR_0"}));
}

TEST_F(EditDialog, WithoutTheOptionWordsLabelTheCaptionIsTheConfigurationTitle) {
  Start();
  host.Fail(GetDataLabel, ResultDataError, kOptionWord, 1);
  EXPECT_EQ(Open().caption, L"Variables type of maps limit overshoot management configuration - ECU 8");
  EXPECT_THAT(BoxTexts(), ElementsAre(kTitle + kDataError));
}

// After a French handshake the dialog and the plug-in's texts are French.
TEST_F(EditDialog, AfterAFrenchHandshakeTheDialogIsFrench) {
  Load();
  Set().machine.language = 1036;
  hoskel.Handshake(machine);
  Run();
  Item("MAP_TURBO_LOVR_0").verticalInput = -1;
  CString group;
  Step([&group](Ui dialog) {
    group = dialog.Item(IDC_MAP_GROUP).Text();
    PressCancel(dialog);
  });
  BeginEdit(kTurbo0);
  EXPECT_EQ(group, L"Sélection des données d'entrée d'échelle de la cartographie");
  EXPECT_EQ(Open().vertical, Entries{L"AUCUNE DONNÉE"});
}

}  // namespace
}  // namespace banks_test
