// The phase maps and their pilots, driven through the run, save and notice exports: the binding,
// the copies in both directions, the echo of the plug-in's own writes, the map-block test and the
// pilot let go.
#include <gmock/gmock.h>

#include "outputs_fixture.h"

namespace outputs_test {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using ::testing::SizeIs;
using Words = std::vector<std::uint16_t>;
using Timing = host::TestHost::Timing;

const std::string kPilotMap = Map2Of("CMD_MPC");

// A pilot of each phase map, each with its second map; the MPC pilot's second map scale inputs.
OutputsSetup Pilots(std::int32_t machine = 8) {
  OutputsSetup setup;
  setup.machine = machine;
  Command mpc("CMD_MPC", Record(0x4001, 0x8000, 4));
  mpc.map2 = true;
  mpc.record[12] = 0x0065;  // vertical input 0x10065
  mpc.record[13] = 0x0001;
  mpc.record[14] = 0x0066;  // horizontal input 0x66
  setup.Add(mpc);
  Command mpd("CMD_MPD", Record(0x4002, 0x8000, 4));
  mpd.map2 = true;
  setup.Add(mpd);
  return setup;
}

class PhaseMaps : public OutputsTest {
 protected:
  // Starts the setup's configuration (again, in a loop of cases): the host watches the maps once.
  void Start(const OutputsSetup& setup = Pilots(), Timing timing = Timing::Inside) {
    host.ClearHooks();
    Load(setup, timing);
    AddInputs();
    if (host::Item* pilotMap = Set().Find(kPilotMap)) pilotMap->state = 7;
    Run();
  }
  // The scale inputs the MPC pilot's record names.
  void AddInputs() {
    for (auto [name, id] : {std::pair{"INPUT_V", 0x10065}, std::pair{"INPUT_H", 0x66}}) {
      host::Item input = host::IntItem(name, 0);
      input.id = id;
      Set().Add(input);
    }
  }
  std::size_t Writes(const std::string& map) const { return Sent(WriteData, map).size(); }
  // The host's edit of a map: new words, then the side's notice.
  void HostEdits(const std::string& map, Words words, const char* notice = "VALMPCCMD") {
    Item(map).words = std::move(words);
    host.ClearLog();
    Call(notice, map);
  }
};

TEST_F(PhaseMaps, ThePilotsSecondMapAndItsStateGoToThePhaseMapOnceWithItsInputsEachTime) {
  Start();
  EXPECT_EQ(Item(kPhaseMapMpc).words, Item(kPilotMap).words);
  EXPECT_EQ(Item(kPhaseMapMpc).state, 7);
  EXPECT_EQ(Item(kPhaseMapMpc).verticalInput, 0x10065);
  EXPECT_EQ(Item(kPhaseMapMpc).horizontalInput, 0x66);
  EXPECT_EQ(Item(kPhaseMapMpd).words, Item(Map2Of("CMD_MPD")).words);
  EXPECT_EQ(Item(kPhaseMapMpd).verticalInput, -1);
  EXPECT_EQ(Writes(kPhaseMapMpc), 1u);
  host.ClearLog();
  Call("SAVSETCMD", kCommandTable);
  EXPECT_EQ(Writes(kPhaseMapMpc), 0u);
  EXPECT_THAT(Sent(GetDataState, kPilotMap), IsEmpty());
  EXPECT_THAT(Sent(SetMapVerticalInput, kPhaseMapMpc), SizeIs(1));
  EXPECT_THAT(Sent(SetMapHorizontalInput, kPhaseMapMpc), SizeIs(1));
}

TEST_F(PhaseMaps, WithoutTheAccessLevelNoCommandPilots) {
  OutputsSetup setup = Pilots();
  setup.accessLevel = 6;
  Start(setup);
  EXPECT_EQ(Writes(kPhaseMapMpc), 0u);
  host.ClearLog();
  Call("VALMPCCMD", kPhaseMapMpc);
  EXPECT_THAT(host.Log(), IsEmpty());
}

// An edit of the phase map goes to the pilot's map, and on a live machine to the machine; an edit
// of the pilot's map goes to the phase map. The notice of each own write is its echo.
class PhaseMapCopies : public PhaseMaps, public ::testing::WithParamInterface<Timing> {};

TEST_P(PhaseMapCopies, FollowEitherMapAndIgnoreTheirOwnEchoOnce) {
  for (std::int32_t number : {3, 9}) {
    Start(Pilots(number), GetParam());
    Words edit = MapWords(3, 2, 40);
    HostEdits(kPhaseMapMpc, edit);
    EXPECT_EQ(Item(kPilotMap).words, edit) << number;
    EXPECT_THAT(Sent(SendData, kPilotMap), SizeIs(number >= 8 ? 1 : 0)) << number;
    if (number >= 8) {
      EXPECT_EQ(Sent(SendData, kPilotMap)[0].SentInt(), -1);
    }
    // The echo of the write to the pilot's map changed nothing more.
    EXPECT_EQ(Writes(kPhaseMapMpc), 0u) << number;

    Words pilotEdit = MapWords(2, 2, 70);
    HostEdits(kPilotMap, pilotEdit);
    EXPECT_EQ(Item(kPhaseMapMpc).words, pilotEdit) << number;
    EXPECT_THAT(Sent(SendData, ""), IsEmpty());
    EXPECT_THAT(Sent(SendData, kPhaseMapMpc), IsEmpty());
    EXPECT_EQ(Writes(kPilotMap), 0u) << number;
    Call("CLSSETCMD", kCommandTable);
  }
}

INSTANTIATE_TEST_SUITE_P(Notices, PhaseMapCopies, ::testing::Values(Timing::Inside, Timing::After),
                         [](const auto& c) { return c.param == Timing::Inside ? "InsideTheWrite" : "AfterTheExport"; });

// Without the host's notices the echo mark stays until the next notice of the side, which it
// takes; the notice after it is acted on.
TEST_F(PhaseMaps, TheNextNoticeOfTheSideIsTakenForTheEcho) {
  Load(Pilots());
  AddInputs();
  host.ClearHooks();
  Run();
  HostEdits(kPhaseMapMpc, MapWords(3, 2, 40));
  EXPECT_THAT(host.Log(), IsEmpty());
  HostEdits(kPhaseMapMpc, MapWords(3, 2, 40));
  EXPECT_EQ(Item(kPilotMap).words, MapWords(3, 2, 40));
  // The MPD side keeps its own mark.
  HostEdits(kPhaseMapMpd, MapWords(3, 3), "VALMPDCMD");
  EXPECT_THAT(host.Log(), IsEmpty());
}

TEST_F(PhaseMaps, AFailedWriteLeavesNoEchoMark) {
  Start();
  host.Fail(WriteData, 3, kPilotMap, 1);
  HostEdits(kPhaseMapMpc, MapWords(3, 2, 40));
  EXPECT_EQ(BoxTexts(), std::vector<std::string>{"ECU 8\nAction canceled\nDll action error"});
  EXPECT_THAT(Sent(SendData, kPilotMap), IsEmpty());
  HostEdits(kPhaseMapMpc, MapWords(3, 2, 40));
  EXPECT_EQ(Item(kPilotMap).words, MapWords(3, 2, 40));
}

TEST_F(PhaseMaps, NoticesTheHostSaysNotToActOnOrOfOtherItemsChangeNothing) {
  Start();
  Item(kPhaseMapMpc).valid = 0;
  HostEdits(kPhaseMapMpc, MapWords(3, 2, 40));
  EXPECT_EQ(Writes(kPilotMap), 0u);
  HostEdits("CMD_MPC", Record(0x4001));
  EXPECT_THAT(host.Log(), IsEmpty());
  HostEdits(Map2Of("CMD_MPD"), MapWords(2, 2));  // the other side's pilot
  EXPECT_THAT(host.Log(), IsEmpty());
}

// Only a well-formed map is copied: a size that agrees with its counts, both counts nonzero and
// axes that ascend unless the flags free them.
TEST_F(PhaseMaps, OnlyAWellFormedMapIsCopied) {
  struct Block {
    const char* label;
    Words words;
    bool copied;
  };
  auto with = [](Words w, std::size_t word, std::uint16_t value) {
    w[word] = value;
    return w;
  };
  auto sized = [](Words w) {
    w[0] = static_cast<std::uint16_t>(w.size() * 2);
    return w;
  };
  const Block blocks[] = {
      {"2 x 3", MapWords(2, 3), true},
      {"1 x 1", MapWords(1, 1), true},
      {"first axis equal", with(MapWords(2, 3), 10, 10), false},
      {"first axis equal, freed by bit 0", with(with(MapWords(2, 3), 10, 10), 3, 1), true},
      {"first axis equal, freed by bit 2", with(with(MapWords(2, 3), 10, 10), 3, 4), true},
      {"first axis falling, bit 1 frees the second", with(with(MapWords(2, 3), 10, 5), 3, 2), false},
      {"second axis falling", with(MapWords(2, 3), 13, 0), false},
      {"second axis falling, freed by bit 3", with(with(MapWords(2, 3), 13, 0), 3, 8), true},
      {"first axis of one point", with(MapWords(1, 3), 9, 0xFFFF), true},
      {"zero points", sized(Words(9, 0)), false},
      {"no second axis", sized(with(Words(11, 0), 1, 2)), false},
      {"a word too many", [&sized] {
         Words w = MapWords(2, 3);
         w.push_back(0);
         return sized(w);
       }(), false},
      {"header only", sized(Words(8, 0)), false},
      {"counts wrapping 32 bits", sized(with(with(Words(9, 0), 1, 0xFFFF), 2, 0xFFFF)), false},
      {"counts past the words", sized(with(MapWords(2, 3), 2, 4)), false},
  };
  for (const Block& block : blocks) {
    Start();
    HostEdits(kPhaseMapMpc, block.words);
    EXPECT_EQ(Writes(kPilotMap), block.copied ? 1u : 0u) << block.label;
    Call("CLSSETCMD", kCommandTable);
  }
}

TEST_F(PhaseMaps, TheStateFlowsFromThePilotsMapOnly) {
  Start();
  Item(kPilotMap).state = 12;
  host.ClearLog();
  Call("STAMPCCMD", kPilotMap);
  EXPECT_EQ(Item(kPhaseMapMpc).state, 12);
  host.ClearLog();
  Call("STAMPCCMD", kPhaseMapMpc);
  Call("STAMPDCMD", kPilotMap);
  EXPECT_THAT(host.Log(), IsEmpty());
  host.Fail(GetDataState, 1, kPilotMap);
  Call("STAMPCCMD", kPilotMap);
  EXPECT_THAT(Sent(SetDataState, kPhaseMapMpc), IsEmpty());
}

// A pilot that no longer pilots is let go: the phase map no longer writes into its map.
TEST_F(PhaseMaps, APilotThatIsNoLongerValidIsLetGo) {
  Start();
  Item("CMD_MPC").accessWord = 0;  // no configuration item any more: not checked, not valid
  Call("SAVSETCMD", kCommandTable);
  HostEdits(kPhaseMapMpc, MapWords(3, 2, 40));
  EXPECT_THAT(host.Log(), IsEmpty());
  HostEdits(kPilotMap, MapWords(3, 2, 40));
  EXPECT_THAT(host.Log(), IsEmpty());
  // Valid again, it is bound anew and the phase map takes its map once more.
  Item("CMD_MPC").accessWord = static_cast<std::int32_t>(0x80000000u);
  Call("SAVSETCMD", kCommandTable);
  EXPECT_THAT(Sent(WriteData, kPhaseMapMpc), SizeIs(1));
}

TEST_F(PhaseMaps, APilotWithoutSecondMapBindsNothing) {
  OutputsSetup setup = Pilots();
  setup.commands[2].map2 = false;
  Start(setup);
  EXPECT_THAT(Sent(ReadData, ""), IsEmpty());
  EXPECT_THAT(Sent(GetDataState, ""), IsEmpty());
  EXPECT_THAT(Sent(SetMapVerticalInput, kPhaseMapMpc), IsEmpty());
  EXPECT_EQ(Writes(kPhaseMapMpc), 0u);
  HostEdits(kPhaseMapMpc, MapWords(3, 2, 40));
  EXPECT_THAT(host.Log(), IsEmpty());
}

TEST_F(PhaseMaps, AnUnreadableOrMalformedPilotMapKeepsThePhaseMapButTakesTheState) {
  Load(Pilots());
  AddInputs();
  Item(kPilotMap).words = MapWords(2, 3, 20);
  Item(kPilotMap).words[10] = 0;  // the first axis falls
  Item(kPilotMap).state = 5;
  Words before = Item(kPhaseMapMpc).words;
  Run();
  EXPECT_EQ(Item(kPhaseMapMpc).words, before);
  EXPECT_EQ(Item(kPhaseMapMpc).state, 5);
  EXPECT_EQ(Item(kPhaseMapMpc).verticalInput, 0x10065);
}

}  // namespace
}  // namespace outputs_test
