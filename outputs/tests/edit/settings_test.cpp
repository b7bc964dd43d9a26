// The command settings dialog: the family combos and what the record's code and the output's
// hardware show, the parameter and its range, the modes, the twin partner, help, and the records
// OK writes.
#include <gmock/gmock.h>

#include <array>
#include <map>

#include "edit_fixture.h"
#include "edit_resource.h"

namespace outputs_test {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using ::testing::SizeIs;

// A few codes of each family: on-off 0x1000 and 0x1001, PWM 0x2000, the rev-counter 0x3001 and
// the engine-synchronous 0x4000.
constexpr std::array<std::uint32_t, 8> kFew = {0x3, 0, 0x1, 0, 0x2, 0, 0x1, 0};
constexpr int kCombos[] = {IDC_ONOFF_FAMILY, IDC_PWM_FAMILY, IDC_ANGULAR_FAMILY, IDC_SYNCHRONOUS_FAMILY};

const wchar_t* const kNotUsed = L"Command not used";
const char* const kValueError = "Value edition error.\nPlease, repeat again.";

Words WithPeakHold(Words record, std::uint16_t duration, std::uint16_t peak, std::uint16_t hold) {
  record[17] = duration;
  record[18] = peak;
  record[19] = hold;
  return record;
}

CString Selected(Ui combo) {
  const std::vector<CString> entries = combo.Entries();
  const int selection = combo.Selection();
  const auto at = static_cast<std::size_t>(selection);
  return selection >= 0 && at < entries.size() ? entries[at] : CString(L"(none)");
}

class Settings : public EditTest {
 protected:
  // The output under test is command 2, CMD_OUT, labelled "Output 2".
  static Command Output(Words record, std::uint32_t hardware = 0xC000, std::array<std::uint32_t, 8> allowed = kFew) {
    Command output{"CMD_OUT", std::move(record)};
    output.hardware = hardware;
    output.allowed = allowed;
    return output;
  }
  void StartWith(const Command& output) {
    OutputsSetup setup;
    setup.Add(output);
    Start(setup);
  }
  // Begins the settings action of the output; the steps play in its dialog.
  std::string Open(const std::string& variable = "CMD_OUT") { return BeginSetting(SettingsOf(variable)); }
};

TEST_F(Settings, OpensOnTheRecordsCodeWithItsParameterModesAndNote) {
  StartWith(Output(Unset(Record(0x2000, 0x8000, 250))));
  Step([](Ui dialog) {
    EXPECT_EQ(dialog.Text(), L"Output 2 ECU 8");
    EXPECT_EQ(dialog.Item(IDC_ONOFF_FAMILY).Entries(),
              (std::vector<CString>{kNotUsed, L"On-Off fixed state", L"On-Off programmable"}));
    EXPECT_EQ(dialog.Item(IDC_PWM_FAMILY).Entries(), (std::vector<CString>{kNotUsed, L"PWM programmable"}));
    EXPECT_EQ(dialog.Item(IDC_ANGULAR_FAMILY).Entries(), (std::vector<CString>{kNotUsed, L"Rev-counter"}));
    EXPECT_EQ(dialog.Item(IDC_SYNCHRONOUS_FAMILY).Entries(),
              (std::vector<CString>{kNotUsed, L"Engine synchronous programmable"}));
    const int selected[] = {0, 1, 0, 0};
    for (int k = 0; k < 4; ++k) {
      EXPECT_EQ(dialog.Item(kCombos[k]).Selection(), selected[k]) << kCombos[k];
      EXPECT_TRUE(dialog.Item(kCombos[k]).Enabled()) << kCombos[k];
    }
    EXPECT_EQ(dialog.Item(IDC_PARAMETER).Text(), L"250");
    EXPECT_EQ(dialog.Item(IDC_PARAMETER_LABEL).Text(), L"PWM frequency (10 - 10000)");
    EXPECT_TRUE(dialog.Item(IDC_INVERSION).Visible());
    EXPECT_EQ(dialog.Item(IDC_INVERSION).Text(), L"Command output inverted");
    EXPECT_EQ(dialog.Item(IDC_INVERSION).Checked(), BST_UNCHECKED);
    EXPECT_EQ(dialog.Item(IDC_PUSH_PULL_MODE).Checked(), BST_CHECKED);
    EXPECT_TRUE(dialog.Item(IDC_PUSH_PULL_MODE).Enabled());
    EXPECT_EQ(dialog.Item(IDC_PEAK_HOLD_MODE).Checked(), BST_UNCHECKED);
    EXPECT_TRUE(dialog.Item(IDC_PEAK_HOLD_MODE).Enabled());
    EXPECT_FALSE(dialog.Item(IDC_PEAK_HOLD_TUNING).Enabled());
    EXPECT_EQ(dialog.Item(IDC_NOTE).Text(),
              L"PWM output driven by its programmable map, whose two scale inputs you choose on the map. Set the PWM "
              L"frequency.");
    dialog.Item(IDCANCEL).Click();
  });
  Open();
  EXPECT_THAT(BoxTexts(), IsEmpty());
}

// What each code chosen shows: the parameter's edit and label, the inversion check, the note.
struct CodeView {
  int combo;
  const wchar_t* entry;
  const wchar_t* parameterLabel;  // nullptr: the edit and its label are hidden
  const wchar_t* inversion;       // nullptr: the check is hidden
  const wchar_t* parameter;       // the edit's value: the record's 250 brought into the range
  const wchar_t* note;
};

class CodeChosen : public Settings, public ::testing::WithParamInterface<CodeView> {};

TEST_P(CodeChosen, ShowsItsParameterInversionAndNote) {
  const CodeView view = GetParam();
  StartWith(Output(Unset(Record(0x2000, 0x8000, 250))));
  Step([view](Ui dialog) {
    EXPECT_TRUE(dialog.Item(IDC_PARAMETER).Type(L"600"));
    EXPECT_TRUE(dialog.Item(view.combo).Choose(CString(view.entry)));
    for (int combo : kCombos) {
      if (combo != view.combo) {
        EXPECT_EQ(Selected(dialog.Item(combo)), kNotUsed) << combo;
      }
    }
    EXPECT_EQ(dialog.Item(IDC_PARAMETER).Visible(), view.parameterLabel != nullptr);
    EXPECT_EQ(dialog.Item(IDC_PARAMETER_LABEL).Visible(), view.parameterLabel != nullptr);
    if (view.parameterLabel) {
      EXPECT_EQ(dialog.Item(IDC_PARAMETER_LABEL).Text(), view.parameterLabel);
    }
    EXPECT_EQ(dialog.Item(IDC_PARAMETER).Text(), view.parameter) << "the typed value is dropped";
    EXPECT_EQ(dialog.Item(IDC_INVERSION).Visible(), view.inversion != nullptr);
    if (view.inversion) {
      EXPECT_EQ(dialog.Item(IDC_INVERSION).Text(), view.inversion);
    }
    EXPECT_EQ(dialog.Item(IDC_NOTE).Text(), view.note);
    dialog.Item(IDCANCEL).Click();
  });
  Open();
}

INSTANTIATE_TEST_SUITE_P(
    Codes, CodeChosen,
    ::testing::Values(
        CodeView{IDC_ONOFF_FAMILY, L"On-Off fixed state", nullptr, L"Output state to Ground", L"0",
                 L"The output keeps a fixed state: to ground when the inversion box is checked, released otherwise."},
        CodeView{IDC_ONOFF_FAMILY, L"On-Off programmable", nullptr, L"Command output inverted", L"0",
                 L"On-off output switched by its programmable map, whose two scale inputs you choose on the map."},
        CodeView{IDC_ANGULAR_FAMILY, L"Rev-counter", L"Pulses # for 720° engine cycle (1 - 8)",
                 L"Command output inverted", L"8",
                 L"Drives the rev-counter of the dashboard: the output gives the chosen number of pulses every 720° "
                 L"engine cycle."},
        CodeView{IDC_SYNCHRONOUS_FAMILY, L"Engine synchronous programmable", L"Pulses # for 720° engine cycle (1 - 8)",
                 L"Command output inverted", L"8",
                 L"Output synchronised with the engine cycle, driven by its two programmable maps. Set the number of "
                 L"pulses per 720° engine cycle."},
        CodeView{IDC_PWM_FAMILY, kNotUsed, nullptr, nullptr, L"0",
                 L"This output is not used: the ECU leaves it inactive."}));

// Each mode's check by the output's hardware and the record's modes.
struct ModeView {
  std::uint32_t hardware;
  std::uint16_t code, modes;
  int pushPull;  // checked, and enabled when positive: 1 checked enabled, -1 checked disabled, ...
  bool pushPullEnabled;
  int peakHold;
  bool peakHoldEnabled;
  bool tuning;
  std::uint16_t written;  // the mode word OK writes
};

class Modes : public Settings, public ::testing::WithParamInterface<ModeView> {};

TEST_P(Modes, FollowTheHardwareAndTheRecord) {
  const ModeView view = GetParam();
  StartWith(Output(Unset(Record(view.code, view.modes, view.code == 1 ? 0 : 250)), view.hardware));
  Step([view](Ui dialog) {
    EXPECT_EQ(dialog.Item(IDC_PUSH_PULL_MODE).Checked(), view.pushPull);
    EXPECT_EQ(dialog.Item(IDC_PUSH_PULL_MODE).Enabled(), view.pushPullEnabled);
    EXPECT_EQ(dialog.Item(IDC_PEAK_HOLD_MODE).Checked(), view.peakHold);
    EXPECT_EQ(dialog.Item(IDC_PEAK_HOLD_MODE).Enabled(), view.peakHoldEnabled);
    EXPECT_EQ(dialog.Item(IDC_PEAK_HOLD_TUNING).Enabled(), view.tuning);
    EXPECT_EQ(dialog.Item(IDC_PEAK_HOLD_LABEL).Enabled(), view.tuning);
    if (view.code != 1) dialog.Item(IDC_PARAMETER).Type(L"260");
    dialog.Item(IDOK).Click();
  });
  Open();
  ASSERT_THAT(Writes("CMD_OUT"), SizeIs(1));
  EXPECT_EQ(Writes("CMD_OUT")[0][7], view.written);
}

INSTANTIATE_TEST_SUITE_P(
    Hardware, Modes,
    ::testing::Values(
        // push-pull chosen, peak-and-hold possible
        ModeView{0xC000, 0x2000, 0x8000, BST_CHECKED, true, BST_UNCHECKED, true, false, 0x8000},
        // peak-and-hold chosen: its tuning is open
        ModeView{0xC000, 0x2000, 0x4000, BST_UNCHECKED, true, BST_CHECKED, true, true, 0x4000},
        // forced peak-and-hold: checked, not to be changed, tuning open; no push-pull
        ModeView{0x0400, 0x2000, 0, BST_UNCHECKED, false, BST_CHECKED, false, true, 0x0400},
        // forced push-pull, peak-and-hold possible
        ModeView{0x4800, 0x2000, 0, BST_CHECKED, false, BST_UNCHECKED, true, false, 0x0800},
        // no mode at all
        ModeView{0, 0x2000, 0x8000, BST_UNCHECKED, false, BST_UNCHECKED, false, false, 0},
        // an unused output: its modes only as the hardware forces them
        ModeView{0xC000, 1, 0x8000, BST_UNCHECKED, false, BST_UNCHECKED, false, false, 0},
        ModeView{0x0400, 1, 0, BST_UNCHECKED, false, BST_CHECKED, false, false, 0x0400}));

TEST_F(Settings, ClickingAModeSetsItAndOkWritesIt) {
  StartWith(Output(Unset(Record(0x2000, 0x8000, 250))));
  Step([](Ui dialog) {
    EXPECT_TRUE(dialog.Item(IDC_PUSH_PULL_MODE).Click());
    EXPECT_TRUE(dialog.Item(IDC_PEAK_HOLD_MODE).Click());
    EXPECT_TRUE(dialog.Item(IDC_PEAK_HOLD_TUNING).Enabled());
    EXPECT_TRUE(dialog.Item(IDC_INVERSION).Click());
    dialog.Item(IDOK).Click();
  });
  Open();
  ASSERT_THAT(Writes("CMD_OUT"), SizeIs(1));
  EXPECT_EQ(Writes("CMD_OUT")[0][7], 0x4001) << "peak-and-hold, inverted, no push-pull";
}

// After a French handshake the dialogs, their texts and the configurations' names come from the
// French library.
TEST_F(Settings, AfterAFrenchHandshakeTheTextsAreFrench) {
  StartWith(Output(Unset(Record(0x2000, 0x4000, 250))));
  Set().machine.language = 1036;
  kestun.Handshake(machine);
  Step([](Ui settings) {
    EXPECT_EQ(settings.Item(IDC_ONOFF_LABEL).Text(), L"Types de commandes tout-ou-rien");
    EXPECT_EQ(Selected(settings.Item(IDC_PWM_FAMILY)), L"PWM programmable");
    EXPECT_EQ(Selected(settings.Item(IDC_ONOFF_FAMILY)), L"Commande non utilisée");
    EXPECT_EQ(settings.Item(IDC_PARAMETER_LABEL).Text(), L"Fréquence PWM (10 - 10000)");
    EXPECT_TRUE(settings.Item(IDC_PEAK_HOLD_TUNING).Click());
  });
  Step([](Ui peakHold) {
    EXPECT_EQ(peakHold.Text(), L"Commande d'actionneur Peak and Hold ECU 8");
    EXPECT_EQ(peakHold.Item(IDC_DURATION_LABEL).Text(), L"Durée du pic en microsecondes");
    peakHold.Item(IDCANCEL).Click();
  });
  Step([](Ui settings) { settings.Item(IDCANCEL).Click(); });
  Open();
  Set().machine.language = 1033;
  kestun.Handshake(machine);
}

// A code the output does not allow: every combo on "Command not used", the record an unused
// one; min = max = 0 hides the parameter, which OK stores as 0.
TEST_F(Settings, ACodeNotAllowedOpensOnAnUnusedRecord) {
  Words record = WithPeakHold(Record(0x2005, 0x8001, 250), 1, 2, 3);
  record[8] = 7;
  StartWith(Output(record));
  Step([](Ui dialog) {
    for (int combo : kCombos) EXPECT_EQ(dialog.Item(combo).Selection(), 0) << combo;
    EXPECT_FALSE(dialog.Item(IDC_PARAMETER).Visible());
    EXPECT_FALSE(dialog.Item(IDC_INVERSION).Visible());
    dialog.Item(IDOK).Click();
  });
  Open();
  EXPECT_THAT(Writes("CMD_OUT"), ElementsAre(Unset(Record(1))));
}

TEST_F(Settings, AnOnOffCodeStoresTheParameterBroughtIntoItsEmptyRange) {
  StartWith(Output(Unset(Record(0x1001, 0x8000, 5))));
  Step([](Ui dialog) {
    EXPECT_FALSE(dialog.Item(IDC_PARAMETER).Visible());
    dialog.Item(IDOK).Click();
  });
  Open();
  EXPECT_THAT(Writes("CMD_OUT"), ElementsAre(Unset(Record(0x1001, 0x8000, 0))));
}

// A parameter outside its range, or no number at all, is refused with 17800 and the focus goes
// to the edit; the dialog stays.
TEST_F(Settings, AParameterOutOfRangeOrNoNumberIsRefused) {
  StartWith(Output(Unset(Record(0x2000, 0x8000, 250))));
  Step([this](Ui dialog) {
    for (const wchar_t* text : {L"9", L"10001", L"", L"99999999999"}) {
      EXPECT_TRUE(dialog.Item(IDC_PARAMETER).Type(text));
      EXPECT_TRUE(dialog.Item(IDOK).Click());
      EXPECT_TRUE(dialog.Item(IDC_PARAMETER).HasFocus()) << CString(text).Str().size();
    }
    EXPECT_THAT(BoxTexts(), ElementsAre(kValueError, kValueError, kValueError, kValueError));
    EXPECT_TRUE(dialog.Item(IDC_PARAMETER).Type(L"10000"));
    dialog.Item(IDOK).Click();
  });
  Open();
  EXPECT_THAT(Writes("CMD_OUT"), ElementsAre(Unset(Record(0x2000, 0x8000, 10000))));
}

// A record word holds the parameter: a host range beyond 65535 ends there.
TEST_F(Settings, TheParameterStaysWithinAWord) {
  StartWith(Output(Unset(Record(0x2000, 0x8000, 250))));
  Set().userValues["MAX_CMDPREL"] = 100000;
  Call("CLSSETCMD", kCommandTable);
  Call("RUNSETCMD", kCommandTable);
  Step([](Ui dialog) {
    EXPECT_EQ(dialog.Item(IDC_PARAMETER_LABEL).Text(), L"PWM frequency (10 - 65535)");
    EXPECT_TRUE(dialog.Item(IDC_PARAMETER).Type(L"70000"));
    EXPECT_TRUE(dialog.Item(IDOK).Click());
    EXPECT_TRUE(dialog.Item(IDC_PARAMETER).Type(L"65535"));
    dialog.Item(IDOK).Click();
  });
  Open();
  EXPECT_THAT(BoxTexts(), ElementsAre(kValueError));
  EXPECT_THAT(Writes("CMD_OUT"), ElementsAre(Unset(Record(0x2000, 0x8000, 65535))));
}

TEST_F(Settings, AClosedListShowsTheLastChoiceAgain) {
  StartWith(Output(Unset(Record(0x2000, 0x8000, 250))));
  Step([](Ui dialog) {
    EXPECT_TRUE(dialog.Item(IDC_ONOFF_FAMILY).Choose(L"On-Off programmable"));
    EXPECT_TRUE(dialog.Item(IDC_ONOFF_FAMILY).Dismiss(1));  // the highlight moved to "On-Off fixed state"
    EXPECT_EQ(Selected(dialog.Item(IDC_ONOFF_FAMILY)), L"On-Off programmable");
    dialog.Item(IDOK).Click();
  });
  Open();
  ASSERT_THAT(Writes("CMD_OUT"), SizeIs(1));
  EXPECT_EQ(Writes("CMD_OUT")[0][6], 0x1001);
}

// Help on each control that has one, and on no other.
struct HelpCase {
  std::uint32_t hardware;
  std::uint16_t code;
  int control;
  const char* text;  // nullptr: no pop-up
};

const char* const kFamiliesHelp =
    "Select an availiable configuration of the output between the four categories.\nAll the outputs do not have "
    "the same capabilities.\nNote that following the engine configuration, the configuration is fixed and the "
    "choice is not enabled.\nIf you do not need this output, select 'Not used command' for all the four categories.";
const char* const kParameterHelp =
    "This is used to set the pulses number per engine cycle or the PWM frequency, or the steps duration of the "
    "stepper motors.";
const char* const kPeakHoldHelp =
    "This ECU output operates in Peak and Hold mode.\nThe output regulates the current of the controlled device.\n"
    "The Peak current allows the actuator to be opened quickly and the Hold current (normally lower) allows it to be "
    "kept open without heating it excessively.\nPositioning the Peak current and Hold current level higher than what "
    "the actuator can consume produces an On-Off type command.";
const char* const kPushPullHelp =
    "This ECU output supports two modes of control, On-Off or Push-Pull.\nPUSH-PULL:\nThe output sets ground or +15 "
    "(battery tension).\nON-OFF:\nThe ouput commands only by the ground, which is the standard command use.";
const char* const kInversionHelp =
    "The output can be direct or inverted.\nDIRECT:\nThe 1st part of the command is active (device commanded to "
    "ground), and the 2nd part is not.\nINVERTED:\nThe 1st part of the command is passive (device not commanded to "
    "ground), and the 2nd active.\nWhen inverted, the device goes reverse.";
const char* const kFixedStateHelp =
    "You have selected a fixed ouput mode.\nIt will output ground if this box is checked.\nIf this box is not "
    "checked, it will output the 12 volts battery tension if it is a push-pull output, or nothing if it is an open "
    "drain output.";

class Help : public Settings, public ::testing::WithParamInterface<HelpCase> {};

TEST_P(Help, EachControlHasItsText) {
  const HelpCase help = GetParam();
  StartWith(Output(Unset(Record(help.code, 0, help.code == 0x2000 ? 250 : 0)), help.hardware));
  Step([help](Ui dialog) {
    EXPECT_TRUE(dialog.Item(help.control).PressF1());
    dialog.Item(IDCANCEL).Click();
  });
  Open();
  if (help.text) {
    ASSERT_THAT(desktop.HelpPopups(), SizeIs(1));
    EXPECT_EQ(desktop.HelpPopups()[0].text, help.text);
  } else {
    EXPECT_THAT(desktop.HelpPopups(), IsEmpty());
  }
}

INSTANTIATE_TEST_SUITE_P(
    Controls, Help,
    ::testing::Values(HelpCase{0xC000, 0x2000, IDC_ONOFF_FAMILY, kFamiliesHelp},
                      HelpCase{0xC000, 0x2000, IDC_PWM_LABEL, kFamiliesHelp},
                      HelpCase{0xC000, 0x2000, IDC_ANGULAR_FAMILY, kFamiliesHelp},
                      HelpCase{0xC000, 0x2000, IDC_SYNCHRONOUS_LABEL, kFamiliesHelp},
                      HelpCase{0xC000, 0x2000, IDC_PARAMETER, kParameterHelp},
                      HelpCase{0xC000, 0x2000, IDC_PARAMETER_LABEL, kParameterHelp},
                      HelpCase{0xC000, 0x2000, IDC_PEAK_HOLD_MODE, kPeakHoldHelp},
                      HelpCase{0xC000, 0x2000, IDC_PEAK_HOLD_TUNING, kPeakHoldHelp},
                      HelpCase{0x0400, 0x2000, IDC_PEAK_HOLD_LABEL, kPeakHoldHelp},
                      HelpCase{0x8000, 0x2000, IDC_PEAK_HOLD_MODE, nullptr},
                      HelpCase{0xC000, 0x2000, IDC_PUSH_PULL_MODE, kPushPullHelp},
                      HelpCase{0x0800, 0x2000, IDC_PUSH_PULL_MODE, kPushPullHelp},
                      HelpCase{0x4000, 0x2000, IDC_PUSH_PULL_MODE, nullptr},
                      HelpCase{0xC000, 0x2000, IDC_INVERSION, kInversionHelp},
                      HelpCase{0xC000, 0x1000, IDC_INVERSION, kFixedStateHelp},
                      HelpCase{0xC000, 0x2000, IDC_NOTE, nullptr},
                      HelpCase{0xC000, 0x2000, IDC_SETTINGS_GROUP, nullptr},
                      HelpCase{0xC000, 0x2000, IDOK, nullptr}));

// Twin partners: commands 2 (CMD_A) and 3 (CMD_B), each allowing every code.
class Twins : public Settings {
 protected:
  void StartPair(Words a, Words b, std::uint32_t hardwareA = 0xC000, std::uint32_t hardwareB = 0xC000) {
    OutputsSetup setup;
    Command first{"CMD_A", std::move(a)}, second{"CMD_B", std::move(b)};
    first.hardware = hardwareA;
    second.hardware = hardwareB;
    setup.Add(first);
    setup.Add(second);
    setup.Pair(2, 3);
    Start(setup);
  }
};

// A fixed pair is listed once, under its negative code; choosing it makes this output the
// positive part and its partner the negative part, in one OK.
TEST_F(Twins, ChoosingTheStepperPhaseAWritesBothParts) {
  StartPair(Unset(Record(1)), Unset(Record(1)));
  Step([](Ui dialog) {
    const std::vector<CString> entries = dialog.Item(IDC_ONOFF_FAMILY).Entries();
    EXPECT_EQ(std::count(entries.begin(), entries.end(), CString(L"Stepper phase A twin pair")), 1);
    EXPECT_EQ(std::count(entries.begin(), entries.end(), CString(L"Stepper phase A, positive")), 0);
    EXPECT_TRUE(dialog.Item(IDC_ONOFF_FAMILY).Choose(L"Stepper phase A twin pair"));
    EXPECT_EQ(dialog.Item(IDC_PARAMETER_LABEL).Text(),
              L"Steps duration in milliseconds of the stepper command (1 - 100)");
    EXPECT_EQ(dialog.Item(IDC_PARAMETER).Text(), L"1");
    EXPECT_TRUE(dialog.Item(IDC_PARAMETER).Type(L"20"));
    dialog.Item(IDOK).Click();
  });
  Open("CMD_A");
  EXPECT_THAT(Writes("CMD_A"), ElementsAre(Unset(Record(0x1801, 0, 20))));
  EXPECT_THAT(Writes("CMD_B"), ElementsAre(Unset(Record(0x1802, 0, 20))));
  EXPECT_EQ(Sent(WriteData, "CMD_A")[0].code, WriteData);
}

// A free twin: its partner stays unused, without a mode, parameter 0; it takes the peak-and-hold
// words.
TEST_F(Twins, AFreeTwinLeavesItsPartnerUnused) {
  StartPair(Unset(Record(1)), Unset(WithPeakHold(Record(1, 0x8000, 0), 5, 6, 7)));
  Step([](Ui dialog) {
    EXPECT_TRUE(dialog.Item(IDC_PWM_FAMILY).Choose(L"PWM programmable twin"));
    EXPECT_TRUE(dialog.Item(IDC_PUSH_PULL_MODE).Click());
    EXPECT_TRUE(dialog.Item(IDC_PARAMETER).Type(L"500"));
    dialog.Item(IDOK).Click();
  });
  Open("CMD_A");
  EXPECT_THAT(Writes("CMD_A"), ElementsAre(Unset(Record(0x2800, 0x8000, 500))));
  EXPECT_THAT(Writes("CMD_B"), ElementsAre(Unset(Record(1))));
}

// The output that plays a valid positive partner's negative part is slaved to it.
TEST_F(Twins, TheNegativePartIsSlavedToItsPartner) {
  // CMD_A, checked first, passes; CMD_B's parameter differs from its partner's.
  StartPair(Unset(Record(0x1801, 0x8000, 30)), Unset(Record(0x1802, 0x8000, 10)));
  Step([](Ui dialog) {
    EXPECT_EQ(dialog.Item(IDC_ONOFF_FAMILY).Entries(), std::vector<CString>{L"Stepper phase A, negative"});
    for (int combo : kCombos) EXPECT_FALSE(dialog.Item(combo).Enabled()) << combo;
    EXPECT_EQ(dialog.Item(IDC_PWM_FAMILY).Entries(), std::vector<CString>{kNotUsed});
    EXPECT_FALSE(dialog.Item(IDC_PARAMETER).Visible());
    EXPECT_FALSE(dialog.Item(IDC_INVERSION).Visible());
    EXPECT_EQ(dialog.Item(IDC_PUSH_PULL_MODE).Checked(), BST_CHECKED);
    EXPECT_FALSE(dialog.Item(IDC_PUSH_PULL_MODE).Enabled());
    EXPECT_EQ(dialog.Item(IDC_PEAK_HOLD_MODE).Checked(), BST_UNCHECKED);
    EXPECT_FALSE(dialog.Item(IDC_PEAK_HOLD_TUNING).Enabled());
    EXPECT_EQ(dialog.Item(IDC_NOTE).Text(),
              L"This output is the negative part of a twin command: it is set up with the positive twin command, on "
              L"the other output of the pair.");
    dialog.Item(IDOK).Click();
  });
  Open("CMD_B");
  EXPECT_THAT(Writes("CMD_B"), ElementsAre(Unset(Record(0x1802, 0x8000, 30)))) << "the partner's parameter";
  EXPECT_THAT(Writes("CMD_A"), IsEmpty());
}

// Leaving a pair releases the partner: unused, its forced modes only, no parameter.
TEST_F(Twins, LeavingAPairReleasesThePartner) {
  StartPair(Unset(Record(0x1801, 0x8000, 30)), Unset(WithPeakHold(Record(0x1802, 0x0400, 30), 100, 500, 500)), 0xC000,
            0x0400);
  Step([](Ui dialog) {
    EXPECT_EQ(Selected(dialog.Item(IDC_ONOFF_FAMILY)), L"Stepper phase A twin pair");
    EXPECT_TRUE(dialog.Item(IDC_PWM_FAMILY).Choose(L"PWM programmable"));
    dialog.Item(IDOK).Click();
  });
  Open("CMD_A");
  EXPECT_THAT(Writes("CMD_A"), ElementsAre(Unset(Record(0x2000, 0x8000, 30))));
  // The partner's hardware forces peak-and-hold: the maximum duration and the minimum currents.
  EXPECT_THAT(Writes("CMD_B"), ElementsAre(Unset(WithPeakHold(Record(1, 0x0400, 0), 2000, 500, 500))));
}

// A partner that is not valid offers no twin code; an output that carried one opens unused,
// with the warning of its part.
struct InvalidPartner {
  std::uint16_t code;
  const char* warning;  // nullptr: none
  std::uint16_t opensOn;
};

class WithInvalidPartner : public Twins, public ::testing::WithParamInterface<InvalidPartner> {};

TEST_P(WithInvalidPartner, OffersNoTwinCode) {
  const InvalidPartner c = GetParam();
  // CMD_B's parameter of 0 is out of range: it has errors. CMD_A comes first, checked while its
  // partner is not yet.
  StartPair(Unset(Record(c.code, 0x8000, c.code == 0x2000 ? 250 : 10)), Unset(Record(0x1802, 0x8000, 0)));
  Step([c](Ui dialog) {
    for (int combo : kCombos)
      for (const CString& entry : dialog.Item(combo).Entries()) EXPECT_EQ(entry.Find(L"twin"), -1);
    EXPECT_EQ(Selected(dialog.Item(IDC_PWM_FAMILY)), c.opensOn == 0x2000 ? L"PWM programmable" : kNotUsed);
    dialog.Item(IDCANCEL).Click();
  });
  Open("CMD_A");
  if (c.warning) {
    ASSERT_THAT(desktop.Boxes(), SizeIs(1));
    EXPECT_EQ(desktop.Boxes()[0].text, std::string(c.warning) +
                                           "\nIt should be better to CANCEL and first correct the other twin command");
    EXPECT_EQ(desktop.Boxes()[0].type & MB_ICONMASK, static_cast<unsigned>(MB_ICONWARNING));
  } else {
    EXPECT_THAT(desktop.Boxes(), IsEmpty());
  }
}

INSTANTIATE_TEST_SUITE_P(
    Parts, WithInvalidPartner,
    ::testing::Values(
        InvalidPartner{0x1801,
                       "Twin command configuration cannot work\nYou cannot acces to positive command configurations "
                       "until the other twin command is corrected",
                       1},
        InvalidPartner{0x1802,
                       "Twin command configuration cannot work\nIt is better to first tune the positive twin command "
                       "if you need this one to be the negative command part",
                       1},
        InvalidPartner{0x2000,
                       "Twin command configuration cannot work\nIt is better to first tune the positive twin command "
                       "if you need this one to be the negative command part",
                       0x2000}));

// A negative code whose valid partner is not its positive part shows "Command not used": OK then
// writes this output unused and leaves the partner as it is.
TEST_F(Twins, ANegativeCodeWithoutItsPositivePartOpensUnused) {
  // CMD_A (unused) passes first; CMD_B's negative code then fails its twin check.
  StartPair(Unset(Record(1)), Unset(Record(0x1802, 0x8000, 10)));
  Step([](Ui dialog) {
    for (int combo : kCombos) EXPECT_EQ(Selected(dialog.Item(combo)), kNotUsed) << combo;
    EXPECT_TRUE(dialog.Item(IDC_ONOFF_FAMILY).Enabled());
    dialog.Item(IDOK).Click();
  });
  Open("CMD_B");
  EXPECT_THAT(Writes("CMD_B"), ElementsAre(Unset(Record(1))));
  EXPECT_THAT(Writes("CMD_A"), IsEmpty());
}

// A code that needs push-pull shows it checked and not to be changed.
TEST_F(Twins, AMotorizedThrottleNeedsPushPull) {
  StartPair(Unset(Record(0x2808, 0x8000, 1000)), Unset(Record(0x280C, 0x8000, 1000)));
  Step([](Ui dialog) {
    EXPECT_EQ(Selected(dialog.Item(IDC_PWM_FAMILY)), L"Motorized throttle bank 1 twin pair");
    EXPECT_EQ(dialog.Item(IDC_PUSH_PULL_MODE).Checked(), BST_CHECKED);
    EXPECT_FALSE(dialog.Item(IDC_PUSH_PULL_MODE).Enabled());
    dialog.Item(IDOK).Click();
  });
  Open("CMD_A");
  EXPECT_THAT(Writes("CMD_A"), IsEmpty()) << "the pair is as it was";
  EXPECT_THAT(Writes("CMD_B"), IsEmpty());
}

}  // namespace
}  // namespace outputs_test
