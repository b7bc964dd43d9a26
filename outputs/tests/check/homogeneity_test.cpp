// The cross-command checks and the flags that follow the valid commands, on sets of codes.
#include <gmock/gmock.h>

#include "check/Homogeneity.h"
#include "config/Catalogue.h"
#include "direct_fixture.h"
#include "outputs_fixture.h"
#include "report/CVekReport.h"

namespace outputs_test {
namespace {

// The engine table's four phase sensors, each serving one camshaft: sensor 0 intake bank 1,
// 1 exhaust bank 1, 2 intake bank 2, 3 exhaust bank 2.
constexpr std::uint16_t kAllCamshafts = 0xE400;

class CrossChecks : public DirectTest {
 protected:
  CrossChecks() { ctx.report = std::make_unique<kestun::CVekReport>(nullptr, &ctx, L"report", 0); }

  // Valid commands carrying these codes, in this order; a command given as 0 is in error.
  void Commands(const std::vector<std::uint16_t>& codes) {
    ctx.records.clear();
    ctx.status.clear();
    ctx.CodeUseMap.clear();
    for (std::uint16_t code : codes) {
      ctx.records.push_back(Record(code ? code : 0x2000));
      ctx.status.push_back(code ? kValid : kHasErrors);
      if (code) CountCodeUse(ctx, ctx.records.size() - 1);
    }
  }
  // The general message's lines.
  std::string Lines() const { return CStringA(ctx.report->GeneralMessage()).GetString(); }
  static std::string Expected(const std::vector<int>& ids) {
    std::string text;
    for (int id : ids) text += (text.empty() ? "" : "\n") + LineTexts().at(id);
    return text;
  }
  void Sensors(std::uint16_t kinds, std::array<std::uint16_t, 4> present = {1, 1, 1, 1}) {
    ctx.vlmWords = EngineTable(0, 0, kinds, present);
  }
};

struct CodeSet {
  std::vector<std::uint16_t> codes;
  std::vector<int> lines;
};

TEST_F(CrossChecks, EachMessageFollowsItsCodes) {
  const CodeSet cases[] = {
      {{0x2000, 0x2000, 0x1001}, {}},
      {{0x2002, 0x2002}, {18030}},
      {{0x2002, 0x2002, 0x2002, 0x2004, 0x2004}, {18030}},
      {{0x2002, 0}, {}},  // a unique code once among the valid commands
      {{0x2006, 0x2006}, {18030, 18031}},
      {{0x2006, 0x2006, 0x4001}, {18030, 18057, 18031}},
      {{0x2006, 0x4001}, {18057}},
      {{0x2006, 0x2018, 0x2018}, {18030, 18032}},
      {{0x2006, 0x4002}, {18056}},
      {{0x2006, 0x2018}, {}},
      {{0x4001, 0x4002}, {}},
      {{0x4001, 0x2018, 0x4002}, {18056, 18058}},
      {{0x2018}, {18050}},
      {{0x4002}, {18050}},
      {{0x200D, 0x2011, 0x2003}, {18041}},
      {{0x200E, 0x2012, 0x2002}, {18041}},
      {{0x200D, 0x2003}, {18037}},  // incomplete on intake bank 1: no incompatibility line
      {{0x200F, 0x2013, 0x2005}, {18042}},
      {{0x2010, 0x2014, 0x2004}, {18042}},
      {{0x2003}, {18051}},
      {{0x200E, 0x2012}, {18051}},
      {{0x2003, 0x200D, 0x2011}, {18041}},
      {{0x2005}, {18052}},
      {{0x2010, 0x2014, 0x200F, 0x2013}, {}},
      {{0x2011}, {18037}},
      {{0x2012, 0x2002}, {18038}},
      {{0x200F}, {18039}},
      {{0x2014, 0x2004}, {18040}},
      {{0x2015, 0x2008}, {18043}},
      {{0x2015, 0x2810}, {18044}},
      {{0x2007, 0x2015}, {18045}},
      {{0x2015, 0x2007}, {18045}},
      {{0x2007, 0x2016, 0x2811}, {18043, 18046}},
      {{0x2008, 0x2016, 0x2007}, {18043, 18047}},
      {{0x2017, 0x2812}, {18048}},
      {{0x2009, 0x2017}, {18049}},
      {{0x2008}, {18053}},
      {{0x2016}, {18053}},
      {{0x2007, 0x2008, 0x2009}, {}},
      {{0x2809, 0x280D}, {18054}},
      {{0x2808, 0x280C, 0x2809}, {18055}},
      {{0x2808, 0x2809, 0x280C, 0x280D}, {}},
      {{0x2808, 0x2809}, {}},
      {{0x1801, 0x1802}, {18059}},
      {{0x1801, 0x1802, 0x1803}, {18059}},
      {{0x1801, 0x1802, 0x1803, 0x1804}, {}},
  };
  for (const CodeSet& c : cases) {
    Commands(c.codes);
    Sensors(kAllCamshafts);
    ctx.camDoubleIntake1 = ctx.camDoubleIntake2 = ctx.camDoubleExhaust1 = ctx.camDoubleExhaust2 = 0;
    int result = CheckCommandsHomogeneity(ctx);
    std::string codes;
    for (std::uint16_t code : c.codes) codes += std::to_string(code) + " ";
    EXPECT_EQ(Lines(), Expected(c.lines)) << codes;
    EXPECT_EQ(result, c.lines.empty() ? 1 : 0) << codes;
    EXPECT_EQ(ctx.globalStatus, c.lines.empty() ? kGlobalConsistent : kGlobalErrors) << codes;
  }
}

// While a command is in error only the unique codes and the valid commands' phase sensors are
// looked at.
TEST_F(CrossChecks, WithACommandInErrorOnlyUniqueCodesAndPhaseSensorsAreChecked) {
  Commands({0x2002, 0x2002, 0x2018, 0x2003, 0});
  Sensors(0, {1, 0, 0, 0});
  EXPECT_EQ(CheckCommandsHomogeneity(ctx), 0);
  EXPECT_EQ(Lines(), Expected({18030, 18034}));
}

TEST_F(CrossChecks, ACommandNotCheckedOrOfUnknownFormLeavesNothingToCompare) {
  for (std::int32_t status : {kNotChecked, kUnknownForm}) {
    Commands({0x2002, 0x2002, 0x2018});
    ctx.report->SetMessage(-1, L"earlier");
    ctx.status[2] = status;
    EXPECT_EQ(CheckCommandsHomogeneity(ctx), 1);
    EXPECT_EQ(Lines(), "");
    EXPECT_EQ(ctx.globalStatus, kGlobalNotChecked);
  }
}

// Sensor k serves the camshaft named by word 11 bits 8 + 2k and 9 + 2k, when the low byte of
// word 13 + k is set.
TEST_F(CrossChecks, EachCamshaftNeedsAPhaseSensorServingIt) {
  struct Case {
    std::uint16_t kinds;
    std::array<std::uint16_t, 4> present;
    std::vector<int> lines;
  };
  const Case cases[] = {
      {kAllCamshafts, {1, 1, 1, 1}, {}},
      {kAllCamshafts, {0, 0, 0, 0}, {18033, 18035, 18033, 18036}},
      {kAllCamshafts, {0x100, 1, 1, 1}, {18033, 18033}},  // only the low byte counts
      {0x0000, {1, 1, 1, 1}, {18035, 18036}},             // every sensor on intake bank 1
      {0xFF00, {1, 0, 0, 0}, {18033, 18035, 18033}},      // sensor 0 alone, on exhaust bank 2
      {0x0900, {1, 1, 0, 0}, {18033, 18033, 18036}},      // sensor 0 exhaust bank 1, 1 intake bank 2
  };
  for (const Case& c : cases) {
    Commands({0x2002, 0x2004, 0x2803, 0x2806});
    Sensors(c.kinds, c.present);
    CheckCommandsHomogeneity(ctx);
    EXPECT_EQ(Lines(), Expected(c.lines)) << std::hex << c.kinds;
  }
}

TEST_F(CrossChecks, WithoutAUsableEngineTableNoCamshaftHasASensor) {
  for (std::vector<std::uint16_t> words :
       {std::vector<std::uint16_t>{}, EngineTable(0, 0, kAllCamshafts, {1, 1, 1, 1})}) {
    Commands({0x2005});
    ctx.vlmWords = words;
    if (!words.empty()) ctx.vlmWords[0] = 36;
    CheckCommandsHomogeneity(ctx);
    EXPECT_EQ(Lines(), Expected({18036, 18052}));
  }
}

TEST_F(CrossChecks, TheFlagsFollowTheValidCommands) {
  struct Case {
    std::vector<std::uint16_t> codes;
    std::int32_t throttlePair, negAsync1, negAsync2;
    std::array<std::int32_t, 4> camDelay;
  };
  const Case cases[] = {
      {{0x2808, 0x2809}, 1, 0, 0, {0, 0, 0, 0}},
      {{0x2808, 0x2809, 0}, 1, 0, 0, {0, 0, 0, 0}},
      {{0x280C}, 0, 1, 0, {0, 0, 0, 0}},
      {{0x280E}, 0, 1, 0, {0, 0, 0, 0}},
      {{0x280D, 0x280F}, 0, 0, 1, {0, 0, 0, 0}},
      {{0x2011, 0x2014}, 0, 0, 0, {1, 0, 0, 1}},
      {{0x2012, 0x2013}, 0, 0, 0, {0, 1, 1, 0}},
  };
  for (const Case& c : cases) {
    Commands(c.codes);
    UpdateThrottleFlags(ctx);
    UpdateCamshaftDelayFlags(ctx);
    EXPECT_EQ(ctx.throttlePair, c.throttlePair);
    EXPECT_EQ(ctx.negAsync1, c.negAsync1);
    EXPECT_EQ(ctx.negAsync2, c.negAsync2);
    EXPECT_EQ(ctx.camDelay, c.camDelay);
  }
}

TEST_F(CrossChecks, TheStepperPhasesMustAgreeOnPushPull) {
  Commands({0x1801, 0x1802, 0x1803, 0x1804, 0x1801});
  ctx.records[0][7] = 0x8000;  // the first phase A command counts
  CheckCommandsHomogeneity(ctx);
  EXPECT_EQ(Lines(), Expected({18030, 18060}));
  ctx.records[2][7] = 0x0800;  // a forced push-pull too
  CheckCommandsHomogeneity(ctx);
  EXPECT_EQ(Lines(), Expected({18030}));
}

TEST_F(CrossChecks, AnInvalidCommandSetsNoFlag) {
  Commands({0x2808, 0x2809, 0x2011});
  ctx.status[1] = kHasErrors;
  ctx.status[2] = kHasErrors;
  UpdateThrottleFlags(ctx);
  UpdateCamshaftDelayFlags(ctx);
  EXPECT_EQ(ctx.throttlePair, 0);
  EXPECT_EQ(ctx.camDelay[0], 0);
}

// A record reread after its check may be shorter: such a command is valid nowhere.
TEST_F(CrossChecks, ACommandWhoseRecordLacksWordsCountsAsNotValid) {
  Commands({0x2808, 0x2809, 0x2011});
  ctx.records[1].resize(7);
  ctx.records[2].resize(5);
  UpdateThrottleFlags(ctx);
  UpdateCamshaftDelayFlags(ctx);
  EXPECT_EQ(ctx.throttlePair, 0);
  EXPECT_EQ(ctx.camDelay[0], 0);
  Sensors(kAllCamshafts);
  EXPECT_EQ(CheckCommandsHomogeneity(ctx), 1);  // not all valid: only the valid 0x2808 is compared
  EXPECT_EQ(Lines(), "");
}

}  // namespace
}  // namespace outputs_test
