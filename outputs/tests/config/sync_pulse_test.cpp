// The pulse limit of the engine-synchronous commands, from the engine table TAB_CNFVLM.
#include <gmock/gmock.h>

#include "config/SyncPulseLimit.h"
#include "direct_fixture.h"

namespace outputs_test {
namespace {

using ::testing::IsEmpty;

class SyncPulses : public DirectTest {
 protected:
  void Load(std::optional<std::vector<std::uint16_t>> table, std::uint32_t hostMin = 1, std::uint32_t hostMax = 8) {
    OutputsSetup setup;
    setup.engineTable = std::move(table);
    DirectTest::Load(setup);
    ctx.hostMinSyncPulses = hostMin;
    ctx.hostMaxSyncPulses = hostMax;
  }
  std::pair<std::uint32_t, std::uint32_t> Limits() const {
    return {ctx.limits[kMinCmdSrel], ctx.limits[kMaxCmdSrel]};
  }
  using Range = std::pair<std::uint32_t, std::uint32_t>;
};

TEST_F(SyncPulses, TheEngineTableBoundsTheHostsLimits) {
  struct Case {
    std::uint16_t word1, word6;
    std::uint32_t hostMin, hostMax;
    Range limits;
  };
  const Case cases[] = {
      {0x0600, 0, 1, 20, {1, 12}},       // u = 12, d = 1
      {0x0600, 0, 1, 8, {1, 8}},         // the host's maximum is the ceiling
      {0x0600, 0x8001, 1, 20, {1, 1}},   // p = 0x6000C: d = 7
      {0x0600, 0x8000, 1, 20, {1, 1}},   // p = 0x60000: d = 7
      {0x0600, 0x2AAB, 1, 20, {1, 4}},   // p = 0x20004: d = 3
      {0x0100, 0x4000, 1, 20, {1, 2}},   // p = 0x8000: d = 1, the low half not above 0x8000
      {0x0100, 0x4001, 1, 20, {1, 1}},   // p = 0x8002: d = 2
      {0x0600, 0x1555, 1, 20, {1, 6}},   // p = 0xFFFC: d = 2, the low half above 0x8000
      {0x0600, 0, 4, 20, {4, 12}},
      {0x0100, 0, 4, 20, {2, 2}},        // u = 2: the minimum comes down to the maximum
      {0x0000, 0, 1, 20, {0, 0}},        // no pulse
      {0xFF00, 0xFFFF, 1, 300, {0, 0}},  // u = 254 (bit 15 not counted): p = 0xFDFF02, d = 255
  };
  for (const Case& c : cases) {
    Load(EngineTable(c.word1, c.word6), c.hostMin, c.hostMax);
    UpdateSyncPulseLimit(ctx);
    EXPECT_EQ(Limits(), c.limits) << std::hex << c.word1 << " " << c.word6;
    EXPECT_EQ(ctx.vlmWords, EngineTable(c.word1, c.word6));
  }
}

// Each update starts from the host's values: a minimum lowered by one table comes back with the
// next, and an unusable table gives back the host's limits.
TEST_F(SyncPulses, EachUpdateStartsFromTheHostsLimits) {
  Load(EngineTable(0x0100, 0), 4, 8);
  UpdateSyncPulseLimit(ctx);
  EXPECT_EQ(Limits(), Range(2, 2));
  Item(kEngineTable).words = EngineTable(0x0600, 0);
  UpdateSyncPulseLimit(ctx);
  EXPECT_EQ(Limits(), Range(4, 8));
  Item(kEngineTable).words = EngineTable(0x0100, 0);
  UpdateSyncPulseLimit(ctx);
  Item(kEngineTable).words.pop_back();
  Item(kEngineTable).words[0] = 32;
  UpdateSyncPulseLimit(ctx);
  EXPECT_EQ(Limits(), Range(4, 8));
  EXPECT_THAT(ctx.vlmWords, IsEmpty());
}

TEST_F(SyncPulses, AnUnusableTableLeavesTheHostsLimitsAndNoWords) {
  struct Case {
    const char* label;
    std::function<void(host::TestHost&, host::DataSet&)> spoil;
    std::vector<std::string> boxes;
  };
  const Case cases[] = {
      {"missing", [](host::TestHost&, host::DataSet& s) { s.Find(kEngineTable)->name = "OTHER"; }, {}},
      {"not a configuration item", [](host::TestHost&, host::DataSet& s) { s.Find(kEngineTable)->flag12 = 0; }, {}},
      {"flag unreadable", [](host::TestHost& h, host::DataSet&) { h.Fail(GetDataFlag12, 2, kEngineTable); },
       {"ECU 8\nAction canceled\nDll target error"}},
      {"unreadable", [](host::TestHost& h, host::DataSet&) { h.Fail(ReadData, 1, kEngineTable); },
       {"ECU 8\nAction canceled\nDll data error"}},
      {"16 words", [](host::TestHost&, host::DataSet& s) { s.Find(kEngineTable)->words = host::WithSizeWord(std::vector<std::uint16_t>(15, 0x0600)); },
       {}},
      {"18 words", [](host::TestHost&, host::DataSet& s) { s.Find(kEngineTable)->words = host::WithSizeWord(std::vector<std::uint16_t>(17, 0x0600)); },
       {}},
  };
  for (const Case& c : cases) {
    Load(EngineTable(0x0100, 0), 3, 8);
    c.spoil(host, Set());
    desktop.ClearBoxes();
    ctx.vlmWords = {1, 2};
    UpdateSyncPulseLimit(ctx);
    EXPECT_EQ(Limits(), Range(3, 8)) << c.label;
    EXPECT_THAT(ctx.vlmWords, IsEmpty()) << c.label;
    EXPECT_EQ(BoxTexts(), c.boxes) << c.label;
    host.ClearFailures();
  }
}

TEST(WordTableSize, NeedsTheCountAndTheSizeWordToAgree) {
  EXPECT_EQ(HasWordTableSize(EngineTable(0, 0), 34), 1);
  EXPECT_EQ(HasWordTableSize(EngineTable(0, 0), 32), 0);
  std::vector<std::uint16_t> words = EngineTable(0, 0);
  words[0] = 35;  // the same count of words
  EXPECT_EQ(HasWordTableSize(words, 34), 1);
  words[0] = 36;
  EXPECT_EQ(HasWordTableSize(words, 34), 0);
  EXPECT_EQ(HasWordTableSize({}, 0), 0);
}

}  // namespace
}  // namespace outputs_test
