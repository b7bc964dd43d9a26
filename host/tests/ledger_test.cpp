// The block ledger itself: it must see what a plug-in does wrong with the blocks it is handed.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "host/block_ledger.h"

namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

class LedgerTest : public ::testing::Test {
 protected:
  LedgerTest() { ledger.Reset(); }
  ~LedgerTest() override { ledger.Reset(); }
  host::BlockLedger& ledger = host::BlockLedger::Instance();
};

TEST_F(LedgerTest, ABlockFreedOnceByItsOwnerIsFine) {
  char* reply = new char[8];
  ledger.PluginOwns(reply, "the reply");
  delete[] reply;
  ledger.HostFrees(new char[4], "a kept write");
  EXPECT_THAT(ledger.Problems(), IsEmpty());
  EXPECT_THAT(ledger.Outstanding(), IsEmpty());
}

TEST_F(LedgerTest, ABlockNeverFreedIsALeak) {
  char* reply = new char[8];
  ledger.PluginOwns(reply, "the reply to ReadData");
  EXPECT_THAT(ledger.Outstanding(), ElementsAre("leak: the reply to ReadData never freed by the plug-in"));
  delete[] reply;
  EXPECT_THAT(ledger.Outstanding(), IsEmpty());
}

TEST_F(LedgerTest, AFreeByTheWrongSideOrTwiceIsReported) {
  char* reply = new char[8];
  ledger.PluginOwns(reply, "the reply");
  ledger.HostFrees(reply, "the reply");
  char* kept = new char[8];
  ledger.HostFrees(kept, "a kept write");
  delete[] kept;  // the plug-in frees a block the host already freed: not freed again
  EXPECT_THAT(ledger.Problems(), ElementsAre("the host freed the reply, which the plug-in owns",
                                             "double free of a kept write (by the plug-in)"));
}

TEST_F(LedgerTest, AnAddressAllocatedAgainIsANewBlock) {
  char* block = new char[16];
  ledger.HostFrees(block, "first");
  ledger.OnNew(block);  // the allocator hands the same address out again
  EXPECT_TRUE(ledger.OnDelete(block));
  EXPECT_THAT(ledger.Problems(), IsEmpty());
}

}  // namespace
