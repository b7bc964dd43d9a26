// The output values of commands whose records were reread after their check.
#include <gmock/gmock.h>

#include "direct_fixture.h"
#include "live/LiveTexts.h"

namespace outputs_test {
namespace {

class OutputValue : public DirectTest {};

// A record shorter than its check saw has lost its configuration code: the command is not valid
// there, and its value is shown as a plain number.
TEST_F(OutputValue, OfARecordThatLostItsCodeIsAPlainNumber) {
  ctx.map1Ids = {500, 501};
  ctx.status = {kValid, kValid};
  ctx.records = {Record(0x1001), Record(0x1001)};
  ctx.records[1].resize(6);
  EXPECT_EQ(FormatAuxValue(ctx, 500, 1, 0), "      ON");
  EXPECT_EQ(FormatAuxValue(ctx, 501, 1, 0), "       1");
  ctx.records.pop_back();
  EXPECT_EQ(FormatAuxValue(ctx, 501, 1, 0), "       1");
}

}  // namespace
}  // namespace outputs_test
