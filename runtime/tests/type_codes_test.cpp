// Type-code masks, bit counts and the scale-input candidates of the map-scale dialogs.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "context_test.h"
#include "runtime/scale_candidates.h"
#include "runtime/type_codes.h"

namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// The cases sit on the borders of the families, which are 256 codes wide. Some masks join the bits
// of other families: 1280 gives 0x0018, the 0x0008 of 512 with the 0x0010 of 768. A mask does not
// make a type measured: codes up to 255 and 0xFFFF have one and still are not. From 2560 to the
// four codes at the top there is no mask.
TEST(TypeCodeMask, FollowsTheFamiliesOfTypeCodes) {
  struct Case {
    std::uint16_t code;
    std::uint32_t mask;
    bool measured;
  };
  const Case cases[] = {
      {0, 0x0004, false},     {255, 0x0004, false},    {256, 0x0004, true},     {511, 0x0004, true},
      {512, 0x0008, true},    {767, 0x0008, true},     {768, 0x0010, true},     {1024, 0x0028, true},
      {1279, 0x0028, true},   {1280, 0x0018, true},    {1536, 0x0080, true},    {1792, 0x0040, true},
      {2048, 0x00C0, true},   {2304, 0x0100, true},    {2559, 0x0100, true},    {2560, 0, false},
      {0xFFFB, 0, false},     {0xFFFC, 0x1000, true},  {0xFFFD, 0x2000, true},  {0xFFFE, 0x4000, true},
      {0xFFFF, 0x8000, false},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(TypeCodeMask(c.code), c.mask) << c.code;
    EXPECT_EQ(IsMeasuredType(c.code), c.measured) << c.code;
  }
}

// Higher bits are ignored: 0x10001 has two bits set but counts as 1, and -1, with all its bits
// set, counts as 16.
TEST(CountBits16, CountsOnlyTheLow16Bits) {
  EXPECT_EQ(CountBits16(0), 0);
  EXPECT_EQ(CountBits16(0x10001), 1);
  EXPECT_EQ(CountBits16(0xFFFF), 16);
  EXPECT_EQ(CountBits16(-1), 16);
  EXPECT_EQ(CountBits16(0x8421), 4);
}

// The scale-input list and the four restricted lists.
constexpr std::int32_t kSel = 0x01, kSxc = 0x10, kSyc = 0x20, kPil = 0x40, kPid = 0x80;

// The items are built so that each one differs from SELECTED in one respect that may get it
// refused: its lists, a flag or its kind. LAST comes at the end to show that the search goes on
// after refusals.
class ScaleCandidatesTest : public ContextTest {
 protected:
  ScaleCandidatesTest() {
    ctx.listSel = kSel;
    ctx.listSxc = kSxc;
    ctx.listSyc = kSyc;
    ctx.listPil = kPil;
    ctx.listPid = kPid;
    Variable("SELECTED", kSel);
    Variable("IN_SXC", kSel | kSxc);
    Variable("IN_SYC", kSel | kSyc);
    Variable("IN_PIL", kSel | kPil);
    Variable("IN_PID", kSel | kPid);
    Variable("ONLY_PID", kPid);
    Variable("OTHER_LIST", 0x02);
    Variable("NOT_FLAGGED_12", kSel).flag12 = 0;
    Variable("NOT_FLAGGED_10", kSel).flag10 = 0;
    // The map and the table are in the selected list, so only their kind can exclude them.
    host::Item map = host::TableItem("A_MAP", {1, 2}, host::ItemKind::Map);
    map.listMask = kSel;
    host.Set().Add(map);
    host::Item table = host::TableItem("A_TABLE", {1, 2});
    table.listMask = kSel;
    host.Set().Add(table);
    Variable("LAST", kSel);
  }

  // Adds an integer item in the lists of the mask and returns the stored item, so that the caller
  // can still clear a flag.
  host::Item& Variable(const char* name, std::int32_t mask) {
    host::Item item = host::IntItem(name, 0);
    item.listMask = mask;
    return host.Set().Add(item);
  }

  std::vector<std::string> Candidates() {
    NameArray names;
    CollectScaleCandidates(ctx, names);
    std::vector<std::string> out;
    for (const auto& n : names) out.emplace_back(n.GetString());
    return out;
  }

  // The codes of the requests made about one name.
  std::vector<std::int32_t> AskedAbout(const std::string& name) const {
    // Requests are kept in log order, so the result also shows the order of the questions.
    std::vector<std::int32_t> codes;
    for (const host::Request& request : host.Log())
      if (request.name == name) codes.push_back(request.code);
    return codes;
  }

};

// The IN_ items are in the selected list too, but one restricted list is enough to hide them
// without full access.
TEST_F(ScaleCandidatesTest, KeepsSelectedVariablesInHostOrder) {
  EXPECT_THAT(Candidates(), ElementsAre("SELECTED", "LAST"));
  EXPECT_THAT(desktop.Boxes(), IsEmpty());
}

// Full access lifts the restriction but not the need to be selected: ONLY_PID, with mask 0x80,
// stays out.
TEST_F(ScaleCandidatesTest, RestrictedListsAreOfferedOnlyWithFullAccess) {
  ctx.accessOk = 1;
  EXPECT_THAT(Candidates(), ElementsAre("SELECTED", "IN_SXC", "IN_SYC", "IN_PIL", "IN_PID", "LAST"));
}

// Kind, then the two flags, then the list mask; a name is left at its first refusal.
TEST_F(ScaleCandidatesTest, AsksAboutEachNameInOrderUntilItIsRefused) {
  // Only the requests matter here, so the names found are dropped.
  Candidates();
  const std::vector<std::int32_t> all = {GetDataKind, GetDataFlag12, GetDataFlag10, GetDataListMask};
  EXPECT_EQ(AskedAbout("SELECTED"), all);
  EXPECT_EQ(AskedAbout("OTHER_LIST"), all);
  EXPECT_EQ(AskedAbout("A_MAP"), std::vector<std::int32_t>{GetDataKind});
  EXPECT_EQ(AskedAbout("NOT_FLAGGED_12"), (std::vector<std::int32_t>{GetDataKind, GetDataFlag12}));
  EXPECT_EQ(AskedAbout("NOT_FLAGGED_10"), (std::vector<std::int32_t>{GetDataKind, GetDataFlag12, GetDataFlag10}));
}

// A dialog with its own lists: any bit of the kept set offers a variable, any bit of the
// protected set hides it from users without full access.
TEST_F(ScaleCandidatesTest, OwnKeptAndProtectedListsReplaceTheUsualOnes) {
  struct Case {
    std::uint32_t keep, protectedLists;
    std::int32_t accessOk;
    std::vector<std::string> offered;
  };
  // With keep 0x81 and protected 0x10, IN_PID (0x81) and ONLY_PID (0x80) are offered, while IN_SXC
  // (0x11) matches the kept set but is hidden until access is 1. An empty protected set hides
  // nothing, and an empty kept set offers nothing even with full access.
  const Case cases[] = {
      {kSel | kPid, kSxc, 0, {"SELECTED", "IN_SYC", "IN_PIL", "IN_PID", "ONLY_PID", "LAST"}},
      {kSel | kPid, kSxc, 1, {"SELECTED", "IN_SXC", "IN_SYC", "IN_PIL", "IN_PID", "ONLY_PID", "LAST"}},
      {0x02, kSxc | kSyc | kPil | kPid, 0, {"OTHER_LIST"}},
      {kSel, 0, 0, {"SELECTED", "IN_SXC", "IN_SYC", "IN_PIL", "IN_PID", "LAST"}},
      {0, 0, 1, {}},
  };
  for (const Case& c : cases) {
    ctx.accessOk = c.accessOk;
    NameArray names;
    CollectScaleCandidates(ctx, names, c.keep, c.protectedLists);
    std::vector<std::string> offered;
    for (const auto& n : names) offered.emplace_back(n.GetString());
    EXPECT_EQ(offered, c.offered) << "keep " << c.keep << " protected " << c.protectedLists << " access " << c.accessOk;
  }
  // The usual protected set joins the context's four restricted lists: 0x10, 0x20, 0x40 and 0x80
  // give 0xF0.
  EXPECT_EQ(RestrictedLists(ctx), static_cast<std::uint32_t>(kSxc | kSyc | kPil | kPid));
}

// The failure costs only the name it concerns: one box is shown and the search goes on to LAST.
TEST_F(ScaleCandidatesTest, AFailedKindReadIsReportedAndSkipsTheName) {
  host.Fail(GetDataKind, ResultActionError, "SELECTED");
  EXPECT_THAT(Candidates(), ElementsAre("LAST"));
  ASSERT_EQ(desktop.Boxes().size(), 1u);
  EXPECT_EQ(desktop.Boxes()[0].text, "ECU\nAction canceled\nDll action error");
}

// Unlike a failed read of one item, a failed name list shows no box; the result is just empty.
TEST_F(ScaleCandidatesTest, NoNameListLeavesNoCandidate) {
  host.Fail(ListDataNames, ResultDataError);
  EXPECT_THAT(Candidates(), IsEmpty());
  EXPECT_THAT(desktop.Boxes(), IsEmpty());
}

// An unknown name is an ordinary answer here, so callers must check for -1 themselves: no box
// tells the user.
TEST_F(ScaleCandidatesTest, FindVariableIndexGivesTheIdentifierOrMinusOneSilently) {
  EXPECT_EQ(FindVariableIndex(ctx, "LAST"), host.Set().Find("LAST")->id);
  EXPECT_EQ(FindVariableIndex(ctx, "NOWHERE"), -1);
  EXPECT_THAT(desktop.Boxes(), IsEmpty());
}

}  // namespace
