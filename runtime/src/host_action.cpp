/*
 * Turns host result codes into message ids, checks that a reply block has the shape its caller
 * expects, and makes and frees block data. A block's size doubles as a tag: -1 marks a single int,
 * otherwise it is a byte count. Both Make functions take their memory from AllocateBlockData, so
 * FreeBlockData can release either with the same char array delete[].
 */
#include "runtime/host_action.h"

#include <cstring>

std::uint32_t ResultMessageId(std::int32_t result) {
  switch (result) {
    case ResultDataError: return 17002;
    case ResultTargetError: return 17003;
    case ResultActionError: return 17004;
    case ResultAccessRights: return 17005;
    case ResultTransferError: return 17006;
    case ResultInternalError: return 17001;
    default: return 17000;
  }
}

namespace {

// The size test comes first, so neither an empty block nor an int's -1 is used as an index.
bool EndsWithNul(const ActionBlock& block) {
  return block.size > 0 && static_cast<const char*>(block.data)[block.size - 1] == '\0';
}

// The first element must hold the size of the whole table in bytes, itself included: a table of
// three 16-bit words starts with 6. The copy avoids relying on the alignment of the data.
template <class T>
bool IsSizedTable(const ActionBlock& block) {
  if (block.size < 1 || block.size % static_cast<std::int32_t>(sizeof(T)) != 0) return false;
  T first;
  std::memcpy(&first, block.data, sizeof first);
  return static_cast<std::int64_t>(first) == block.size;
}

}  // namespace

bool IsValidReply(const ActionBlock& block, ReplyForm form) {
  if (form == ReplyForm::None) return true;
  if (!block.data) return false;
  switch (form) {
    case ReplyForm::Int: return block.size == -1;
    case ReplyForm::Text:
    case ReplyForm::List: return EndsWithNul(block);
    case ReplyForm::Pair: return block.size == 8;
    case ReplyForm::WordTable: return IsSizedTable<std::uint16_t>(block);
    case ReplyForm::IntTable: return IsSizedTable<std::int32_t>(block);
    case ReplyForm::Raw: return true;  // any size, an int's -1 among them
    case ReplyForm::None: break;
  }
  return true;
}

void* AllocateBlockData(std::size_t bytes) { return new char[bytes ? bytes : 1](); }

void FreeBlockData(ActionBlock& block) {
  delete[] static_cast<char*>(block.data);
  block.data = nullptr;
}

ActionBlock MakeIntBlock(std::int32_t value) {
  ActionBlock block{-1, AllocateBlockData(sizeof value)};
  std::memcpy(block.data, &value, sizeof value);
  return block;
}

ActionBlock MakeBytesBlock(const void* bytes, std::size_t size) {
  if (size == 0) return ActionBlock{0, nullptr};
  ActionBlock block{static_cast<std::int32_t>(size), AllocateBlockData(size)};
  std::memcpy(block.data, bytes, size);
  return block;
}
