// The passes over the host objects, the text's items, the live machine and a mass edit's end,
// when a close (or a close and a new run) arrives while one of their boxes is open: the pass asks
// the host nothing more, and the new configuration keeps what its own run set.
#include <gmock/gmock.h>

#include "objects_fixture.h"

namespace outputs_test {
namespace {

using ::testing::ElementsAre;

enum class Pass { Run, Connection, MassEditEnd };

struct Interruption {
  const char* label;
  Pass pass;
  std::int32_t code;
  std::string name;
  friend void PrintTo(const Interruption& c, std::ostream* os) { *os << c.label; }
};

class InterruptedObjects : public ObjectsTest, public ::testing::WithParamInterface<Interruption> {
 protected:
  // A PWM output with its maps, a throttle pair for the PID maps, a text of every kind of item.
  static OutputsSetup Everything() {
    OutputsSetup setup;
    setup.pidObjects = true;
    setup.sensorHeader = SensorHeader({{0x00030011, 768}});
    Command pwm("CMD_PWM", Record(0x2000, 0x8000, 100));
    pwm.map1 = pwm.map2 = true;
    setup.Add(pwm);
    std::size_t a = setup.Add(Command("CMD_THR", Record(0x2808, 0x8000, 100)));
    setup.Pair(a, setup.Add(Command("CMD_NEG", Record(0x280C, 0x8000, 100))));
    setup.configText = "CN0 = 0x2000 FNC = F SUP = S DAT = D DLG = G 5";
    setup.fncItems = {"F"};
    setup.supItems = {"S"};
    setup.dlgItems = {"G"};
    setup.dataItems = {{"D"}};
    return setup;
  }

  void Start() {
    switch (GetParam().pass) {
      case Pass::Run: Run(); break;
      case Pass::Connection: Connect(); break;
      case Pass::MassEditEnd: Call("EMASETCMD", ""); break;
    }
  }

  // Runs the configuration and brings it to where the pass starts; the pass's failed request
  // then shows a box, which is answered after the host's calls.
  void InterruptWith(const std::function<void()>& hostCalls) {
    LoadWatched(Everything());
    if (GetParam().pass != Pass::Run) Run();
    if (GetParam().pass == Pass::MassEditEnd) {
      Call("IMASETCMD", "");
      HostWrite(host, machine, "CMD_PWM", Record(0x2000, 0xC000, 100));
    }
    host.Fail(GetParam().code, 3, GetParam().name, 1);
    desktop.AnswerNextBox([this, hostCalls](const platform::MessageBoxInfo&) {
      hostCalls();
      requestsAfterTheBox = host.Log().size();
      return IDOK;
    });
    Start();
  }
  std::size_t requestsAfterTheBox = 0;
};

TEST_P(InterruptedObjects, StopAtACloseDuringTheirBox) {
  InterruptWith([this] { Call("CLSSETCMD", kCommandTable); });
  EXPECT_THAT(BoxTexts(), ElementsAre("ECU 8\nAction canceled\nDll action error"));
  EXPECT_EQ(host.Log().size(), requestsAfterTheBox);
}

TEST_P(InterruptedObjects, LeaveTheConfigurationOfARunDuringTheirBox) {
  InterruptWith([this] {
    Call("CLSSETCMD", kCommandTable);
    Run();
  });
  EXPECT_EQ(host.Log().size(), requestsAfterTheBox);
  EXPECT_EQ(Set().fncStates["F"], 1);
}

INSTANTIATE_TEST_SUITE_P(
    Boxes, InterruptedObjects,
    ::testing::Values(Interruption{"MapEnabled", Pass::Run, SetDataEnabled, "CMD_PWM_MAP2"},
                      Interruption{"MapRefresh", Pass::Run, RefreshData, "CMD_PWM_MAP1"},
                      Interruption{"MapInput", Pass::Run, SetMapHorizontalInput, "CMD_PWM_MAP1"},
                      Interruption{"PidInput", Pass::Run, SetMapHorizontalInput, "MAP_ELMOT_DERI_0"},
                      Interruption{"PidDefault", Pass::Run, GetDataId, "POS_THROTTLE_0"},
                      Interruption{"FunctionItem", Pass::Run, EnableFncItem, "F"},
                      Interruption{"DialogQuestion", Pass::Run, FindDlgEntry, "G"},
                      Interruption{"DialogValue", Pass::Run, AddDlgEntry, "G"},
                      Interruption{"CamshaftObject", Pass::Run, RefreshVariable, "RCO_CAMSHAFT_0"},
                      Interruption{"SensorClass", Pass::Connection, GetAccessWord, kSensorHeader},
                      Interruption{"DataKind", Pass::Connection, GetDataKind, "D"},
                      Interruption{"DataFlag", Pass::Connection, GetDataFlag24, "D"},
                      Interruption{"DataSend", Pass::Connection, SendData, "D"},
                      Interruption{"CompanionSend", Pass::Connection, SendData, "CMD_PWM_MAP1_C"},
                      Interruption{"WriteBack", Pass::MassEditEnd, WriteData, "CMD_PWM"}),
    [](const auto& c) { return std::string(c.param.label); });

}  // namespace
}  // namespace outputs_test
