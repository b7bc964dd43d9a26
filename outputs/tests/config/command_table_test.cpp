// Reading the command table into the context: the size and entry rules, partners, maps, phase
// maps, the synchronous-injection commands, and what stays after a refused table.
#include <gmock/gmock.h>

#include <functional>

#include "config/CommandTable.h"
#include "direct_fixture.h"

namespace outputs_test {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using ::testing::SizeIs;

// The table opens with 12 header words, and each command then takes an entry of 16 words. The
// indices below count 32-bit words, while the table's own size word counts bytes.
constexpr std::size_t kFirstEntry = 12;
// The setup puts the two synchronous-injection commands first, so the third entry is CMD_PWM and
// starts at word 12 + 32 = 44.
constexpr std::size_t kThird = kFirstEntry + 2 * 16;  // entry words of the third command

// The synchronous-injection commands, a PWM output with both maps allowing 0x4001, and a twin
// pair.
OutputsSetup Table() {
  // The setup already holds the two synchronous-injection commands, so the commands added here get
  // indices 2, 3 and 4. The tests rely on this order.
  OutputsSetup setup;
  Command pwm("CMD_PWM", Record(0x2000, 0x8000, 250));
  pwm.map1 = pwm.map2 = true;
  setup.Add(pwm);
  std::size_t a = setup.Add(Command("CMD_TWIN_A"));
  std::size_t b = setup.Add(Command("CMD_TWIN_B"));
  // Pairing makes the two name each other: the entry at index 3 holds partner 4, and the one at
  // index 4 holds partner 3.
  setup.Pair(a, b);
  return setup;
}

class TableRead : public DirectTest {
 protected:
  int Parse() { return ParseCommandsTable(ctx, kCommandTable.c_str()); }
  // A reference into the host's own item, so a change made here before Parse() is what the parser
  // reads. Load() must have run first.
  std::vector<std::int32_t>& Words() { return Item(kCommandTable).ints; }
  // Nothing of the commands stays after a refused table.
  void ExpectNothingKept() {
    EXPECT_EQ(ctx.CommandCount(), 0u);
    // The header's names are left out on purpose: they stay after a refused command, as
    // ARefusedCommandLeavesTheHeadersNamesAndValues shows.
    for (const NameArray* names : {&ctx.variableNames, &ctx.map1Names, &ctx.map2Names, &ctx.map1CompanionNames,
                                   &ctx.map2CompanionNames, &ctx.settingsNames})
      EXPECT_THAT(*names, IsEmpty());
    for (const std::vector<std::int32_t>* ids :
         {&ctx.map1Ids, &ctx.map2Ids, &ctx.map1CompanionIds, &ctx.map2CompanionIds, &ctx.variableIds, &ctx.status})
      EXPECT_THAT(*ids, IsEmpty());
    EXPECT_THAT(ctx.descriptors, IsEmpty());
    EXPECT_THAT(ctx.checkedRecords, IsEmpty());
    EXPECT_THAT(ctx.transferMask, IsEmpty());
    EXPECT_EQ(ctx.globalStatus, kGlobalNotChecked);
  }
};

TEST_F(TableRead, ReadsEveryCommandsNamesIdentifiersDescriptorAndRecord) {
  OutputsSetup setup = Table();
  Load(setup);
  // Maps are read with the access level only; without it the map expectations below would find
  // empty names and -1.
  ctx.accessOk = 1;
  ASSERT_EQ(Parse(), 1);
  ASSERT_EQ(ctx.CommandCount(), 5u);
  EXPECT_THAT(ctx.variableNames, ElementsAre(kSyn1, kSyn2, "CMD_PWM", "CMD_TWIN_A", "CMD_TWIN_B"));
  EXPECT_EQ(ctx.syn1Command, 0);
  EXPECT_EQ(ctx.syn2Command, 1);
  EXPECT_EQ(ctx.settingsNames[2], "CMD_PWM_SET");
  EXPECT_THAT(ctx.map1Names, ElementsAre("", "", "CMD_PWM_MAP1", "", ""));
  EXPECT_THAT(ctx.map2CompanionNames, ElementsAre("", "", "CMD_PWM_MAP2_C", "", ""));
  // An absent map keeps its place with -1 here and an empty name above, so one command index fits
  // each of these lists.
  EXPECT_THAT(ctx.map1Ids, ElementsAre(-1, -1, Item("CMD_PWM_MAP1").id, -1, -1));
  EXPECT_THAT(ctx.map2CompanionIds, ElementsAre(-1, -1, Item("CMD_PWM_MAP2_C").id, -1, -1));
  EXPECT_EQ(ctx.variableIds[2], Item("CMD_PWM").id);
  EXPECT_EQ(ctx.records[2], Record(0x2000, 0x8000, 250));
  // Right after reading, the checked copy of a record equals the record itself.
  EXPECT_EQ(ctx.checkedRecords[2], ctx.records[2]);
  EXPECT_THAT(ctx.status, ElementsAre(-2, -2, -2, -2, -2));
  // Entry words 5 to 15 of CMD_TWIN_A in table order: the settings identifier, the hardware bits,
  // then an own and a twin mask for on/off, PWM, angular and synchronous outputs, and last the
  // partner's index, 4.
  EXPECT_THAT(ctx.descriptors[3], ElementsAre(44, 0xC000, 0x1C17, 0x1F, 0x1FFE3FF, 0x3FFFFFFF, 3, 1, 7, 1, 4));
  EXPECT_EQ(ctx.summaryName, kSummary);
  EXPECT_EQ(ctx.engineHeaderName, kEngineHeader);
  EXPECT_EQ(ctx.PeakHoldLimits.maxPeakDuration, 2000u);
  EXPECT_EQ(ctx.PeakHoldLimits.currentStep, 100u);
  EXPECT_THAT(ctx.transferMask, SizeIs(5));
  EXPECT_THAT(BoxTexts(), IsEmpty());
}

TEST_F(TableRead, WithoutTheAccessLevelTheMapsCountAsAbsent) {
  OutputsSetup setup = Table();
  Load(setup);
  Words()[kThird + 1] = 9999;  // does not resolve: not looked at
  ASSERT_EQ(Parse(), 1);
  EXPECT_THAT(ctx.map1Names, ElementsAre("", "", "", "", ""));
  EXPECT_THAT(ctx.map2Ids, ElementsAre(-1, -1, -1, -1, -1));
  // The phase maps are not even looked up here, which is why they may be absent without the access
  // level.
  EXPECT_EQ(host.Requests(GetDataId, kPhaseMapMpc).size(), 0u);
}

// Each case spoils a table that reads; the table is refused and nothing of it is kept.
struct Refused {
  const char* label;
  // Changes the host's data before the parse: either the table's words or the items that the table
  // refers to.
  std::function<void(std::vector<std::int32_t>& words, host::DataSet& set)> spoil;
  // With 1 the maps and phase maps are read, so the cases that spoil them reach the rule they
  // break. With 0 an unresolved map would go unnoticed.
  int accessOk = 1;
  friend void PrintTo(const Refused& c, std::ostream* os) { *os << c.label; }
};

class RefusedTable : public TableRead, public ::testing::WithParamInterface<Refused> {};

TEST_P(RefusedTable, IsRefusedAndNothingOfItIsKept) {
  Load(Table());
  ctx.accessOk = GetParam().accessOk;
  GetParam().spoil(Words(), Set());
  // Brings the size word back in step after a case has resized the table, so that the refusal
  // comes from the rule under test and not from a size that disagrees. Words() is fetched again
  // because a case may have erased an item from the set.
  Words()[0] = static_cast<std::int32_t>(Words().size() * 4);
  EXPECT_EQ(Parse(), 0);
  ExpectNothingKept();
}

TEST_F(TableRead, ARefusedCommandLeavesTheHeadersNamesAndValues) {
  OutputsSetup setup = Table();
  setup.engineValue = 1;
  Load(setup);
  // Partner word of CMD_TWIN_A: it now names CMD_PWM, which does not name it back. The header is
  // intact, so its names and values are read before this entry is refused.
  Words()[kThird + 16 + 15] = 2;
  EXPECT_EQ(Parse(), 0);
  ExpectNothingKept();
  EXPECT_EQ(ctx.summaryName, kSummary);
  EXPECT_EQ(ctx.sensorHeaderName, kSensorHeader);
  EXPECT_EQ(ctx.engineHeaderValue, 1);
}

using Words32 = std::vector<std::int32_t>;
// Word offsets count from the start of CMD_PWM's entry: word 6, its hardware bits, is table word
// 44 + 6 = 50.
void Entry(Words32& w, std::size_t word, std::int64_t value) { w[kThird + word] = static_cast<std::int32_t>(value); }
// Entry words of the twin pair (commands 3 and 4).
void Twin(Words32& w, std::size_t word, std::int64_t value) { w[kThird + 16 + word] = static_cast<std::int32_t>(value); }

// The mask cases each set one bit outside what the output family allows. On/off allows 0x1C17, so
// 0x1C1F fails for bit 3 alone; PWM allows 0x1FFE3FF, so 0x1FFE7FF fails for bit 10.
// HardwareInTheHighHalf uses 0x18000, whose low half 0x8000 would be accepted by itself.
// CompanionWithoutMap writes 0x10000, since a map word with low 16 bits of 0 names no map.
// HalfAnEntry leaves 92 - 8 = 84 words, which is 4.5 entries after the header.
INSTANTIATE_TEST_SUITE_P(
    Rules, RefusedTable,
    ::testing::Values(
        Refused{"NoCommand", [](Words32& w, host::DataSet&) { w.resize(12); }},
        Refused{"HalfAnEntry", [](Words32& w, host::DataSet&) { w.resize(w.size() - 8); }},
        Refused{"OneCommand", [](Words32& w, host::DataSet&) { w.resize(28); }},
        Refused{"HardwareBitOutsideTheFour", [](Words32& w, host::DataSet&) { Entry(w, 6, 0xC001); }},
        Refused{"PushPullAndForcedPushPull", [](Words32& w, host::DataSet&) { Entry(w, 6, 0x8800); }},
        Refused{"PeakHoldAndForcedPeakHold", [](Words32& w, host::DataSet&) { Entry(w, 6, 0x4400); }},
        Refused{"HardwareInTheHighHalf", [](Words32& w, host::DataSet&) { Entry(w, 6, 0x18000); }},
        Refused{"OnOffIndex3", [](Words32& w, host::DataSet&) { Entry(w, 7, 0x1C1F); }},
        Refused{"OnOffTwinIndex5", [](Words32& w, host::DataSet&) { Twin(w, 8, 32); }},
        Refused{"OnOffTwinNegative", [](Words32& w, host::DataSet&) { Twin(w, 8, -1); }},
        Refused{"PwmIndex10", [](Words32& w, host::DataSet&) { Entry(w, 9, 0x1FFE7FF); }},
        Refused{"PwmIndex25", [](Words32& w, host::DataSet&) { Entry(w, 9, 0x3FFE3FF); }},
        Refused{"PwmTwinIndex30", [](Words32& w, host::DataSet&) { Twin(w, 10, 1 << 30); }},
        Refused{"AngularIndex2", [](Words32& w, host::DataSet&) { Entry(w, 11, 4); }},
        Refused{"AngularTwinIndex1", [](Words32& w, host::DataSet&) { Twin(w, 12, 2); }},
        Refused{"SynchronousIndex3", [](Words32& w, host::DataSet&) { Entry(w, 13, 8); }},
        Refused{"SynchronousNegative", [](Words32& w, host::DataSet&) { Entry(w, 13, -1); }},
        Refused{"SynchronousTwinIndex1", [](Words32& w, host::DataSet&) { Twin(w, 14, 2); }},
        Refused{"TwinFamilyWithoutPartner", [](Words32& w, host::DataSet&) { Entry(w, 10, 1); }},
        Refused{"PartnerBeyondTheCommands", [](Words32& w, host::DataSet&) { Twin(w, 15, 5); }},
        Refused{"PartnerNotNamingBack", [](Words32& w, host::DataSet&) { Twin(w, 15, 2); }},
        Refused{"VariableUnresolved", [](Words32& w, host::DataSet&) { Entry(w, 0, 9999); }},
        Refused{"VariableIdentifierMinusOne", [](Words32& w, host::DataSet&) { Entry(w, 0, -1); }},
        Refused{"SettingsUnresolved", [](Words32& w, host::DataSet&) { Entry(w, 5, 9999); }},
        Refused{"MapUnresolved", [](Words32& w, host::DataSet&) { Entry(w, 2, 9999); }},
        Refused{"MapWithoutCompanion", [](Words32& w, host::DataSet&) { Entry(w, 3, 0); }},
        Refused{"CompanionWithoutMap", [](Words32& w, host::DataSet&) { Entry(w, 2, 0x10000); }},
        Refused{"PhasePilotWithoutPhaseMap",
                [](Words32&, host::DataSet& s) {
                  // The item must be in the set, because erasing end() is undefined; Table() keeps
                  // the phase maps, so it is.
                  s.items.erase(std::find_if(s.items.begin(), s.items.end(),
                                             [](const host::Item& i) { return i.name == kPhaseMapMpd; }));
                }},
        Refused{"NoSecondSynchronousInjection",
                [](Words32&, host::DataSet& s) { s.Find(kSyn2)->name = "TAB_CNFSYN3_0"; }},
        Refused{"SummaryUnresolved", [](Words32& w, host::DataSet&) { w[2] = 9999; }},
        Refused{"SensorHeaderUnresolved", [](Words32& w, host::DataSet&) { w[3] = 9999; }},
        Refused{"BanksValueUnresolved", [](Words32& w, host::DataSet&) { w[4] = 9999; }},
        Refused{"EngineValueUnresolved", [](Words32& w, host::DataSet&) { w[5] = -1; }},
        Refused{"RecordUnreadable", [](Words32&, host::DataSet& s) { s.Find("CMD_TWIN_B")->words = {3}; }},
        Refused{"SensorHeaderNoWordTable", [](Words32&, host::DataSet& s) { s.Find(kSensorHeader)->words = {5, 0}; }},
        Refused{"EngineValueNoInt", [](Words32&, host::DataSet& s) { s.Find(kEngineHeader)->form = host::DataForm::Text; }}),
    [](const auto& c) { return std::string(c.param.label); });

TEST_F(TableRead, ThePhaseMapsNeedNotExistWithoutTheAccessLevel) {
  OutputsSetup setup = Table();
  setup.phaseMaps = false;
  Load(setup);
  EXPECT_EQ(Parse(), 1);
  // The same data is parsed again with the access level, and now the absent phase maps refuse it.
  ctx.accessOk = 1;
  EXPECT_EQ(Parse(), 0);
}

TEST_F(TableRead, ATableWhoseSizeWordDisagreesIsReportedAndRefused) {
  Load(Table());
  // Five commands make 92 words, or 368 bytes. The size word now says 372 while the words stay 92.
  Words()[0] += 4;
  EXPECT_EQ(Parse(), 0);
  EXPECT_THAT(BoxTexts(), ElementsAre("ECU 8\nAction canceled\nPandrix internal error"));
  ExpectNothingKept();
}

// The command configuration table the analysis writes holds 3 words per command after its size
// word, which must fit in 16 bits: 10922 commands at the most.
TEST_F(TableRead, ATableTooLargeForTheConfigurationTableItWritesIsRefused) {
  // The written size word counts bytes: 2 for itself and 6 per command. For 10922 commands that is
  // 65534, which fits in 16 bits; one more gives 65540, which does not.
  Load(Table());
  Words32& words = Words();
  // A copy, because inserting a vector's own range into itself is not allowed. This entry has no
  // partner, so repeating it breaks no pairing rule, as a copy of a twin would.
  const Words32 unused(words.begin() + kFirstEntry + 16, words.begin() + kFirstEntry + 32);  // TAB_CNFSYN2_0's
  while ((words.size() - kFirstEntry) / 16 < 10922) words.insert(words.end(), unused.begin(), unused.end());
  // 174764 words make 699056 bytes. The size word must follow each change of length, or the table
  // would be refused for that instead.
  words[0] = static_cast<std::int32_t>(words.size() * 4);
  EXPECT_EQ(Parse(), 1);
  EXPECT_EQ(ctx.CommandCount(), 10922u);
  words.insert(words.end(), unused.begin(), unused.end());
  words[0] = static_cast<std::int32_t>(words.size() * 4);
  EXPECT_EQ(Parse(), 0);
  // The table before was accepted into the same context, so this also shows that a refusal clears
  // the commands of an earlier successful read.
  ExpectNothingKept();
}

// The low word is at the given index and the high word right after it, so 5 and 2 give 0x20005.
// The steps build on one record, and each expectation depends on the cells set before it.
TEST(ScaleInputs, APairWithoutLowWordNamesNoInput) {
  std::vector<std::uint16_t> record = Record(0x2000);
  EXPECT_EQ(ScaleInputId(record, 8), -1);
  record[9] = 0xFFFF;  // low word 0
  EXPECT_EQ(ScaleInputId(record, 8), -1);
  // Both halves are now 0xFFFF, which together read as -1, the value for no input.
  record[8] = 0xFFFF;
  EXPECT_EQ(ScaleInputId(record, 8), -1);
  record[8] = 0x0005;
  record[9] = 0x0002;
  EXPECT_EQ(ScaleInputId(record, 8), 0x20005);
  EXPECT_EQ(ScaleInputId(std::vector<std::uint16_t>(9, 1), 8), -1);  // a record without the high word
}

}  // namespace
}  // namespace outputs_test
