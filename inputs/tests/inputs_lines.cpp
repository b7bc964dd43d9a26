/*
 * Holds the English texts that the tests expect in the report windows, under the string ids the
 * expectations use. A test names a row by its id, Line turns the id into the text, and the result
 * is compared with what the window shows; Lines does the same for a list of ids. The texts are a
 * copy and are not read from the plug-in, so they must agree with its English strings letter for
 * letter, spelling and spacing included. A changed string has to be changed here too.
 */
#include <map>

#include "inputs_fixture.h"

namespace inputs_test {

// The table is built on the first call and kept for the rest of the program. The returned pointer
// leads to a string literal, so the caller may keep it and must not free it. The ids 17300 to
// 17303 are single words rather than whole report lines.
const char* Line(int id) {
  static const std::map<int, const char*> kLines = {
      {17300, "inductive"},
      {17301, "Hall"},
      {17302, "tooth"},
      {17303, "teeth"},
      {18000, "Conversion map format unknown : You have to reload this map"},
      {18001, "Map with more than one line : Error strategies are not allowed directly on this map, you have to define them in the input configuration"},
      {18002, "Map with more than one line : Speed conversion strategies with lines scale variable are not allowed on this configuration"},
      {18003, "Map with more than one line : Lines scale variable of speed conversion not defined"},
      {18004, "Map with only one line : The lines scale variable of speed conversion can not operate"},
      {18005, "Map datas are not only ON-OFF : on this hyteresis map, all the non zero values are considered as ON and zero values as OFF"},
      {18007, "Unknown average configuration structure : you have to configure the average map vertical scale variable"},
      {18008, "Unknown average map vertical scale variable : you have to configure the average map vertical scale variable"},
      {18020, "Unknown measurement channel"},
      {18021, "Channel configuration type not declared or not allowed (Inductive - Hall)"},
      {18022, "Communication variable does not exist (with measurement on transmission)"},
      {18023, "Communication variable does not fit with selected transmission channel"},
      {18024, "Calculation variable does not exist (with measurement on calculation)"},
      {18025, "Calculation variable does not fit with calculation measurement"},
      {18026, "Input channel type not allowed by the measurement type"},
      {18027, "Communication variable already used"},
      {18028, "Measurement channel already used"},
      {18029, "Speed channel already used"},
      {18030, "Incorrect number of teeth on target wheel"},
      {18031, "Vertical variable of speed conversion map not correct"},
      {18032, "Error replacement variable not correct"},
      {18033, "Error activation variable not correct"},
      {18034, "Requested error replacement is not allowed"},
      {18035, "Error replacement variable already used"},
      {18036, "Must not be activated when its main measure is not in automatic mode"},
      {18037, "Must be activated when its main measure is in automatic mode"},
      {18038, "Cylinders bank 2 measurement activated without bank 1 measurement"},
      {18039, "The activation precedence of this type of sensor is not respected"},
      {18040, "Sequential gearbox switch cannot be activated without a gear position measurement"},
      {18041, "Paddle Up switch cannot be activated without a gear position measurement"},
      {18042, "Paddle Down switch cannot be activated without a gear position measurement"},
      {18043, "Neutral/Reverse switch cannot be activated without a gear position measurement"},
      {18044, "Automatic gear switch cannot be activated without a gear position measurement"},
      {18045, "Sequential gearbox switch cannot be activated with a gear position measured by speed"},
      {18046, "Paddle Up switch cannot be activated with a gear position measured by speed"},
      {18047, "Paddle Down switch cannot be activated with a gear position measured by speed"},
      {18048, "Neutral/Reverse switch cannot be activated with a gear position measured by speed"},
      {18049, "Automatic gear switch cannot be activated with a gear position measured by speed"},
      {18050, "Gearbox position measured by speed does not accept errors replacement"},
      {18051, "Measurement channel does not accept to be forced to analogic"},
      {18052, "Paddle Up and paddle Down switches must be activated in the same way"},
      {18053, "Neutral/Reverse switch cannot be activated if paddle Up and Down switches are not activated"},
      {18054, "Automatic gear switch cannot be activated if paddle Up and Down switches are not activated"},
      {18400, "Configuration error or unknown configuration"},
      {18401, "Measurement from external Ferolak sensor"},
      {18402, "Mesurement from calculation"},
  };
  // Uses find, so an unknown id neither throws nor adds an entry. Line(18006), for instance, gives
  // "?", and a test that expects that row fails with a readable difference instead of stopping on
  // an exception.
  auto found = kLines.find(id);
  return found == kLines.end() ? "?" : found->second;
}

// Keeps the order of the ids and any repeats, so the result can be compared row by row with a
// window. The texts are copied into strings, and an empty list gives an empty result. No empty row
// is added at the end; a caller who expects one adds it.
std::vector<std::string> Lines(const std::vector<int>& ids) {
  std::vector<std::string> lines;
  for (int id : ids) lines.emplace_back(Line(id));
  return lines;
}

}  // namespace inputs_test
