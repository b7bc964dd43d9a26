// The rev-counter dialog: the pulse counts it offers within the angular limits, the record OK
// writes, the refusal of an output paired in a twin, and the actions that find no rev-counter.
#include <gmock/gmock.h>

#include "edit_fixture.h"
#include "edit_resource.h"

namespace outputs_test {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using ::testing::SizeIs;

const wchar_t* const kNote =
    L"Drives the rev-counter of the dashboard: the output gives the chosen number of pulses every 720° engine cycle.";

// A PWM output with map inputs and peak-and-hold words, about to become the rev-counter.
Words PwmRecord() {
  Words record = Record(0x2000, 0x8001, 75);
  record[8] = 5;
  record[12] = 6;
  for (std::size_t w : {9u, 11u, 13u, 15u}) record[w] = 0xFFFF;
  record[17] = 100;
  record[18] = 500;
  record[19] = 500;
  return record;
}

class RevCounter : public EditTest {
 protected:
  // Command 2, CMD_OUT, with the angular limits of the host.
  void StartWith(Command output, std::int32_t minimum = 1, std::int32_t maximum = 60) {
    OutputsSetup setup;
    setup.Add(std::move(output));
    Start(setup);
    SetLimits(minimum, maximum);
  }
  void SetLimits(std::int32_t minimum, std::int32_t maximum) {
    Set().userValues["MIN_CMDAREL"] = minimum;
    Set().userValues["MAX_CMDAREL"] = maximum;
    Call("CLSSETCMD", kCommandTable);
    Call("RUNSETCMD", kCommandTable);
    host.ClearLog();
  }
  static Command Output(Words record = PwmRecord(), std::uint32_t hardware = 0xC000) {
    Command output{"CMD_OUT", std::move(record)};
    output.hardware = hardware;
    return output;
  }
  static std::vector<CString> Counts(std::uint32_t first, std::uint32_t last) {
    std::vector<CString> counts;
    for (std::uint32_t v = first; v <= last; ++v) {
      CString text;
      text.Format(L"%.2u", v);
      counts.push_back(text);
    }
    return counts;
  }
};

// Limits 1..60 and a stored count of 75: the list runs from 01 to 60, 60 chosen; the record
// becomes the rev-counter's, its map inputs and peak-and-hold words cleared, push-pull kept.
TEST_F(RevCounter, OffersTheCountsWithinTheLimitsAndWritesTheRevCounter) {
  StartWith(Output());
  Step([](Ui dialog) {
    EXPECT_EQ(dialog.Text(), L"RPM counter configuration ECU 8");
    EXPECT_EQ(dialog.Item(IDC_REV_GROUP).Text(), L"Output 2");
    EXPECT_EQ(dialog.Item(IDC_REV_NOTE).Text(), kNote);
    EXPECT_EQ(dialog.Item(IDC_REV_PULSES).Entries(), Counts(1, 60));
    EXPECT_EQ(dialog.Item(IDC_REV_PULSES).Selection(), 59);
    EXPECT_TRUE(dialog.Item(IDC_REV_PULSES).HasFocus());
    dialog.Item(IDOK).Click();
  });
  const std::string action = BeginRevCounter("CMD_OUT");
  EXPECT_THAT(Writes("CMD_OUT"), ElementsAre(Unset(Record(0x3001, 0x8000, 60))));
  EXPECT_THAT(Sends(), ElementsAre("CMD_OUT"));
  EXPECT_THAT(Ended(), ElementsAre(action));
}

// The count written is the entry chosen, read back as the list's text; counts of three digits
// and more follow in numeric order.
TEST_F(RevCounter, TheChosenCountIsWrittenWhateverItsDigits) {
  StartWith(Output(), 1, 120);
  Step([](Ui dialog) {
    EXPECT_EQ(dialog.Item(IDC_REV_PULSES).Entries(), Counts(1, 120));
    EXPECT_TRUE(dialog.Item(IDC_REV_PULSES).Choose(L"105"));
    dialog.Item(IDOK).Click();
  });
  BeginRevCounter("CMD_OUT");
  EXPECT_THAT(Writes("CMD_OUT"), ElementsAre(Unset(Record(0x3001, 0x8000, 105))));
}

// The list ends at the largest count a word holds, also for a maximum of 0xFFFFFFFF.
TEST_F(RevCounter, TheListEndsAt65535) {
  StartWith(Output(), 65530, -1);
  Step([](Ui dialog) {
    EXPECT_EQ(dialog.Item(IDC_REV_PULSES).Entries(), Counts(65530, 65535));
    EXPECT_TRUE(dialog.Item(IDC_REV_PULSES).Choose(L"65535"));
    dialog.Item(IDOK).Click();
  });
  BeginRevCounter("CMD_OUT");
  EXPECT_THAT(Writes("CMD_OUT"), ElementsAre(Unset(Record(0x3001, 0x8000, 65535))));
}

// Limits whose minimum is above their maximum offer nothing: OK is refused with 17800.
TEST_F(RevCounter, AnEmptyListRefusesOk) {
  StartWith(Output(), 9, 8);
  Step([this](Ui dialog) {
    EXPECT_THAT(dialog.Item(IDC_REV_PULSES).Entries(), IsEmpty());
    EXPECT_TRUE(dialog.Item(IDOK).Click());
    EXPECT_THAT(BoxTexts(), ElementsAre("Value edition error.\nPlease, repeat again."));
    dialog.Item(IDCANCEL).Click();
  });
  BeginRevCounter("CMD_OUT");
  EXPECT_THAT(Writes("CMD_OUT"), IsEmpty());
}

// A forced peak-and-hold output keeps its words and its mark, and takes no push-pull beside it:
// a mode word holds one mode.
TEST_F(RevCounter, AForcedPeakHoldOutputKeepsItsWords) {
  Words record = PwmRecord();
  record[7] = 0x0400;
  StartWith(Output(record, 0x8400));
  Step([](Ui dialog) { dialog.Item(IDOK).Click(); });
  BeginRevCounter("CMD_OUT");
  Words expected = Unset(Record(0x3001, 0x0400, 60));
  expected[17] = 100;
  expected[18] = 500;
  expected[19] = 500;
  EXPECT_THAT(Writes("CMD_OUT"), ElementsAre(expected));
}

// A valid partner carrying a twin code keeps the output from the rev-counter; one with errors
// does not.
TEST_F(RevCounter, AValidTwinPartnerRefusesTheDialog) {
  OutputsSetup setup;
  setup.Add(Output(Unset(Record(0x1801, 0x8000, 10))));
  setup.Add({"CMD_PARTNER", Unset(Record(0x1802, 0x8000, 10))});
  setup.Pair(2, 3);
  Start(setup);
  const std::string action = BeginRevCounter("CMD_OUT");
  EXPECT_THAT(BoxTexts(), ElementsAre("RPM counter configuration ECU 8\nThe command paired with the rev-counter output "
                                      "does not allow to set the configuration.\nYou have first to unpair the twin "
                                      "command"));
  EXPECT_THAT(desktop.CancelledDialogs(), IsEmpty());
  EXPECT_THAT(Writes("CMD_OUT"), IsEmpty());
  EXPECT_THAT(Ended(), ElementsAre(action));
}

TEST_F(RevCounter, APartnerWithErrorsDoesNotRefuse) {
  OutputsSetup setup;
  setup.Add(Output(Unset(Record(0x1801, 0x8000, 10))));
  setup.Add({"CMD_PARTNER", Unset(Record(0x1802, 0x8000, 0))});  // its step duration out of range
  setup.Pair(2, 3);
  Start(setup);
  Step([](Ui dialog) { dialog.Item(IDOK).Click(); });
  BeginRevCounter("CMD_OUT");
  EXPECT_THAT(BoxTexts(), IsEmpty());
  EXPECT_THAT(Writes("CMD_OUT"), SizeIs(1));
  EXPECT_THAT(Writes("CMD_PARTNER"), IsEmpty()) << "the partner is not touched";
}

TEST_F(RevCounter, AnUnreadableLabelShowsTheOutputConfiguration) {
  StartWith(Output());
  host.Fail(GetDataLabel, ResultDataError, "CMD_OUT");
  Step([](Ui dialog) {
    EXPECT_EQ(dialog.Item(IDC_REV_GROUP).Text(), L"Auxiliary output configuration");
    dialog.Item(IDCANCEL).Click();
  });
  BeginRevCounter("CMD_OUT");
  EXPECT_THAT(BoxTexts(), ElementsAre("ECU 8\nAction canceled\nDll data error"));
}

// An action whose name has no "_", or names a variable the host does not know or no command
// has: no rev-counter output.
TEST_F(RevCounter, AnActionNamingNoCommandFindsNoRevCounter) {
  StartWith(Output());
  behaviour->Begin("CTOSETCMD", "CTOCMD");
  BeginRevCounter("CMD_NOWHERE");
  BeginRevCounter(kSummary);
  const char* const refusal = "ECU 8\nNo rev-counter output is known by the ECU";
  EXPECT_THAT(BoxTexts(), ElementsAre(refusal, refusal, refusal));
  EXPECT_THAT(desktop.CancelledDialogs(), IsEmpty());
  EXPECT_THAT(Ended(), ElementsAre("CTOCMD", "CTOCMD_CMD_NOWHERE", "CTOCMD_" + kSummary));
}

}  // namespace
}  // namespace outputs_test
