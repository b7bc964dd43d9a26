// The inputs plug-in's side of the test host: a data-set builder for a machine with measurement
// inputs (the inputs configuration table and every table, map, text and variable it names, the
// ECU inputs table built from the measurements' channel assignments, the mirror table from their
// partners, the user values of the lists) and the host's behaviour around the plug-in: a write of
// the ECU inputs table calls TABSETSEN, of the mirror table VERSETSEN, of an average block
// MODSETSEN, each inside the write or once the export has returned; a write of the summary table
// may call BNKSETSEN inside it.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "host/configuration_watches.h"
#include "host/dataset.h"
#include "host/plugin.h"
#include "host/test_host.h"

namespace host::inputs {

// The builder's item names.
inline const std::string kConfigTable = "INP_CONFIG";
inline const std::string kEcuTable = "INP_ECU";
inline const std::string kSummaryTable = "INP_SUMMARY";
inline const std::string kOptionWord = "INP_OPTION";
inline const std::string kChannelTable = "INP_CHANNELS";
inline const std::string kMirrorTable = "INP_MIRROR";
inline const std::string kEnableText = "INP_ENABLE";
inline const std::string kResolutionText = "INP_RESOLUTION";

// The lists of the VALUSER_LST user values, in the order the plug-in reads them; the builder
// gives list k the mask bit 1 << k.
enum List : int {
  kSel, kSic, kSxc, kSyc, kPil, kPid, kRme, kRxc, kRyc, kAan, kArs, kAsp, kTex, kSwg, kSug, kSdg, kSng, kSag, kEth,
  kListCount
};
extern const std::array<const char*, kListCount> kListValues;
constexpr std::int32_t Bit(List list) { return 1 << list; }

// Channel codes of the default channel-type table.
namespace code {
constexpr std::uint16_t kAnalog0 = 0x100, kAnalog1 = 0x101;  // mask 0x4
constexpr std::uint16_t kInput8 = 0x200;                     // mask 0x8
constexpr std::uint16_t kInput10 = 0x300;                    // mask 0x10
constexpr std::uint16_t kInput28 = 0x400;                    // mask 0x28
constexpr std::uint16_t kResistive = 0x500;                  // mask 0x18: analogic or resistive
constexpr std::uint16_t kInductive = 0x600;                  // mask 0x80
constexpr std::uint16_t kHall = 0x700;                       // mask 0x40
constexpr std::uint16_t kSpeed0 = 0x800, kSpeed1 = 0x801;    // mask 0xC0
constexpr std::uint16_t kInput100 = 0x900;                   // mask 0x100
constexpr std::uint16_t kAutomatic = 0xFFFC, kCalculation = 0xFFFD, kTransmission = 0xFFFE, kNotConnected = 0xFFFF;
}  // namespace code

struct ChannelSpec {
  std::int32_t code;  // 32 bits, so that a test may give a code the plug-in refuses
  std::string variable;
  std::string label, comment;
  std::int32_t listMask = 0;  // of the channel variable (its labelling)
};
// One channel variable per code above, each labelled and commented; the analogue, resistive and
// speed ones in the lists whose prefixes the plug-in writes.
std::vector<ChannelSpec> DefaultChannels();

// A variable a record names (calculation, communication, replacement, activation, lines scale).
struct VariableSpec {
  std::string name;
  std::int32_t listMask = 0;
  std::string label;
};

// One measurement: its record of the inputs configuration table and of the ECU inputs table.
// Its variables are named after it: NAME (the measurement), NAME_PART, NAME_TXT, NAME_RAW,
// NAME_SEC, NAME_MAP, NAME_AVG and NAME_AVGMAP.
struct MeasurementSpec {
  std::string name;
  std::string label;  // of the measurement variable; the name when empty
  std::uint32_t allowed = 0x8004;  // allowed channel types
  std::uint32_t roles = 0;
  std::int32_t listMask = 0;       // of the measurement variable
  bool raw = true, second = false;
  std::optional<std::vector<std::uint16_t>> conversionMap;  // every word
  std::optional<std::vector<std::uint16_t>> averageBlock;   // every word
  std::optional<std::size_t> main;                          // index of the main measure
  std::int32_t partnerValue = 0;

  // The ECU record.
  std::uint16_t channel = code::kNotConnected;
  std::uint16_t flags = 0;
  std::string input;        // words 4-5: the variable of that name
  std::string replacement;  // words 6-7: the variable of that name, else the fixed value
  std::uint16_t fixedValue = 0;
  std::string activation;   // words 8-9
  std::uint16_t blackOut = 0, shortCircuit = 0;
};

// A measurement on that channel.
MeasurementSpec Measure(std::string name, std::string label, std::uint32_t allowed, std::uint16_t channel,
                        std::uint32_t roles = 0);

// A conversion map of `lines` lines and `columns` columns with ascending axes; the flags word
// and the data given (zeros when none).
std::vector<std::uint16_t> ConversionMap(std::uint16_t lines, std::uint16_t columns, std::uint16_t flags = 0,
                                         std::vector<std::uint16_t> data = {});
// An average configuration block naming that vertical scale variable (0, 0xFFFF: none).
std::vector<std::uint16_t> AverageBlock(std::uint16_t low, std::uint16_t high);

struct InputsSetup {
  std::int32_t machine = 8;
  std::int32_t accessLevel = 1;
  std::vector<ChannelSpec> channels = DefaultChannels();
  std::vector<MeasurementSpec> measurements;
  std::vector<VariableSpec> variables;
  std::optional<std::string> enableText, resolutionText;
  std::int32_t optionWord = 0;
  std::int32_t teethLimit = 128;

  DataSet Build() const;
  MeasurementSpec& Measurement(const std::string& name);
};

// A clean configuration with a measurement on every channel kind: analogue inputs, one forced to
// analogic, speed measurements by sensor and by frequency, automatic, calculation, transmission
// and not connected; one with a hysteresis conversion map, one with a lines-scale speed
// conversion, one with an average block and an error strategy.
InputsSetup EveryChannelKind();

// The identifier the builder gave an item.
std::int32_t IdOf(const DataSet& set, const std::string& name);
// Word k of measurement i's record in the data set's ECU inputs table.
std::uint16_t& EcuWord(DataSet& set, std::size_t i, int k);

using host::Notify;
using host::NotifyPlugin;

// The watching plug-in of the inputs' tables.
inline const std::string kPlugin = "Plovar";

// When the host calls the change notice of a write.
struct InputsTimings {
  TestHost::Timing ecuTable = TestHost::Timing::Inside;
  TestHost::Timing mirrorTable = TestHost::Timing::Inside;
  TestHost::Timing averageBlock = TestHost::Timing::Inside;
  bool optionNoticeInSummaryWrite = false;  // BNKSETSEN inside each write of the summary table
};

// Installs the host's behaviour for the inputs run on that machine with that configuration
// table: the watches of the items it names (through the test host's registry, so one notice per
// write however often they are watched).
void WatchInputsTables(TestHost& host, std::int32_t machine, const std::string& configTable, Notify notify,
                       InputsTimings timings);
// The same with the timings vekhost uses: every notice inside its write.
void WatchInputsConfiguration(TestHost& host, std::int32_t machine, const std::string& configTable, Notify notify);

}  // namespace host::inputs
