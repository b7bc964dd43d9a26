// Loads a plug-in library (RTLD_LOCAL), finds its exports by name and calls them as the host does.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <utility>

namespace host {

// The folder of the running program, where the plug-ins are built.
std::string ProgramDirectory();
// The path of a plug-in beside the program, for example PluginPath("Dralen").
std::string PluginPath(const std::string& stem);

class Plugin {
 public:
  explicit Plugin(const std::string& path);  // throws std::runtime_error when it cannot be loaded
  ~Plugin();
  Plugin(const Plugin&) = delete;
  Plugin& operator=(const Plugin&) = delete;

  const std::string& Path() const { return path_; }
  std::string Stem() const;  // the file name without extension
  void* Symbol(const std::string& name) const;
  bool Has(const std::string& name) const { return Symbol(name) != nullptr; }

  // The version export (stem in capitals + "100"): {product version, language}. With a machine
  // the host sends {-1, &machine}, otherwise {8, ...} as some hosts do.
  std::pair<std::int32_t, std::int32_t> Handshake(std::optional<std::int32_t> machine = std::nullopt);
  // void NAME(int32_t machine, const char* name)
  void Call(const std::string& name, std::int32_t machine, const char* argument);
  // char* NAME(int32_t machine, int32_t, int32_t, int32_t): the text, which the host then frees.
  std::string CallText(const std::string& name, std::int32_t machine, std::int32_t a = 0, std::int32_t b = 0,
                       std::int32_t c = 0);
  // void NAME(int32_t, int32_t)
  void CallInts(const std::string& name, std::int32_t a, std::int32_t b);

 private:
  void* Require(const std::string& name) const;
  std::string path_;
  void* handle_;
};

}  // namespace host
