/*
 * Turns the text of a scenario into numbered lines of words. ReadScenario drops blank and "#"
 * lines, then has SplitWords cut up the rest and adds the line number to its errors.
 */
#include "scenario.h"

#include <fstream>
#include <stdexcept>

namespace vekhost {

// Only a quote at the start of a word opens a quoted one: a"b stays one word, quote included, and
// "" gives an empty word. There is no escape for a quote inside quotes.
std::vector<std::string> SplitWords(const std::string& line) {
  std::vector<std::string> words;
  std::size_t at = 0;
  while (true) {
    at = line.find_first_not_of(" \t", at);
    if (at == std::string::npos) break;
    if (line[at] == '"') {
      std::size_t end = line.find('"', at + 1);
      if (end == std::string::npos) throw std::runtime_error("unclosed quote in: " + line);
      words.push_back(line.substr(at + 1, end - at - 1));
      // The closing quote ends the word even without a blank after it: "a b"c gives two words, a b
      // and c.
      at = end + 1;
    } else {
      std::size_t end = line.find_first_of(" \t", at);
      words.push_back(line.substr(at, end == std::string::npos ? end : end - at));
      // At the end of the line this is npos, which makes the next search fail and ends the loop.
      at = end;
    }
  }
  return words;
}

std::vector<ScenarioLine> ReadScenario(const std::string& path) {
  std::ifstream in(path);
  if (!in) throw std::runtime_error("cannot open scenario " + path);
  std::vector<ScenarioLine> lines;
  std::string text;
  // Skipped lines are counted too, so the numbers match those of the file.
  for (int number = 1; std::getline(in, text); ++number) {
    // A file with CRLF line ends may leave a carriage return here, which would stick to the last
    // word.
    if (!text.empty() && text.back() == '\r') text.pop_back();
    std::size_t first = text.find_first_not_of(" \t");
    if (first == std::string::npos || text[first] == '#') continue;
    try {
      lines.push_back({number, text, SplitWords(text)});
    } catch (const std::runtime_error& error) {
      throw std::runtime_error("line " + std::to_string(number) + ": " + error.what());
    }
  }
  return lines;
}

}  // namespace vekhost
