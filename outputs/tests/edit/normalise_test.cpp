// The normalisation of a command's first map (NORSETCMD): its data limited by the command's
// configuration, written and sent when it changed; the refusals; what it leaves alone.
#include <gmock/gmock.h>

#include "edit_fixture.h"
#include "edit_resource.h"

namespace outputs_test {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using ::testing::SizeIs;

// A 2 x 3 map whose data are these six values.
Words MapWithData(const Words& data) {
  Words words = MapWords(2, 3);
  std::copy(data.begin(), data.end(), words.end() - 6);
  return words;
}

class Normalise : public EditTest {
 protected:
  // Command 2, CMD_OUT, with its first map holding these data.
  void StartWith(Words record, const Words& data, std::int32_t machineNumber = 8) {
    OutputsSetup setup;
    setup.machine = machineNumber;
    Command output{"CMD_OUT", std::move(record)};
    output.map1 = true;
    setup.Add(output);
    Load(setup);
    Item(Map1Of("CMD_OUT")).words = MapWithData(data);
    Behave();
    Run();
    host.ClearLog();
    desktop.ClearBoxes();
  }
  std::string Map() const { return Map1Of("CMD_OUT"); }
};

// After a setting whose transfers were all reported, the normalisation's own send is reported
// too: it ends nothing, the normalisation having ended already.
TEST_F(Normalise, AnOnOffCommandsDataAreAtMost1) {
  StartWith(Unset(Record(0x1001, 0x8000)), {0, 1, 2, 7, 65535, 1});
  desktop.AddStep([](CWnd& dialog) {
    Ui(dialog).Item(IDC_PUSH_PULL_MODE).Click();  // push-pull off: the record changes and is sent
    Ui(dialog).Item(IDOK).Click();
  });
  BeginSetting(SettingsOf("CMD_OUT"));
  host.ClearLog();
  const std::string action = BeginNormalise(Map());
  EXPECT_THAT(Writes(Map()), ElementsAre(MapWithData({0, 1, 1, 1, 1, 1})));
  EXPECT_THAT(Sends(), ElementsAre(Map()));
  EXPECT_THAT(Ended(), ElementsAre(action));
  EXPECT_THAT(BoxTexts(), IsEmpty());
}

TEST_F(Normalise, APwmCommandsDataAreAtMost32768) {
  StartWith(Unset(Record(0x2000, 0x8000, 250)), {32768, 32769, 65535, 0, 100, 40000});
  BeginNormalise(Map());
  EXPECT_THAT(Writes(Map()), ElementsAre(MapWithData({32768, 32768, 32768, 0, 100, 32768})));
}

TEST_F(Normalise, DataWithinTheLimitAreNotWritten) {
  StartWith(Unset(Record(0x2000, 0x8000, 250)), {32768, 1, 2, 3, 4, 5});
  const std::string action = BeginNormalise(Map());
  EXPECT_THAT(Writes(Map()), IsEmpty());
  EXPECT_THAT(Sends(), IsEmpty());
  EXPECT_THAT(Ended(), ElementsAre(action));
}

TEST_F(Normalise, NothingIsSentToAMachineBelow8) {
  StartWith(Unset(Record(0x1001, 0x8000)), {0, 1, 2, 3, 4, 5}, 3);
  BeginNormalise(Map());
  EXPECT_THAT(Writes(Map()), SizeIs(1));
  EXPECT_THAT(Sends(), IsEmpty());
}

// Only a well-formed map is changed: a block shorter than its header, or whose counts do not
// hold, is left alone.
TEST_F(Normalise, AMapThatIsNotWellFormedIsLeftAlone) {
  StartWith(Unset(Record(0x1001, 0x8000)), {0, 1, 2, 3, 4, 5});
  Words shortMap = host::WithSizeWord({2, 3, 0, 0, 0, 0, 0});
  Words wrongCounts = MapWithData({0, 1, 2, 3, 4, 5});
  wrongCounts[1] = 4;
  for (const Words& words : {shortMap, wrongCounts}) {
    Item(Map()).words = words;
    BeginNormalise(Map(), "NORCMD_" + std::to_string(words.size()));
  }
  EXPECT_THAT(Writes(Map()), IsEmpty());
  EXPECT_THAT(Ended(), SizeIs(2));
}

TEST_F(Normalise, AMapNotToBeChangedOrAFailedWriteSendsNothing) {
  StartWith(Unset(Record(0x1001, 0x8000)), {0, 1, 2, 3, 4, 5});
  Item(Map()).accessWord = 0x40000000;
  BeginNormalise(Map(), "NORCMD_1");
  EXPECT_THAT(Sent(ReadData, Map()), IsEmpty());
  Item(Map()).accessWord = static_cast<std::int32_t>(0x80000000u);
  host.Fail(WriteData, ResultDataError, Map());
  BeginNormalise(Map(), "NORCMD_2");
  EXPECT_THAT(BoxTexts(), ElementsAre("ECU 8\nAction canceled\nDll data error"));
  EXPECT_THAT(Sends(), IsEmpty());
  EXPECT_THAT(Ended(), ElementsAre("NORCMD_1", "NORCMD_2"));
}

// A command that is not valid is refused, labelled with its output; a target that is no first
// map ends the action.
TEST_F(Normalise, ACommandNotValidIsRefused) {
  StartWith(Unset(Record(0x1001, 0x8000, 5)), {0, 1, 2, 3, 4, 5});  // parameter out of limits
  BeginNormalise(Map(), "NORCMD_1");
  BeginNormalise(Map2Of("CMD_OUT"), "NORCMD_2");
  EXPECT_THAT(BoxTexts(), ElementsAre("ECU 8\nOutput 2\nThe configuration has first to be corrected before operating "
                                      "on the map\nAction canceled"));
  EXPECT_THAT(Writes(Map()), IsEmpty());
  EXPECT_THAT(Ended(), ElementsAre("NORCMD_1", "NORCMD_2"));
}

TEST_F(Normalise, ACommandNotReceivedOrOfUnknownFormIsRefused) {
  StartWith(Unset(Record(0x1001, 0x8000)), {0, 1, 2, 3, 4, 5});
  Item("CMD_OUT").accessWord = 0;
  Call("CLSSETCMD", kCommandTable);
  Call("RUNSETCMD", kCommandTable);
  BeginNormalise(Map(), "NORCMD_1");
  Words longer = Unset(Record(0x1001, 0x8000));
  longer.push_back(0);
  longer[0] = 42;
  Item("CMD_OUT").words = longer;
  Item("CMD_OUT").accessWord = static_cast<std::int32_t>(0x80000000u);
  Call("CLSSETCMD", kCommandTable);
  Call("RUNSETCMD", kCommandTable);
  desktop.ClearBoxes();
  BeginNormalise(Map(), "NORCMD_2");
  EXPECT_THAT(BoxTexts(), ElementsAre("ECU 8\nOutput 2\nVELTRANE MAJOR ERROR\nThis Veltrane cannot be used and cannot "
                                      "be saved:\nCommand table format unknown\nAction canceled"));
  EXPECT_THAT(Writes(Map()), IsEmpty());
  EXPECT_THAT(Ended(), ElementsAre("NORCMD_1", "NORCMD_2"));
}

}  // namespace
}  // namespace outputs_test
