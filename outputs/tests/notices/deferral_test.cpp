// The analysis a notice defers while an edit action is busy, and the loop of the cancel export
// that runs it, driven directly: the edit actions set `busy`.
#include <gmock/gmock.h>

#include "direct_fixture.h"
#include "notices/Analysis.h"
#include "notices/CommandNotices.h"
#include "notices/HeaderNotices.h"

namespace outputs_test {
namespace {

using ::testing::IsEmpty;

// Each test starts after one complete run with both commands valid, so the log already holds one
// summary write, and the test raises `busy` only afterwards. CMD_A and CMD_B are rows 2 and 3 of
// the context's records and statuses.
class Deferral : public DirectTest {
 protected:
  Deferral() {
    OutputsSetup setup;
    setup.Add(Command("CMD_A", Record(0x2000, 0x8000, 100)));
    setup.Add(Command("CMD_B", Record(0x2000, 0x8000, 100)));
    setup.configText = "CN0 = 0x2000 CNI = 1 FNC = F";
    setup.fncItems = {"F"};
    Load(setup);
    ctx.RunConfiguration(kCommandTable.c_str());
  }
  // An analysis is counted by its write of the summary, so clearing the host's log also resets
  // this count.
  std::size_t Analyses() const { return host.Requests(WriteData, kSummary).size(); }
  bool Deferred() const { return (ctx.state & CVekCmdContext::kAnalysisDeferred) != 0; }
};

TEST_F(Deferral, NoticesWhileBusyReadAgainAndDeferTheAnalysis) {
  ctx.busy = 1;
  Item("CMD_A").words = Record(0x2000, 0x8000, 5);
  OnCommandVariableChanged(ctx, "CMD_A");
  EXPECT_EQ(ctx.records[2], Record(0x2000, 0x8000, 5));
  Item(kEngineHeader).value = 1;
  OnEngineHeaderChanged(ctx, kEngineHeader.c_str());
  EXPECT_EQ(ctx.engineHeaderValue, 1);
  OnEngineTableChanged(ctx);
  EXPECT_TRUE(Deferred());
  // The single analysis is the constructor's run; the three notices have only raised the flag.
  EXPECT_EQ(Analyses(), 1u);

  RunDeferredAnalyses(ctx);
  EXPECT_FALSE(Deferred());
  EXPECT_EQ(Analyses(), 2u) << "the deferred notices share one analysis";
  EXPECT_EQ(ctx.status[2], kHasErrors);
}

TEST_F(Deferral, ANoticeDuringTheDeferredAnalysisIsAnalysedToo) {
  ctx.busy = 1;
  OnCommandVariableChanged(ctx, "CMD_A");
  bool once = true;
  // The hook fires inside the deferred analysis while `busy` is still 1, so this notice can only
  // raise the flag again and the loop has to take another turn: the run, the deferred analysis and
  // the one for CMD_B make 3. Without `once`, every turn would defer the next.
  host.On(WriteData, kSummary, [this, &once](const host::Request&) {
    if (!once) return;
    once = false;
    Item("CMD_B").words = Record(0x2000, 0x8000, 5);
    OnCommandVariableChanged(ctx, "CMD_B");
  });
  RunDeferredAnalyses(ctx);
  EXPECT_EQ(Analyses(), 3u);
  EXPECT_FALSE(Deferred());
  EXPECT_EQ(ctx.status[3], kHasErrors);
}

TEST_F(Deferral, TheHeaderItemsSwitchTheTextAtOnceWhileBusy) {
  ctx.busy = 1;
  host.ClearLog();
  Item(kBanksHeader).value = 1;
  OnBanksHeaderChanged(ctx, kBanksHeader.c_str());
  EXPECT_EQ(host.Requests(EnableFncItem, "F").size(), 1u);
  EXPECT_EQ(host.Requests(EnableFncItem, "F")[0].SentInt(), 1);
  EXPECT_FALSE(Deferred());
  EXPECT_EQ(Analyses(), 0u);
}

TEST_F(Deferral, NothingRunsOnceTheConfigurationIsClosed) {
  ctx.busy = 1;
  OnCommandVariableChanged(ctx, "CMD_A");
  ctx.CloseConfiguration(kCommandTable.c_str());
  // Cleared after the close, so that only requests made by the deferred loop could appear.
  host.ClearLog();
  RunDeferredAnalyses(ctx);
  EXPECT_THAT(host.Log(), IsEmpty());
}

}  // namespace
}  // namespace outputs_test
