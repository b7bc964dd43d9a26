// Tests of the host objects, the configuration text's items, the live reconciliation and the
// change notices, through the exports: the requests the plug-in sends are compared as texts
// ("SetDataEnabled CMD_2_MAP1 <- 1"), restricted to the items a test is about.
#pragma once

#include <set>
#include <string>
#include <vector>

#include "outputs_fixture.h"

namespace outputs_test {

// A measurement variable of the sensor-side table (0x00030011 in the texts' conditions).
constexpr std::int32_t kLambda = 0x00030011;

class ObjectsTest : public OutputsTest {
 protected:
  // The setup's data set, with the host watching the command variables (their notices after the
  // export, or inside the write) and the header items as well as the phase maps.
  void LoadWatched(const OutputsSetup& setup, host::TestHost::Timing variables = host::TestHost::Timing::After) {
    Load(setup);
    WatchCommandVariables(host, machine, kCommandTable, NotifyPlugin(kestun), variables);
    WatchHeaderItems(host, machine, kCommandTable, NotifyPlugin(kestun));
  }

  // A request as a text: the request, the item and the int or pair sent.
  static std::string Describe(const host::Request& r) {
    std::string text = std::string(host::HostActionName(r.code)) + " " + r.name;
    if (r.sentSize == -1) text += " <- " + std::to_string(r.SentInt());
    if (r.sentSize == 8) text += " <- " + std::to_string(r.SentInt(0)) + "," + std::to_string(r.SentInt(1));
    return text;
  }
  // The requests about these items, in order, leaving out the reads of their existence.
  std::vector<std::string> About(const std::set<std::string>& items) const {
    std::vector<std::string> texts;
    for (const host::Request& r : host.Log())
      if (items.count(r.name) && r.code != GetDataId) texts.push_back(Describe(r));
    return texts;
  }
  // The requests that switch the configuration text's items, in order.
  std::vector<std::string> Switched() const {
    return OfCodes({EnableFncItem, EnableSupItem, SetDataEnabled, FindDlgEntry, AddDlgEntry, RemoveDlgEntry});
  }
  // The requests of these codes, in order.
  std::vector<std::string> OfCodes(const std::set<std::int32_t>& codes) const {
    std::vector<std::string> texts;
    for (const host::Request& r : host.Log())
      if (codes.count(r.code)) texts.push_back(Describe(r));
    return texts;
  }
  std::int32_t Id(const std::string& item) { return Item(item).id; }
  void Disconnect() { host::outputs::Disconnect(host, kestun, machine); }
  void Connect() { host::outputs::Connect(host, NotifyPlugin(kestun), machine); }
};

// A request's text with the int it sends.
inline std::string WithValue(const std::string& request, const std::string& item, std::int32_t value) {
  return request + " " + item + " <- " + std::to_string(value);
}

// The lines of several parts, one after the other.
inline std::vector<std::string> Join(std::initializer_list<std::vector<std::string>> parts) {
  std::vector<std::string> all;
  for (const auto& part : parts) all.insert(all.end(), part.begin(), part.end());
  return all;
}

// A record with scale inputs: pairs of words from word `low` on, each the low and high 16 bits of
// an identifier.
inline std::vector<std::uint16_t> WithInputs(std::vector<std::uint16_t> record, std::size_t low,
                                             std::vector<std::int32_t> ids) {
  for (std::int32_t id : ids) {
    record[low++] = static_cast<std::uint16_t>(id & 0xFFFF);
    record[low++] = static_cast<std::uint16_t>(static_cast<std::uint32_t>(id) >> 16);
  }
  return record;
}

}  // namespace outputs_test
