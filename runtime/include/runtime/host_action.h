// The host's callback ACTIONDLL: its request codes, the block it exchanges, the reply forms and
// who frees what.
#pragma once

#include <cstdint>

extern "C" {
// The second and fourth arguments of ACTIONDLL.
struct ActionBlock {
  std::int32_t size;  // -1: data points to one int32; otherwise the number of bytes at data
  void* data;
};
}

using ActionDllFunction = std::int32_t (*)(std::int32_t machine, std::int32_t code, const char* name,
                                           ActionBlock* io);

enum HostAction : std::int32_t {
  GetHostVersion = 0x100,
  GetHostLanguage = 0x101,
  GetMachineGeneration = 0x102,
  GetAccessLevel = 0x200,
  GetMachineConnection = 0x10020,
  GetMachineName = 0x10022,
  GetHostTime = 0x10023,
  RegisterModule = 0x11000,
  RefuseSave = 0x11001,
  ListDataNames = 0x20040,
  GetUserValue = 0x20050,
  GetActionRights = 0x30000,
  QuerySupItem = 0x30002,
  EndAction = 0x30003,
  EnableSupItem = 0x30005,
  GetActionTarget = 0x31000,
  QueryFncItem = 0x31003,
  EnableFncItem = 0x31005,
  QueryDlgItem = 0x32002,
  FindDlgEntry = 0x32003,
  AddDlgEntry = 0x32004,
  RemoveDlgEntry = 0x32005,
  GetDataId = 0x40000,
  GetDataKind = 0x40001,
  GetDataName = 0x40002,
  GetAccessWord = 0x40005,
  SetDataError = 0x40006,
  GetDataFlag10 = 0x40010,
  GetDataFlag12 = 0x40012,
  GetDataEnabled = 0x40013,
  SetDataEnabled = 0x40014,
  GetDataValid = 0x40020,
  GetDataFlag23 = 0x40023,
  GetDataFlag24 = 0x40024,
  GetDataRange = 0x40026,
  GetDataDefault = 0x40027,
  GetDataFlag28 = 0x40028,
  ReadData = 0x40030,
  GetValueText = 0x40031,
  WriteData = 0x40032,
  GetTransferErrorText = 0x40034,
  GetTransferError = 0x40035,
  SetDataState = 0x40036,
  FormatValue = 0x40038,
  RefreshData = 0x40039,
  RefreshVariable = 0x4003a,
  GetDataState = 0x4003b,
  GetDataLabel = 0x40040,
  GetDataComment = 0x40041,
  SetDataComment = 0x40042,
  GetMapAxisSelect = 0x40047,
  GetDataListMask = 0x40048,
  SendData = 0x40050,
  GetMapVerticalInput = 0x40061,
  SetMapVerticalInput = 0x40062,
  GetMapHorizontalInput = 0x40063,
  SetMapHorizontalInput = 0x40064,
  GetMapEditing = 0x40065,
  ReadMapEditData = 0x40066,
  GetEditVerticalInput = 0x40067,
  GetEditHorizontalInput = 0x40068,
  GetDataTitles = 0x40070,
  GetDataHelp = 0x40071,
  SetDataTitles = 0x40072,
  SetDataHelp = 0x40073,
  SetDataPrefixes = 0x40076,
  SetValueTexts = 0x40079,
  ClearValueTexts = 0x4007a,
};

// Result codes of ACTIONDLL.
enum HostResult : std::int32_t {
  ResultOk = 0,
  ResultDataError = 1,
  ResultTargetError = 2,
  ResultActionError = 3,
  ResultAccessRights = 4,
  ResultTransferError = 5,
  ResultInternalError = -1,  // also the plug-in's own code for a reply of the wrong form
};

// The string id of the message a failed result selects.
std::uint32_t ResultMessageId(std::int32_t result);

// How a request moves its block (who allocates and who frees).
enum class RequestKind { Read, Write, InOut };

// Data forms of a block, used both ways.
enum class ReplyForm { None, Int, Text, List, WordTable, IntTable, Pair, Raw };

// True when the block holds a valid reply of that form.
bool IsValidReply(const ActionBlock& block, ReplyForm form);

// Blocks that cross the boundary are byte arrays from new[], freed with delete[] by whichever
// side the ownership rules name.
void* AllocateBlockData(std::size_t bytes);
void FreeBlockData(ActionBlock& block);
ActionBlock MakeIntBlock(std::int32_t value);
ActionBlock MakeBytesBlock(const void* bytes, std::size_t size);
