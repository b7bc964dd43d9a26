// The map pairs of the two banks kept in step, driven through the exports: the host notices each
// write of a paired map's data, titles, help texts or state (inside the write or after the
// export), and the plug-in copies it to the partner, dropping the notice its own copy causes.
#include <gmock/gmock.h>

#include "banks_fixture.h"

namespace banks_test {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using ::testing::SizeIs;

const std::string kFirst = "MAP_ADVANCE_0", kSecond = "MAP_ADVANCE_2";
const std::string kOtherFirst = "MAP_INJECTION_0", kOtherSecond = "MAP_INJECTION_2";

class Pairs : public BanksTest {
 protected:
  std::vector<Words> DataWrites(const std::string& map) const {
    std::vector<Words> writes;
    for (const auto& r : Sent(WriteData, map)) writes.push_back(r.SentWords());
    return writes;
  }
  std::vector<std::vector<std::string>> TitleWrites(const std::string& map) const {
    std::vector<std::vector<std::string>> writes;
    for (const auto& r : Sent(SetDataTitles, map)) writes.push_back(r.SentList());
    return writes;
  }
  // The host's map now holds these words, as an edit in the host leaves it.
  void HostEdits(const std::string& map, Words words) { Item(map).words = std::move(words); }
};

TEST_F(Pairs, TheRunCopiesEveryFirstMapToItsSecondMap) {
  Load();
  Run();
  EXPECT_THAT(DataWrites(kSecond), ElementsAre(MapBlock(2, 3, 1000)));
  EXPECT_THAT(DataWrites(kOtherSecond), ElementsAre(MapBlock(3, 2, 2000)));
  EXPECT_THAT(TitleWrites(kSecond), ElementsAre(ElementsAre("Advance bank 0", "rpm", "load")));
  EXPECT_EQ(Item(kSecond).help, std::vector<std::string>{"Advance of bank 0"});
  EXPECT_THAT(DataWrites(kFirst), IsEmpty()) << "the notices of the copies are echoes";
  EXPECT_THAT(host.Requests(SendData), IsEmpty());
  EXPECT_THAT(BoxTexts(), IsEmpty());
}

// A copy to a first map is sent to a real machine; a copy to a second map never is.
struct Direction {
  const char* what;
  std::int32_t machine;
  std::string edited, partner;
  bool sent;
};

class PairDirection : public Pairs, public ::testing::WithParamInterface<Direction> {};

TEST_P(PairDirection, CopiesTheEditedMapToItsPartner) {
  BanksSetup setup;
  setup.machine = GetParam().machine;
  Start(setup);
  HostEdits(GetParam().edited, MapBlock(2, 3, 7));
  Call("VALDATBNK", GetParam().edited);
  EXPECT_THAT(DataWrites(GetParam().partner), ElementsAre(MapBlock(2, 3, 7)));
  EXPECT_EQ(Item(GetParam().partner).words, MapBlock(2, 3, 7));
  EXPECT_THAT(Sent(SendData, GetParam().partner), SizeIs(GetParam().sent ? 1 : 0));
  EXPECT_THAT(host.Requests(SendData), SizeIs(GetParam().sent ? 1 : 0));
  EXPECT_THAT(DataWrites(GetParam().edited), IsEmpty()) << "the partner's notice is the echo";
}

INSTANTIATE_TEST_SUITE_P(Cases, PairDirection,
                         ::testing::Values(Direction{"SecondOnMachine8", 8, kSecond, kFirst, true},
                                           Direction{"SecondOnMachine3", 3, kSecond, kFirst, false},
                                           Direction{"FirstOnMachine8", 8, kFirst, kSecond, false}),
                         [](const auto& param) { return std::string(param.param.what); });

// The notice of the plug-in's own copy is dropped once, whether it comes inside the write or
// once the export has returned; the next notice of the pair is copied again.
class Echo : public Pairs, public ::testing::WithParamInterface<Timing> {};

TEST_P(Echo, IsDroppedOnceAndTheNextNoticeIsCopied) {
  Start({}, GetParam());
  HostEdits(kSecond, MapBlock(2, 3, 7));
  Call("VALDATBNK", kSecond);
  EXPECT_THAT(DataWrites(kFirst), SizeIs(1));
  EXPECT_THAT(DataWrites(kSecond), IsEmpty());
  EXPECT_EQ(host.Requests(ReadData).size(), 1u) << "the echo reads nothing";
  host.ClearLog();
  HostEdits(kFirst, MapBlock(2, 3, 9));
  Call("VALDATBNK", kFirst);
  EXPECT_THAT(DataWrites(kSecond), ElementsAre(MapBlock(2, 3, 9)));
  host.ClearLog();
  Item(kSecond).titles = {"Edited"};
  Call("TITDATBNK", kSecond);
  EXPECT_THAT(TitleWrites(kFirst), ElementsAre(ElementsAre("Edited")));
  EXPECT_THAT(TitleWrites(kSecond), IsEmpty());
  host.ClearLog();
  Item(kFirst).help = {"Edited help", ""};
  Call("HLPDATBNK", kFirst);
  EXPECT_EQ(Item(kSecond).help, (std::vector<std::string>{"Edited help", ""}));
  EXPECT_THAT(Sent(SetDataHelp, kFirst), IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(Timings, Echo, ::testing::Values(Timing::Inside, Timing::After),
                         [](const auto& param) { return param.param == Timing::Inside ? "Inside" : "After"; });

// A host that does not notice the copy leaves the guard set: it takes the next notice of the
// pair, then the one after is copied.
TEST_F(Pairs, WithoutTheEchoTheGuardTakesTheNextNotice) {
  Load();
  Run();
  host.ClearHooks();
  host.ClearLog();
  HostEdits(kSecond, MapBlock(2, 3, 7));
  hoskel.Call("VALDATBNK", machine, kSecond.c_str());
  EXPECT_THAT(DataWrites(kFirst), SizeIs(1));
  hoskel.Call("VALDATBNK", machine, kSecond.c_str());
  EXPECT_THAT(DataWrites(kFirst), SizeIs(1)) << "taken by the guard";
  hoskel.Call("VALDATBNK", machine, kSecond.c_str());
  EXPECT_THAT(DataWrites(kFirst), SizeIs(2));
}

TEST_F(Pairs, AFailedCopyClearsItsGuard) {
  Start();
  host.Fail(WriteData, ResultActionError, kFirst, 1);
  HostEdits(kSecond, MapBlock(2, 3, 7));
  Call("VALDATBNK", kSecond);
  EXPECT_THAT(BoxTexts(), ElementsAre(kTitle + "Action canceled\nDll action error"));
  EXPECT_THAT(host.Requests(SendData), IsEmpty()) << "a failed copy is not sent";
  Call("VALDATBNK", kSecond);
  EXPECT_THAT(DataWrites(kFirst), SizeIs(2)) << "the next change is copied again";
  host.ClearLog();
  host.Fail(SetDataTitles, ResultActionError, kFirst, 1);
  Call("TITDATBNK", kSecond);
  Call("TITDATBNK", kSecond);
  EXPECT_THAT(TitleWrites(kFirst), SizeIs(2));
}

// Blocks that are no well-formed maps, and maps the host says not to act on, are not copied.
TEST_F(Pairs, OnlyValidMapsAreCopied) {
  Start();
  const std::vector<Words> refused = {
      host::WithSizeWord({2, 3, 0, 0, 0, 0, 0}),                     // 8 words
      [] { Words w = MapBlock(2, 3, 0); w[9] = w[10]; return w; }(),  // first axis not ascending
      [] { Words w = MapBlock(2, 3, 0); w.push_back(0); w[0] += 2; return w; }(),  // one word too many
  };
  for (const Words& words : refused) {
    HostEdits(kSecond, words);
    Call("VALDATBNK", kSecond);
  }
  HostEdits(kSecond, MapBlock(2, 3, 7));
  Item(kSecond).valid = 0;
  Call("VALDATBNK", kSecond);
  EXPECT_THAT(DataWrites(kFirst), IsEmpty());
  EXPECT_THAT(BoxTexts(), IsEmpty());
  Item(kSecond).valid = 1;
  Call("VALDATBNK", kSecond);
  EXPECT_THAT(DataWrites(kFirst), SizeIs(1)) << "no guard was left set";
}

TEST_F(Pairs, TheStateGoesFromTheFirstMapToTheSecondOnly) {
  Start();
  Item(kFirst).state = 5;
  Call("STADATBNK", kFirst);
  EXPECT_THAT(SentInts(SetDataState, kSecond), ElementsAre(5));
  host.ClearLog();
  Item(kSecond).state = 9;
  Call("STADATBNK", kSecond);
  EXPECT_THAT(host.Requests(SetDataState), IsEmpty());
  EXPECT_EQ(Item(kFirst).state, 5);
}

// A map that is the second map of one pair and the first of another counts as a second map.
TEST_F(Pairs, AMapInBothArraysIsASecondMap) {
  BanksSetup setup;
  setup.pairs = TwoPairs();
  setup.pairs[1].first = {"MAP_LINK", MapBlock(2, 3, 300), {"Link"}, {"Link"}, 0};
  setup.pairs[0].second.name = "MAP_LINK";
  setup.pairs[0].second.words = MapBlock(2, 3, 300);
  Start(setup);
  HostEdits("MAP_LINK", MapBlock(2, 3, 7));
  Call("VALDATBNK", "MAP_LINK");
  EXPECT_THAT(DataWrites(kFirst), ElementsAre(MapBlock(2, 3, 7)));
  EXPECT_THAT(DataWrites(kOtherSecond), IsEmpty());
}

// Names compare exactly; a map in no pair is not copied.
TEST_F(Pairs, ANoticeOfAMapInNoPairDoesNothing) {
  Start();
  for (const char* exportName : {"VALDATBNK", "TITDATBNK", "HLPDATBNK", "STADATBNK"}) {
    Call(exportName, "map_advance_2");
    Call(exportName, "MAP_TURBO_LOVR_0");
  }
  EXPECT_THAT(host.Log(), IsEmpty());
}

// A title or help list that cannot be read writes nothing and leaves the guard clear: the
// partner keeps its texts and the next change is copied.
TEST_F(Pairs, AnUnreadableListIsNotCopied) {
  Start();
  host.FailWithForm(GetDataTitles, host::WrongForm::TextWithoutNul, kSecond, 1);
  Call("TITDATBNK", kSecond);
  host.Fail(GetDataHelp, ResultDataError, kSecond, 1);
  Call("HLPDATBNK", kSecond);
  EXPECT_THAT(BoxTexts(), ElementsAre(kTitle + kInternalError, kTitle + kDataError));
  EXPECT_THAT(host.Requests(SetDataTitles), IsEmpty());
  EXPECT_THAT(host.Requests(SetDataHelp), IsEmpty());
  EXPECT_EQ(Item(kFirst).titles, (std::vector<std::string>{"Advance bank 0", "rpm", "load"}));
  Call("TITDATBNK", kSecond);
  Call("HLPDATBNK", kSecond);
  EXPECT_THAT(host.Requests(SetDataTitles), SizeIs(1));
  EXPECT_THAT(host.Requests(SetDataHelp), SizeIs(1));
}

// The host answers an item without titles or help texts with an empty list, which is no list:
// the run reports it and copies nothing of it.
TEST_F(Pairs, AFirstMapWithoutTitlesOrHelpCopiesNeither) {
  BanksSetup setup;
  setup.pairs.resize(1);
  setup.pairs[0].first.titles.clear();
  setup.pairs[0].first.help.clear();
  Load(setup);
  Run();
  EXPECT_THAT(BoxTexts(), ElementsAre(kTitle + kInternalError, kTitle + kInternalError));
  EXPECT_THAT(host.Requests(SetDataTitles), IsEmpty());
  EXPECT_THAT(host.Requests(SetDataHelp), IsEmpty());
  EXPECT_THAT(DataWrites(kSecond), SizeIs(1));
  Item(kFirst).titles = {"Now titled"};
  Call("TITDATBNK", kFirst);
  EXPECT_EQ(Item(kSecond).titles, std::vector<std::string>{"Now titled"});
}

}  // namespace
}  // namespace banks_test
