// A vekhost scenario: a text file of one step a line (blank lines and lines whose first
// character after blanks is "#" are skipped before their words are read). A step is a word and
// its arguments, separated by blanks; an argument with blanks stands in double quotes.
#pragma once

#include <string>
#include <vector>

namespace vekhost {

struct ScenarioLine {
  int number;
  std::string text;
  std::vector<std::string> words;
};

// The lines to play. Throws std::runtime_error when the file cannot be read or a quote is not
// closed (naming the line).
std::vector<ScenarioLine> ReadScenario(const std::string& path);
// Throws std::runtime_error when a quote is not closed.
std::vector<std::string> SplitWords(const std::string& line);

}  // namespace vekhost
