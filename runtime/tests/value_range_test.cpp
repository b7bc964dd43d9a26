// The range of a host variable: the host's answer, or an unknown range, which accepts no value,
// when the host cannot give it.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <utility>

#include "context_test.h"
#include "runtime/value_range.h"

namespace {

using ::testing::IsEmpty;
using ::testing::SizeIs;

class ValueRangeTest : public ContextTest {};

TEST_F(ValueRangeTest, IsTheHostsRangeOfTheVariable) {
  host.Set().Add(host::IntItem("POSITION_SOURCE", 0)).range = std::pair{-200, 4800};
  const ValueRange range = ReadVariableRange(ctx, "POSITION_SOURCE");
  EXPECT_TRUE(range.known);
  EXPECT_EQ(range.minimum, -200);
  EXPECT_EQ(range.maximum, 4800);
  EXPECT_TRUE(range.Contains(4800));
  EXPECT_FALSE(range.Contains(4801));
  EXPECT_THAT(desktop.Boxes(), IsEmpty());
}

TEST_F(ValueRangeTest, AnUnreadableRangeIsReportedAndAcceptsNoValue) {
  host.Set().Add(host::IntItem("POSITION_SOURCE", 0));  // the host has no range for it
  const ValueRange range = ReadVariableRange(ctx, "POSITION_SOURCE");
  EXPECT_FALSE(range.known);
  EXPECT_FALSE(range.Contains(0));
  EXPECT_THAT(desktop.Boxes(), SizeIs(1));
}

}  // namespace
