// The record of every block that crosses the boundary between the host and a plug-in. Whoever
// owns a block must free it exactly once: the ledger reports leaks, double frees and frees by
// the wrong side. It sees the plug-ins' frees through the program's replaced operator delete[].
#pragma once

#include <string>
#include <unordered_map>
#include <vector>

namespace host {

class BlockLedger {
 public:
  static BlockLedger& Instance();

  // A block the plug-in now owns and must free: a reply, or a write the host refused.
  void PluginOwns(const void* block, std::string what);
  // The host frees a block it owns: a write it kept, the plug-in's block of an in/out request,
  // a text or answer an export returned.
  void HostFrees(void* block, std::string what);

  // Problems found so far (wrong side, double free), and the blocks still owed by the plug-in.
  const std::vector<std::string>& Problems() const { return problems_; }
  std::vector<std::string> Outstanding() const;
  void Reset();

  // Called by the replaced array operators. OnDelete returns false when the block must not be
  // freed (a double free, already reported).
  void OnNew(const void* block);
  bool OnDelete(const void* block);

 private:
  std::unordered_map<const void*, std::string> owedByPlugin_;
  std::unordered_map<const void*, std::string> freed_;
  std::vector<std::string> problems_;
  bool hostFreeing_ = false;
};

}  // namespace host
