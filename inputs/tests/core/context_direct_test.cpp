// The inputs' context driven directly. While an action runs (which the exports of this library
// do not start yet), the checks that change notices would run wait as deferred bits, and until
// then every reader of the ECU inputs table stays within the table the host sent; and a mirror
// image no word table can hold is not written.
#include <gmock/gmock.h>

#include "checks/HomogeneityCheck.h"
#include "checks/MapChecks.h"
#include "common_dialogs.h"
#include "common_strings.h"
#include "core/CVekSenContext.h"
#include "core/ChangeNotices.h"
#include "host/host_test.h"
#include "host/inputs_host.h"
#include "live/LiveTexts.h"
#include "platform/module_entry.h"
#include "report_dialogs.h"
#include "runtime/plugin_app.h"
#include "string_table.h"

extern "C" std::int32_t ACTIONDLL(std::int32_t machine, std::int32_t code, const char* name, ActionBlock* io);

namespace {

using ::testing::IsEmpty;
using ::testing::SizeIs;
using namespace host::inputs;

// The program carries the plug-in's texts and the report windows' template.
const platform::ModuleResources kResources{
    {&common::kStrings, &plovar::kStrings}, {&common::kDialogs, &plovar::kReportDialogs}, nullptr};
platform::ResourceEntry resources(kResources);

class OpenContext : public host::HostTest {
 protected:
  OpenContext() {
    app.actionDll = &ACTIONDLL;
    host.AddMachine(EveryChannelKind().Build());
    ctx.OpenConfiguration(kConfigTable.c_str());
    host.ClearLog();
  }
  ~OpenContext() override { ctx.DestroyReportWindows(); }
  std::size_t Checks() const { return host.Requests(WriteData, kSummaryTable).size(); }

  CPluginAppBase app;
  CVekSenContext ctx{&app, 8};
};

TEST_F(OpenContext, AnEcuTableNoticeDefersTheCheckToTheCancel) {
  ASSERT_TRUE(ctx.Configured());
  ctx.actionRunning = 1;
  OnInputsTableChanged(ctx, kEcuTable.c_str());
  EXPECT_THAT(host.Requests(ReadData, kEcuTable), SizeIs(1));
  EXPECT_EQ(Checks(), 0u);
  EXPECT_TRUE(ctx.stateWord & state::kCheckDeferred);
  ctx.actionRunning = 0;
  OnInputsTableChanged(ctx, kEcuTable.c_str());
  EXPECT_EQ(Checks(), 1u);
}

TEST_F(OpenContext, TheAverageBlockOfTheRunningAverageMapActionIsCheckedLater) {
  const int clutch = ctx.IndexOfAverageBlock("SEN_CLUTCH_AVG");
  ctx.modMeasurement = clutch;
  OnAverageBlockChanged(ctx, "SEN_CLUTCH_AVG");
  EXPECT_THAT(host.Requests(ReadData, "SEN_CLUTCH_AVG"), SizeIs(1));
  EXPECT_THAT(host.Requests(SetMapVerticalInput), IsEmpty());
  EXPECT_TRUE(ctx.stateWord & state::kModCheckDeferred);
}

// The host sends a shorter table while the check waits: the records past its end name no
// channel, so nothing reads beyond it and the measurements they hold are of an unknown channel.
TEST_F(OpenContext, ATableReceivedShortIsReadWithinItsBounds) {
  host::DataSet& set = host.Set(8);
  std::vector<std::uint16_t>& table = set.Find(kEcuTable)->words;
  const std::size_t engine = 2, boost = 5;
  table.resize(2 + 4 * 9 + 12 * engine);
  table[0] = static_cast<std::uint16_t>(table.size() * 2);
  ctx.actionRunning = 1;
  OnInputsTableChanged(ctx, kEcuTable.c_str());
  ASSERT_EQ(ctx.ecuTable.size(), table.size());
  EXPECT_FALSE(ctx.Record(engine).Present());
  EXPECT_EQ(ctx.ChannelOf(ctx.Record(boost)), -1);
  EXPECT_TRUE(ctx.Record(engine - 1).Present());

  // The title of the calculation variable finds no calculation channel.
  OnTitleChanged(ctx, "VAR_CALC");
  EXPECT_THAT(host.Requests(SetDataComment), IsEmpty());
  // The raw value is shown as a number, not asked of the calculation variable.
  EXPECT_EQ(ChannelValueText(ctx, IdOf(set, "SEN_BOOST_RAW"), 0x8005, 1), CStringA("      +5"));
  EXPECT_THAT(host.Requests(FormatValue), IsEmpty());
  // The speed conversion finds no lines scale input on its unknown channel.
  OnConversionMapChanged(ctx, "SEN_ENGINE_MAP");
  EXPECT_EQ(host.Requests(SetMapVerticalInput, "SEN_ENGINE_MAP").back().SentInt(), -1);
}

// A configuration of more measurements than a word table holds (the host's inputs configuration
// table is an int table, which may hold them): their mirror image is not written.
TEST_F(OpenContext, AMirrorImageTooLargeForAWordTableIsNotWritten) {
  ctx.mirrorTable.clear();
  ctx.mirrorImage.assign(0x8000, 0);
  WriteBackTable(ctx);
  EXPECT_THAT(host.Requests(WriteData, kMirrorTable), IsEmpty());
  EXPECT_FALSE(ctx.stateWord & state::kOwnMirrorWrite);
}

}  // namespace
