// The configuration codes of the commands found valid at the last analysis, in table order.
#pragma once

#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <utility>
#include <vector>

class CVekCmdContext;

class ValidCodes {
 public:
  explicit ValidCodes(const CVekCmdContext& ctx);

  bool Has(std::uint16_t code) const;
  bool HasAny(std::initializer_list<std::uint16_t> codes) const;
  // The first valid command carrying the code, or the command count when none does.
  std::size_t FirstWith(std::uint16_t code) const;
  // Every command is valid.
  bool AllValid() const { return allValid_; }
  const std::vector<std::pair<std::size_t, std::uint16_t>>& Commands() const { return commands_; }

 private:
  std::vector<std::pair<std::size_t, std::uint16_t>> commands_;  // command index, code
  std::size_t count_;
  bool allValid_;
};
