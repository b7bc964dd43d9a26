/*
 * Turns a check code into the string id of a row's commentary by looking it up in a table indexed
 * by that code, with one column per list. Two cell values are markers and not texts: 0 leaves the
 * row its channel's comment, and kRuleMessage passes on the message the failure itself carries.
 * The table's order therefore has to follow the check codes.
 */
#include "configuration/Commentaries.h"

#include <array>

#include "inputs_strings.h"

namespace {

// The homogeneity check's own message, which names the measurement's list where it has one.
constexpr std::uint32_t kRuleMessage = 1;

// A cell holds a string id, 0 or kRuleMessage, so a text whose id is 1 could not be entered here.
struct Commentary {
  std::uint32_t measurements, speeds;  // 0: the channel's comment
};

using namespace strings;
// By check code.
constexpr std::array<Commentary, 23> kCommentaries = {{
    {0, 0},                                                  // not connected
    {0, 0},                                                  // connected and correct
    {kUnknownChannel, kUnknownChannel},                      // 2
    {kTypeNotAllowed, kTypeNotAllowed},                      // 3
    {kRuleMessage, kBankWithoutFirst},                       // 4: main measure not active
    {kMainNotAutomatic, kMainNotAutomatic},                  // 5
    {kMainAutomatic, kMainAutomatic},                        // 6
    {kRuleMessage, 0},                                       // 7: gear position measured by speed
    {kPaddlesApart, 0},                                      // 8
    {kRuleMessage, 0},                                       // 9: paddles not activated
    {kNotForcedAnalogic, 0},                                 // 10
    {kNoCalculationVariable, kNoCalculationVariable},        // 11
    {kNoCommunicationVariable, kNoCommunicationVariable},    // 12
    {kCommunicationUsed, kCommunicationUsed},                // 13
    {kSpeedChannelUsed, kSpeedChannelUsed},                  // 14
    {0, kSensorMode},                                        // 15
    {0, kTeethCount},                                        // 16
    {kInputChannelUsed, kInputChannelUsed},                  // 17
    {kReplacementVariable, kReplacementVariable},            // 18
    {kReplacementUsed, kReplacementUsed},                    // 19
    {kActivationVariable, kActivationVariable},              // 20
    {0, kLinesScale},                                        // 21
    {kReplacementNotAllowed, kReplacementNotAllowed},        // 22
}};

}  // namespace

std::uint32_t CommentaryId(const RuleFailure& check, InputList list) {
  // Codes from 23 up have no row; they give 0 instead of a read past the end of the table.
  if (check.code >= kCommentaries.size()) return 0;
  const Commentary& commentary = kCommentaries[check.code];
  const std::uint32_t id = list == InputList::Measurements ? commentary.measurements : commentary.speeds;
  // Code 4 gives check.message in the measurement list but kBankWithoutFirst in the speed list.
  return id == kRuleMessage ? check.message : id;
}
