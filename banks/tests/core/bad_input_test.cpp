// Replies of the wrong form to the requests of the run: each is reported as the host's internal
// error and freed; a read the configuration needs makes it unusable, any other read leaves out
// what it was for. The fixture checks the block ledger after every test.
#include <gmock/gmock.h>

#include "banks_fixture.h"

namespace banks_test {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

struct BadReply {
  const char* what;
  std::int32_t code;
  host::WrongForm form;
  std::string name;
  bool usable;
  int times = 1;  // the requests of that code and name that get it
};

class BadHostInput : public BanksTest, public ::testing::WithParamInterface<BadReply> {};

TEST_P(BadHostInput, IsReportedAndFreed) {
  BanksSetup setup;
  setup.text = "CN0 = PRS_BANK_0 DAT = MAP_TURBO_LOVR_0 DAT = PRS_INTAKE_0 DAT = PRS_BANK_0";
  Load(setup);
  host.FailWithForm(GetParam().code, GetParam().form, GetParam().name, GetParam().times);
  Run();
  std::vector<std::string> boxes{kInternalError};
  if (!GetParam().usable) boxes.push_back(kMajorError);
  EXPECT_EQ(BoxTexts(), Titled(boxes));
  EXPECT_EQ(Ended(), GetParam().usable ? std::vector<std::string>{} : std::vector<std::string>{kBankTable});
}

INSTANTIATE_TEST_SUITE_P(
    Reads, BadHostInput,
    ::testing::Values(
        BadReply{"BankTableNotOfInts", ReadData, host::WrongForm::IntTableNotMultiple, kBankTable, false},
        BadReply{"BankTableOfAnotherSize", ReadData, host::WrongForm::IntTableWrongSize, kBankTable, false},
        BadReply{"SensorTableOdd", ReadData, host::WrongForm::WordTableOdd, kSensorTable, false},
        BadReply{"CommandTableOfAnotherSize", ReadData, host::WrongForm::WordTableWrongSize, kCommandTable, false},
        BadReply{"EngineTableOdd", ReadData, host::WrongForm::WordTableOdd, kEngineTable, false},
        BadReply{"OptionWordOfSize4", ReadData, host::WrongForm::IntOfSize4, kOptionWord, false},
        BadReply{"TextWithoutData", ReadData, host::WrongForm::NoData, kConfigText, false},
        BadReply{"SensorClassOfSize4", GetAccessWord, host::WrongForm::IntOfSize4, kSensorTable, true},
        BadReply{"PairFlagOfSize4", GetDataFlag12, host::WrongForm::IntOfSize4, "MAP_ADVANCE_0", true},
        BadReply{"DataNameFlagOfSize4", GetDataFlag12, host::WrongForm::IntOfSize4, "PRS_INTAKE_0", true},
        // The existence test passes over the form; the identifier's read that follows reports it.
        BadReply{"ValueIdentifierOfSize4", GetDataId, host::WrongForm::IntOfSize4, "PRS_BANK_0", false, 2},
        BadReply{"TitlesWithoutNul", GetDataTitles, host::WrongForm::TextWithoutNul, "MAP_ADVANCE_0", true},
        BadReply{"HelpEmpty", GetDataHelp, host::WrongForm::EmptyText, "MAP_INJECTION_0", true},
        BadReply{"MapOfAnotherSize", ReadData, host::WrongForm::WordTableWrongSize, "MAP_ADVANCE_0", true},
        BadReply{"MapAsAnInt", ReadData, host::WrongForm::IntOfSize4, "MAP_INJECTION_0", true}),
    [](const auto& param) { return std::string(param.param.what); });

// A bank table whose element 0 is not its size is no table.
TEST_F(BadHostInput, ABankTableWhoseSizeElementIsWrongIsUnusable) {
  Load();
  Item(kBankTable).ints[0] += 4;
  Run();
  EXPECT_THAT(BoxTexts(), ElementsAre(kTitle + kInternalError, kTitle + kMajorError));
  EXPECT_THAT(Ended(), ElementsAre(kBankTable));
}

// The name of an item the host gives as an empty text is found by the name list.
TEST_F(BadHostInput, AnEmptyNameIsLookedUpInTheNameList) {
  Load();
  host.FailWithForm(GetDataName, host::WrongForm::EmptyText);
  Run();
  EXPECT_THAT(BoxTexts(), IsEmpty());
  EXPECT_THAT(Ended(), IsEmpty());
  EXPECT_EQ(Item("MAP_ADVANCE_2").words, Item("MAP_ADVANCE_0").words);
}

}  // namespace
}  // namespace banks_test
