// What the analysis keeps in the context: the synchronous-injection error bits, the checked
// copies of the records, and nothing at all while it is suspended.
#include <gmock/gmock.h>

#include "check/CommandAnalysis.h"
#include "direct_fixture.h"

namespace outputs_test {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

class AnalysisState : public DirectTest {
 protected:
  void Start(const OutputsSetup& setup) {
    Load(setup);
    ctx.RunConfiguration(kCommandTable.c_str());
  }
};

// Bit 0 follows TAB_CNFSYN1_0 and bit 1 TAB_CNFSYN2_0 while the engine runs 8 injection outputs;
// without them both bits are cleared.
TEST_F(AnalysisState, TheSynchronousInjectionBitsFollowTheLastCheck) {
  OutputsSetup setup;
  setup.engineValue = 1;
  setup.commands[1].record = Record(0x1001, 0x8000);
  Start(setup);
  EXPECT_EQ(ctx.syncErrorBits, 0x2u);
  ctx.records[0] = Record(0x1001, 0x8000);
  ctx.records[1] = Record(1);
  AnalyseCommands(ctx);
  EXPECT_EQ(ctx.syncErrorBits, 0x1u);
  ctx.records[1] = Record(0x1001, 0x8000);
  AnalyseCommands(ctx);
  EXPECT_EQ(ctx.syncErrorBits, 0x3u);
  ctx.engineHeaderValue = 0;
  AnalyseCommands(ctx);
  EXPECT_EQ(ctx.syncErrorBits, 0u);
  EXPECT_THAT(ctx.status, ElementsAre(kValid, kValid));
}

TEST_F(AnalysisState, EachCheckKeepsACopyOfTheRecordItJudged) {
  OutputsSetup setup;
  setup.Add(Command("CMD_X", Record(0x2000, 0x8000, 250)));
  Start(setup);
  ctx.records[2][16] = 300;
  EXPECT_NE(ctx.checkedRecords[2], ctx.records[2]);
  AnalyseCommands(ctx);
  EXPECT_EQ(ctx.checkedRecords[2], ctx.records[2]);
}

TEST_F(AnalysisState, ASuspendedAnalysisAsksNothingAndAnswersYes) {
  OutputsSetup setup;
  setup.Add(Command("CMD_X", Record(0x2000, 0x8000, 5)));
  Start(setup);
  ctx.suspendBits = 1;
  host.ClearLog();
  EXPECT_EQ(AnalyseCommands(ctx), 1);
  EXPECT_THAT(host.Log(), IsEmpty());
  ctx.suspendBits = 2;  // a change noticed while suspended, once resumed
  EXPECT_EQ(AnalyseCommands(ctx), 0);
}

}  // namespace
}  // namespace outputs_test
