// The edit actions and the host's change notices: an analysis deferred while an edit is busy and
// run by the host's cancel, and records read again in another form while the analysis is
// suspended.
#include <gmock/gmock.h>

#include "edit_fixture.h"
#include "edit_resource.h"

namespace outputs_test {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

const char* const kUnknownForm =
    "VELTRANE MAJOR ERROR\nThis Veltrane cannot be used and cannot be saved:\nCommand table format unknown\nAction "
    "canceled";

class Notices : public EditTest {
 protected:
  // Commands 2 (CMD_PWM) and 3 (CMD_OTHER), both valid; CMD_OTHER with its first map.
  void StartValid() {
    OutputsSetup setup;
    setup.Add({"CMD_PWM", Unset(Record(0x2000, 0x8000, 250))});
    Command other{"CMD_OTHER", Unset(Record(0x1001, 0x8000))};
    other.map1 = true;
    setup.Add(other);
    Start(setup);
  }
};

// A notice while the settings dialog is open rereads the record but waits with the analysis:
// the host's cancel after the action runs it.
TEST_F(Notices, ANoticeDuringADialogIsAnalysedAfterTheCancel) {
  StartValid();
  HostStep([&] {
    Item("CMD_OTHER").words = Unset(Record(0x1001, 0x8000, 7));  // a parameter out of its limits
    Call("VALSETCMD", "CMD_OTHER");
    EXPECT_THAT(Marks("CMD_OTHER"), IsEmpty()) << "not analysed while the edit is busy";
  });
  Step([](Ui dialog) { dialog.Item(IDCANCEL).Click(); });
  const std::string action = BeginSetting(SettingsOf("CMD_PWM"));
  EXPECT_THAT(Sent(ReadData, "CMD_OTHER"), ::testing::SizeIs(1));
  EXPECT_THAT(Marks("CMD_OTHER"), ElementsAre(1)) << "analysed once the host cancelled the action";
  EXPECT_THAT(Rows(), ::testing::Contains("Parametric value out off limits"));
  EXPECT_THAT(Ended(), ElementsAre(action));
}

// While a mass edit suspends the analysis, a record read again in another form keeps its status
// of valid: the edits see its form and refuse.
TEST_F(Notices, ARecordReadAgainInAnotherFormRefusesTheEdits) {
  StartValid();
  Call("IMASETCMD", "");
  Words shorter = Unset(Record(0x1001, 0x8000));
  shorter.resize(12);
  shorter[0] = 24;
  Item("CMD_OTHER").words = shorter;
  Call("VALSETCMD", "CMD_OTHER");
  desktop.ClearBoxes();
  BeginSetting(SettingsOf("CMD_PWM"));
  BeginNormalise(Map1Of("CMD_OTHER"));
  const std::string refusal = std::string("ECU 8\nOutput 3\n") + kUnknownForm;
  EXPECT_THAT(BoxTexts(), ElementsAre(refusal, refusal));
  EXPECT_THAT(Sent(WriteData, Map1Of("CMD_OTHER")), IsEmpty());
  EXPECT_THAT(Ended(), ElementsAre("SETCMD_1", "NORCMD_1"));
}

}  // namespace
}  // namespace outputs_test
