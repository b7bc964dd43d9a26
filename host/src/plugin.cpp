/*
 * Loads a plug-in's shared library and calls its exports by name. Each call looks the symbol up
 * through Require, so a missing export throws instead of jumping to null. Blocks and texts the
 * plug-in hands back are copied first and then given to the BlockLedger, which records the host's
 * release of them.
 */
#include "host/plugin.h"

#include <dlfcn.h>
#include <limits.h>
#include <unistd.h>

#include <cstring>
#include <stdexcept>

#include "host/block_ledger.h"
#include "runtime/host_action.h"

namespace host {

std::string ProgramDirectory() {
  char buffer[PATH_MAX];
  ssize_t n = readlink("/proc/self/exe", buffer, sizeof buffer - 1);
  // readlink writes no terminating NUL, so the path is built from the length it returns.
  if (n <= 0) return ".";
  std::string path(buffer, static_cast<std::size_t>(n));
  return path.substr(0, path.rfind('/'));
}

std::string PluginPath(const std::string& stem) { return ProgramDirectory() + "/" + stem + ".so"; }

Plugin::Plugin(const std::string& path) : path_(path), handle_(dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL)) {
  if (!handle_) throw std::runtime_error("cannot load " + path + ": " + dlerror());
}

Plugin::~Plugin() { dlclose(handle_); }

std::string Plugin::Stem() const {
  std::string name = path_.substr(path_.rfind('/') + 1);
  return name.substr(0, name.rfind('.'));
}

void* Plugin::Symbol(const std::string& name) const { return dlsym(handle_, name.c_str()); }

void* Plugin::Require(const std::string& name) const {
  void* symbol = Symbol(name);
  if (!symbol) throw std::runtime_error(Stem() + " does not export " + name);
  return symbol;
}

template <class Function>
Function* As(void* symbol) {
  Function* function = nullptr;
  std::memcpy(&function, &symbol, sizeof symbol);
  return function;
}

// Calls the export named after the file, in capitals, plus 100. With a machine it sends one int
// (size -1), otherwise two zero ints (size 8). The pair is read only from a new block of size 8;
// any other answer gives 0, 0.
std::pair<std::int32_t, std::int32_t> Plugin::Handshake(std::optional<std::int32_t> machine) {
  std::string name = Stem();
  for (auto& c : name) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  std::int32_t sent[2] = {machine.value_or(0), 0};
  ActionBlock io{machine ? -1 : 8, sent};
  As<void(ActionBlock*)>(Require(name + "100"))(&io);
  std::int32_t answer[2] = {0, 0};
  // The array sent lives on the stack, so only a different block may be released.
  if (io.data != sent && io.data) {
    if (io.size == 8) std::memcpy(answer, io.data, sizeof answer);
    BlockLedger::Instance().HostFrees(io.data, "the answer of " + name + "100");
  }
  return {answer[0], answer[1]};
}

void Plugin::Call(const std::string& name, std::int32_t machine, const char* argument) {
  As<void(std::int32_t, const char*)>(Require(name))(machine, argument);
}

std::string Plugin::CallText(const std::string& name, std::int32_t machine, std::int32_t a, std::int32_t b,
                             std::int32_t c) {
  char* text = As<char*(std::int32_t, std::int32_t, std::int32_t, std::int32_t)>(Require(name))(machine, a, b, c);
  if (!text) return std::string();
  std::string copy(text);
  BlockLedger::Instance().HostFrees(text, "the text of " + name);
  return copy;
}

void Plugin::CallInts(const std::string& name, std::int32_t a, std::int32_t b) {
  As<void(std::int32_t, std::int32_t)>(Require(name))(a, b);
}

}  // namespace host
