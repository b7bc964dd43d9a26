/*
 * Keeps account of array blocks that pass between the host and a plug-in, and notes leaks, double
 * frees and frees by the wrong side. The replaced array operators at the end report allocations
 * through OnNew and ask OnDelete whether a free may go on to the heap. The host registers blocks
 * the plug-in has to free with PluginOwns and frees blocks itself through HostFrees.
 */
#include "host/block_ledger.h"

#include <cstdlib>
#include <new>

namespace host {

BlockLedger& BlockLedger::Instance() {
  // Never destroyed: the array operators may run after static destruction has begun.
  static BlockLedger* ledger = new BlockLedger;
  return *ledger;
}

void BlockLedger::PluginOwns(const void* block, std::string what) {
  if (block) owedByPlugin_[block] = std::move(what);
}

void BlockLedger::HostFrees(void* block, std::string what) {
  if (!block) return;
  if (auto owed = owedByPlugin_.find(block); owed != owedByPlugin_.end()) {
    problems_.push_back("the host freed " + owed->second + ", which the plug-in owns");
    owedByPlugin_.erase(owed);
  }
  if (auto gone = freed_.find(block); gone != freed_.end()) {
    problems_.push_back("double free of " + gone->second + " (by the host)");
    return;
  }
  freed_[block] = what;
  // The block already stands in freed_, so without this flag OnDelete would take the delete below
  // for a double free and hold the memory back.
  hostFreeing_ = true;
  delete[] static_cast<char*>(block);
  hostFreeing_ = false;
}

std::vector<std::string> BlockLedger::Outstanding() const {
  std::vector<std::string> out;
  for (const auto& [block, what] : owedByPlugin_) out.push_back("leak: " + what + " never freed by the plug-in");
  return out;
}

void BlockLedger::Reset() {
  owedByPlugin_.clear();
  freed_.clear();
  problems_.clear();
}

// The heap may hand out a freed address again, and the new block must not inherit the old one's
// record.
void BlockLedger::OnNew(const void* block) { freed_.erase(block); }

bool BlockLedger::OnDelete(const void* block) {
  if (hostFreeing_ || !block) return true;
  if (auto owed = owedByPlugin_.find(block); owed != owedByPlugin_.end()) {
    freed_[block] = owed->second;
    owedByPlugin_.erase(owed);
    return true;
  }
  if (auto gone = freed_.find(block); gone != freed_.end()) {
    problems_.push_back("double free of " + gone->second + " (by the plug-in)");
    // False keeps the operator from passing the same address to std::free a second time.
    return false;
  }
  return true;
}

}  // namespace host

// Every module of the program allocates and frees its blocks with these (the plug-ins' own
// references resolve to the program's definitions), so the ledger sees each free.
void* operator new[](std::size_t size) {
  // A size of zero still has to give a non-null pointer, hence the one byte.
  void* block = std::malloc(size ? size : 1);
  if (!block) throw std::bad_alloc();
  host::BlockLedger::Instance().OnNew(block);
  return block;
}

void* operator new[](std::size_t size, const std::nothrow_t&) noexcept {
  void* block = std::malloc(size ? size : 1);
  if (block) host::BlockLedger::Instance().OnNew(block);
  return block;
}

void operator delete[](void* block) noexcept {
  if (host::BlockLedger::Instance().OnDelete(block)) std::free(block);
}

void operator delete[](void* block, std::size_t) noexcept {
  if (host::BlockLedger::Instance().OnDelete(block)) std::free(block);
}
