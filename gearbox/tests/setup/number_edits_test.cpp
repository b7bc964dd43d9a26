// The numeric edits of the set-up pages: a text that is no number in the edit's range (empty, or
// too long for any word) is refused with the page's own range message and the focus on the edit,
// and nothing is written, as for a value above the maximum.
#include <gmock/gmock.h>

#include "paddle_resource.h"
#include "ratio_resource.h"
#include "setup_resource.h"
#include "variant_fixture.h"

namespace gearbox_test {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// Puts every row of kEdits through every text of kNoNumbers: the machine for the row's kind is
// loaded, a user step types the text and clicks OK, and the checks after the action compare the
// message box, the focus and the map writes. The step has to be queued before BeginSetting, since
// it is played while the modal dialog of that action is open. The kinds differ because some edits
// are tried on a machine with another map or another input.
enum class Kind { Potentiometer, PaddleShift, MidNeutralOn, AutoUpshift, SpeedRatio };

GearboxSetup SetupOf(Kind kind) {
  GearboxSetup setup;
  switch (kind) {
    case Kind::Potentiometer:
      return setup;
    case Kind::PaddleShift:
      return PaddleSetup();
    case Kind::MidNeutralOn:
      setup = PaddleSetup();
      // PaddleSetup already holds the words of StablePaddleMap, so building them again with the
      // word at 22 changed leaves that word the only difference from PaddleShift. If PaddleSetup
      // gets another map, this line has to follow.
      setup.map = StablePaddleMap().Set(22, 0x10).Words();
      return setup;
    case Kind::AutoUpshift:
      setup = PaddleSetup();
      setup.roleTypes[kUpshiftRequest] = kOnOffInput;
      return setup;
    case Kind::SpeedRatio:
      setup = RatioSetup();
      setup.map = SpeedRatioMap().Words();
      return setup;
  }
  // Reached only with a value that is no enumerator, as each case returns by itself; the default
  // set-up comes back then.
  return setup;
}

struct EditCase {
  Kind kind;
  int page;
  int edit;
  const char* message;
  int focus = 0;  // 0: the edit; the speed-ratio check moves no focus
};

const char* const kGapTime = "Minimum blanking time between two positions out of limits";
const char* const kRpm = "Minimum RPM value out of limits";
const char* const kAccelerator = "Minimum accelerator position value out of limits";
// Shared by eight edits, so the box alone cannot tell which of them was refused; the focus check
// does that.
const char* const kMidNeutral = "Exceeding of the mini-maxi configuration values of mid Neutral";
const char* const kDownshift = "Exceeding of the maxi configuration values of Downshift";
const char* const kUpshift = "Exceeding of the maxi configuration values of Upshift";

const EditCase kEdits[] = {
    {Kind::Potentiometer, 1, IDC_GAP_TIME, kGapTime},
    {Kind::Potentiometer, 1, IDC_DOWNSHIFT_RPM, kRpm},
    {Kind::Potentiometer, 1, IDC_UPSHIFT_RPM, kRpm},
    {Kind::Potentiometer, 1, IDC_ACCELERATOR, kAccelerator},
    {Kind::PaddleShift, 1, IDC_GPD_WAIT_TIME, kGapTime},
    {Kind::PaddleShift, 2, IDC_GPD_DOWNSHIFT_RPM, kRpm},
    {Kind::PaddleShift, 2, IDC_GPD_UPSHIFT_RPM, kRpm},
    {Kind::MidNeutralOn, 3, IDC_GPD_MID_DOWN_BOTH, kMidNeutral},
    {Kind::MidNeutralOn, 3, IDC_GPD_MID_DOWN_PULSE, kMidNeutral},
    {Kind::MidNeutralOn, 3, IDC_GPD_MID_DOWN_DELAY, kMidNeutral},
    {Kind::MidNeutralOn, 3, IDC_GPD_MID_DOWN_RETRIES, kMidNeutral},
    {Kind::MidNeutralOn, 3, IDC_GPD_MID_UP_DOWN_VALVE, kMidNeutral},
    {Kind::MidNeutralOn, 3, IDC_GPD_MID_UP_PULSE, kMidNeutral},
    {Kind::MidNeutralOn, 3, IDC_GPD_MID_UP_DELAY, kMidNeutral},
    {Kind::MidNeutralOn, 3, IDC_GPD_MID_UP_RETRIES, kMidNeutral},
    {Kind::PaddleShift, 4, IDC_GPD_DOWN_MAX_RPM, kDownshift},
    {Kind::PaddleShift, 4, IDC_GPD_DOWN_MAX_ACCELERATOR, kDownshift},
    {Kind::PaddleShift, 4, IDC_GPD_DOWN_DELAY, kDownshift},
    {Kind::PaddleShift, 4, IDC_GPD_DOWN_HOLD, kDownshift},
    {Kind::PaddleShift, 4, IDC_GPD_DOWN_REPOSITION, kDownshift},
    {Kind::PaddleShift, 5, IDC_GPD_UP_DELAY, kUpshift},
    {Kind::PaddleShift, 5, IDC_GPD_UP_PRECHARGE, kUpshift},
    {Kind::PaddleShift, 5, IDC_GPD_UP_HOLD, kUpshift},
    {Kind::PaddleShift, 5, IDC_GPD_UP_REPOSITION, kUpshift},
    {Kind::AutoUpshift, 5, IDC_GPD_AUTO_UPSHIFT_RPM, kUpshift},
    {Kind::AutoUpshift, 5, IDC_GPD_AUTO_UPSHIFT_ACCELERATOR, kUpshift},
    {Kind::SpeedRatio, 1, IDC_GST_NEW_POSITION_TIME, "Minimum time to accept a new gear position out of limits", IDOK},
    {Kind::SpeedRatio, 1, IDC_GST_LEAVE_GEAR_TIME, "Minimum time to leave a gear to shift into neutral out of limits",
     IDOK},
};

// 4294967296 would be 0 once cut to 32 bits, 65536 once cut to 16 bits.
const wchar_t* const kNoNumbers[] = {L"", L"4294967296", L"99999999999999999999"};

class NumberEdits : public VariantTest, public ::testing::WithParamInterface<std::tuple<EditCase, const wchar_t*>> {};

TEST_P(NumberEdits, RefuseWhatIsNoNumberInTheirRange) {
  const auto& [edit, text] = GetParam();
  Start(SetupOf(edit.kind));
  int focused = 0;
  // The structured bindings are captured as copies under the same names, because a C++17 lambda
  // cannot capture the bindings themselves. The focus goes out by reference: it has to be read
  // while the dialog is open and compared after the action.
  Step([&, edit = edit, text = text](Ui dialog) {
    ShowPage(dialog, edit.page);
    EXPECT_TRUE(dialog.Item(edit.edit).Type(text));
    dialog.Item(IDOK).Click();
    focused = Focused();
  });
  BeginSetting(kAction);
  EXPECT_THAT(BoxTexts(), ElementsAre(edit.message));
  // A row without a focus expects its own edit; the two speed-ratio rows expect IDOK, the button
  // clicked last. Should the step never run, focused stays 0 and matches neither.
  EXPECT_EQ(focused, edit.focus ? edit.focus : edit.edit);
  EXPECT_THAT(MapWrites(), IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(EveryEdit, NumberEdits,
                         ::testing::Combine(::testing::ValuesIn(kEdits), ::testing::ValuesIn(kNoNumbers)),
                         [](const auto& param) {
                           // Combine moves its last list fastest, so the index modulo 3 is the
                           // text's place: index 7 is the third edit, IDC_UPSHIFT_RPM, with text
                           // 1, 4294967296. Names stay unique as long as no edit has two rows.
                           return "Edit" + std::to_string(std::get<0>(param.param).edit) + "Text" +
                                  std::to_string(param.index % std::size(kNoNumbers));
                         });

}  // namespace
}  // namespace gearbox_test
