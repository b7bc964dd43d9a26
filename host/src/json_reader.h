// Reads a data set's JSON with places: every value knows where it stands in the document
// (machine.number, items[3].words[2]), and a value of the wrong type or out of range is refused
// with a DataSetError that names the place, what was expected and what was found.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

namespace host {

class JsonReader {
 public:
  // The document itself has the empty place (shown as "the data set").
  JsonReader(const nlohmann::json& value, std::string place);

  const std::string& Place() const { return place_; }
  // The place in messages.
  std::string Shown() const;

  // An object's member; Member throws when it is missing.
  std::optional<JsonReader> Optional(const char* key) const;
  JsonReader Member(const char* key) const;
  // An array's elements, an object's members.
  std::vector<JsonReader> Elements() const;
  std::vector<std::pair<std::string, JsonReader>> Members() const;

  const nlohmann::json& Object() const;
  std::int32_t Int() const;
  // A 32-bit pattern, given signed or unsigned.
  std::int32_t Bits() const;
  std::uint16_t Word() const;
  std::uint8_t Byte() const;
  std::string Text() const;
  std::string Name() const;  // a text that is not empty
  std::pair<std::int32_t, std::int32_t> IntPair() const;
  template <class T>
  std::vector<T> List(T (JsonReader::*element)() const) const {
    std::vector<T> values;
    for (const JsonReader& e : Elements()) values.push_back((e.*element)());
    return values;
  }
  // An object member's name read as a whole number.
  std::int32_t IntKey(const std::string& key) const;

  [[noreturn]] void Refuse(const std::string& expected) const;  // PLACE: EXPECTED is expected, not FOUND
  [[noreturn]] void Fail(const std::string& message) const;     // PLACE: MESSAGE

 private:
  std::int64_t Whole(std::int64_t low, std::int64_t high, const char* what) const;
  const nlohmann::json& value_;
  std::string place_;
};

}  // namespace host
