// The descriptions of the commands, from their records and their twin partners.
#include <gmock/gmock.h>

#include "check/CommandDescription.h"
#include "direct_fixture.h"

namespace outputs_test {
namespace {

// Each test builds a context by hand, holding one command or a twin pair, and compares the text
// DescriptionText makes of it. That text depends on the command's status, on the code, mode word
// and parameter in its record, and on whether it has a valid twin partner. The last test takes the
// whole path instead, from a loaded command table through RunConfiguration to the settings items.
class Descriptions : public DirectTest {
 protected:
  Descriptions() {
    // The maximums do not clip the printed value: 65535 Hz is expected below although every
    // maximum set here is lower.
    ctx.limits[kMaxCmdPrel] = 10000;
    ctx.limits[kMaxCmdPsft] = 1000;
    ctx.limits[kMaxCmdPpit] = 1000;
    ctx.limits[kMaxCmdArel] = 8;
    ctx.limits[kMaxCmdSrel] = 8;
  }
  // Command 0 with that record and status; command 1 its partner when a partner record is given.
  std::string Describe(std::vector<std::uint16_t> record, std::int32_t status = kValid,
                       std::optional<std::vector<std::uint16_t>> partner = std::nullopt,
                       std::int32_t partnerStatus = kValid) {
    ctx.records = {std::move(record)};
    ctx.status = {status};
    ctx.descriptors = {std::vector<std::int32_t>(11, 0)};
    // Word 10 of a descriptor is the index of the twin partner, and 0xFFFF means there is none.
    ctx.descriptors[0][10] = 0xFFFF;
    if (partner) {
      ctx.records.push_back(*partner);
      ctx.status.push_back(partnerStatus);
      // The partner is pushed second, so its index is 1. It gets no descriptor of its own; the
      // link runs from command 0 only.
      ctx.descriptors[0][10] = 1;
    }
    return DescriptionText(ctx, 0).GetString();
  }
};

TEST_F(Descriptions, NameTheConfigurationItsParameterAndItsMode) {
  struct Case {
    std::vector<std::uint16_t> record;
    const char* text;
  };
  // Bit 0 of the mode word adds "inverted", except for 0x1000, where it chooses between "to
  // ground" and "not to ground". 0x8000 or the forced 0x0800 gives Push-Pull, 0x4000 or the forced
  // 0x0400 gives Peak and Hold, and neither gives Standard. An unused command has no mode line,
  // but its text still ends with a line break.
  const Case cases[] = {
      {Record(0x2000, 0x8001, 250), "PWM programmable command inverted (250 Hz)\nPush-Pull command mode"},
      {Record(0x2000, 0x0800, 65535), "PWM programmable command (65535 Hz)\nPush-Pull command mode"},
      {Record(0x1000, 0x0001), "On-Off fixed state command (to ground)\nStandard command mode"},
      {Record(0x1000, 0x0000), "On-Off fixed state command (not to ground)\nStandard command mode"},
      {Record(0x1001, 0x4001), "On-Off programmable command inverted\nPeak and Hold command mode"},
      {Record(0x1001, 0x0400), "On-Off programmable command\nPeak and Hold command mode"},
      {Record(0x1801, 0x8000, 50), "Intake air stepper motor phase A twin command positive output (50 ms)\n"
                                   "Push-Pull command mode"},
      {Record(0x1803, 0x8000), "Intake air stepper motor phase B twin command positive output\nPush-Pull command mode"},
      {Record(0x2801, 0x4000, 100), "Proportionnal valve PWM twin command positive output (100 Hz)\n"
                                    "Peak and Hold command mode"},
      {Record(0x3001, 0x0000, 4), "Revcounter command (4 Pls)\nStandard command mode"},
      {Record(0x4001, 0x0001, 2), "Engine synchronous fuel pressure command (bank 1) inverted (2 Pls)\n"
                                  "Standard command mode"},
      {Record(1), "Not used command\n"},
  };
  for (const Case& c : cases) EXPECT_EQ(Describe(c.record), c.text);
}

TEST_F(Descriptions, ACommandNotValidIsAnErrorOrUnknownConfiguration) {
  for (std::int32_t status : {kNotChecked, kUnknownForm, kHasErrors})
    EXPECT_EQ(Describe(Record(0x2000, 0x8000, 250), status), "Error or unknown configuration\n");
  // The parameter is word 16, so a record cut to words 0 to 15 has lost it. The status is still
  // kValid here, so the length must be tested as well as the status.
  std::vector<std::uint16_t> shortRecord = Record(0x2000, 0x8000, 250);
  shortRecord.resize(16);  // reread after its check: its parameter is gone
  EXPECT_EQ(Describe(shortRecord), "Error or unknown configuration\n");
}

// A twin is named by the part it plays for its valid partner.
TEST_F(Descriptions, ATwinIsNamedAsItsPartnerSeesIt) {
  // An unused output beside a valid positive part takes its name from the partner's code, with no
  // parameter and no mode line.
  EXPECT_EQ(Describe(Record(1), kValid, Record(0x2800, 0x8000, 250)), "PWM programmable twin command negative output");
  EXPECT_EQ(Describe(Record(1), kValid, Record(0x2808, 0x8000, 250)),
            "Motorized throttle PWM twin command negative synchronous output (bank 1)");
  // A partner in error lends no name, so the command falls back to its own text.
  EXPECT_EQ(Describe(Record(1), kValid, Record(0x2800, 0x8000, 250), kHasErrors), "Not used command\n");
  // A negative part with a valid partner gets the name alone. Once the partner is not valid, as in
  // the next case, its own frequency and mode are printed too.
  EXPECT_EQ(Describe(Record(0x280C, 0x8000, 250), kValid, Record(0x2808, 0x8000, 250)),
            "Motorized throttle PWM twin command negative asynchronous output (bank 1)");
  EXPECT_EQ(Describe(Record(0x280C, 0x8000, 250), kValid, Record(0x2808, 0x8000, 250), kNotChecked),
            "Motorized throttle PWM twin command negative asynchronous output (bank 1) (250 Hz)\n"
            "Push-Pull command mode");
  // The positive part keeps its frequency and mode beside its partner, and 0x280C as partner makes
  // its name asynchronous.
  EXPECT_EQ(Describe(Record(0x2808, 0x8000, 250), kValid, Record(0x280C, 0x8000, 250)),
            "Motorized throttle PWM twin command positive asynchronous output (bank 1) (250 Hz)\nPush-Pull command mode");
  EXPECT_EQ(Describe(Record(0x2800, 0x8001, 300), kValid, Record(1)),
            "PWM programmable twin command positive output inverted (300 Hz)\nPush-Pull command mode");
}

TEST_F(Descriptions, AreWrittenToTheSettingsItemAndAFailedWriteIsReported) {
  OutputsSetup setup;
  setup.Add(Command("CMD_PWM", Record(0x2000, 0x8000, 250)));
  setup.Add(Command("CMD_BAD", Record(0x2000, 0x8000, 5)));
  Load(setup);
  // The second synchronous-injection command comes before both added commands in the table, so
  // their texts below show that a failed write does not stop the later ones.
  host.Fail(WriteData, 3, SettingsOf(kSyn2));
  ctx.RunConfiguration(kCommandTable.c_str());
  EXPECT_EQ(Item(SettingsOf(kSyn1)).text, "Not used command\n");
  EXPECT_EQ(Item(SettingsOf(kSyn2)).text, "");
  EXPECT_EQ(Item(SettingsOf("CMD_PWM")).text, "PWM programmable command (250 Hz)\nPush-Pull command mode");
  EXPECT_EQ(Item(SettingsOf("CMD_BAD")).text, "Error or unknown configuration\n");
  EXPECT_EQ(BoxTexts(), std::vector<std::string>{"ECU 8\nAction canceled\nDll action error"});
}

}  // namespace
}  // namespace outputs_test
