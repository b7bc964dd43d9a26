/*
 * Copies C strings with their NUL into memory from AllocateBlockData, which then belongs to the
 * caller.
 */
#include "runtime/export_frame.h"

#include "runtime/host_action.h"

char* NewHostText(const char* text) {
  std::size_t size = std::strlen(text) + 1;
  char* copy = static_cast<char*>(AllocateBlockData(size));
  std::memcpy(copy, text, size);
  return copy;
}

char* NewBlankText() { return NewHostText("        "); }
