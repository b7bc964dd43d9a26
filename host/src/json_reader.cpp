/*
 * Walks a parsed JSON document through small readers, each pairing a value with its path.
 * Optional, Member, Elements and Members step down and extend the path, while the typed reads
 * check a value before converting it. Failures go through Fail, directly or by way of Refuse, so
 * they share one message form. Readers refer to the document without copying it, so it must
 * outlive them.
 */
#include "json_reader.h"

#include <charconv>
#include <limits>

#include "host/dataset.h"

namespace host {
namespace {

// What a person wrote there: an array, an object, or the value itself.
std::string Found(const nlohmann::json& value) {
  if (value.is_array()) return "an array";
  if (value.is_object()) return "an object";
  constexpr std::size_t kShown = 40;
  std::string text = value.dump();
  // Long values are cut to 40 characters so that a message stays readable.
  return text.size() > kShown ? text.substr(0, kShown) + "..." : text;
}

}  // namespace

JsonReader::JsonReader(const nlohmann::json& value, std::string place) : value_(value), place_(std::move(place)) {}

std::string JsonReader::Shown() const { return place_.empty() ? "the data set" : place_; }

void JsonReader::Fail(const std::string& message) const { throw DataSetError(Shown() + ": " + message); }

void JsonReader::Refuse(const std::string& expected) const { Fail(expected + " is expected, not " + Found(value_)); }

const nlohmann::json& JsonReader::Object() const {
  if (!value_.is_object()) Refuse("an object");
  return value_;
}

// Empty only when the key is absent: a member set to null still yields a reader, and a typed read
// then refuses it. A value that is not an object throws.
std::optional<JsonReader> JsonReader::Optional(const char* key) const {
  auto member = Object().find(key);
  if (member == value_.end()) return std::nullopt;
  return JsonReader(*member, place_.empty() ? key : place_ + "." + key);
}

JsonReader JsonReader::Member(const char* key) const {
  std::optional<JsonReader> member = Optional(key);
  // The message carries the parent's place, since the missing member has none.
  if (!member) Fail("\"" + std::string(key) + "\" is missing");
  return *member;
}

std::vector<JsonReader> JsonReader::Elements() const {
  if (!value_.is_array()) Refuse("an array");
  std::vector<JsonReader> elements;
  for (std::size_t k = 0; k < value_.size(); ++k)
    elements.emplace_back(value_[k], place_ + "[" + std::to_string(k) + "]");
  return elements;
}

// The library's default object type sorts by key, so members come in that order and not as
// written.
std::vector<std::pair<std::string, JsonReader>> JsonReader::Members() const {
  std::vector<std::pair<std::string, JsonReader>> members;
  for (const auto& [key, value] : Object().items())
    members.emplace_back(key, JsonReader(value, place_.empty() ? key : place_ + "." + key));
  return members;
}

std::int64_t JsonReader::Whole(std::int64_t low, std::int64_t high, const char* what) const {
  if (!value_.is_number_integer()) Refuse(what);
  // Large unsigned values are compared unsigned, as 18446744073709551615 would turn into -1 and
  // pass for an Int. The low bound needs no check there because callers pass 0 or less.
  bool fits = value_.is_number_unsigned() ? value_.get<std::uint64_t>() <= static_cast<std::uint64_t>(high)
                                          : value_.get<std::int64_t>() >= low && value_.get<std::int64_t>() <= high;
  if (!fits) Refuse(std::string(what) + " from " + std::to_string(low) + " to " + std::to_string(high));
  return value_.get<std::int64_t>();
}

std::int32_t JsonReader::Int() const {
  using Limits = std::numeric_limits<std::int32_t>;
  return static_cast<std::int32_t>(Whole(Limits::min(), Limits::max(), "a whole number"));
}

// Both 4294967295 and -1 come out as -1, having the same bits.
std::int32_t JsonReader::Bits() const {
  auto bits = Whole(std::numeric_limits<std::int32_t>::min(), std::numeric_limits<std::uint32_t>::max(),
                    "a 32-bit word");
  return static_cast<std::int32_t>(static_cast<std::uint32_t>(bits));
}

std::uint16_t JsonReader::Word() const { return static_cast<std::uint16_t>(Whole(0, 0xFFFF, "a word")); }

std::uint8_t JsonReader::Byte() const { return static_cast<std::uint8_t>(Whole(0, 0xFF, "a byte")); }

std::string JsonReader::Text() const {
  if (!value_.is_string()) Refuse("a text");
  return value_.get<std::string>();
}

std::string JsonReader::Name() const {
  std::string name = Text();
  if (name.empty()) Refuse("a name");
  return name;
}

std::pair<std::int32_t, std::int32_t> JsonReader::IntPair() const {
  // The size is checked first, so both indexes below exist.
  if (!value_.is_array() || value_.size() != 2) Refuse("a pair of whole numbers");
  std::vector<std::int32_t> pair = List(&JsonReader::Int);
  return {pair[0], pair[1]};
}

std::int32_t JsonReader::IntKey(const std::string& key) const {
  std::int32_t value = 0;
  auto [end, error] = std::from_chars(key.data(), key.data() + key.size(), value);
  // Parsing stops at the first character that does not fit, so "12a" yields 12 and is caught by
  // the end check. A number too large for 32 bits sets the error.
  if (error != std::errc() || end != key.data() + key.size() || key.empty())
    Fail("the member name \"" + key + "\" is not a whole number");
  return value;
}

}  // namespace host
