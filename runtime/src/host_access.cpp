/*
 * Turns typed calls into requests to the host's one entry function and turns the replies back into
 * values. Requests go through CallHost; Read, Write and InOut wrap it and differ in who frees the
 * block afterwards. A reply is checked against the expected form and copied into a Reply before
 * the host's memory is freed, so callers hold no pointer into it, except after ReadDataRaw.
 * Failures give 0 and, unless Failure::Silent is passed, a message box.
 */
#include "runtime/host_access.h"

#include <cstring>

#include "platform/msgbox.h"
#include "runtime/plugin_app.h"
#include "runtime/strings.h"

namespace {

// A reply copied out of the host's block, which is freed at once.
struct Reply {
  // The size as the host gave it: -1 marks a single int, other values count bytes.
  std::int32_t size = 0;
  std::vector<char> bytes;

  // Copies four bytes at most, so a shorter reply fills only part of the value and an empty one
  // gives 0.
  std::int32_t Int() const {
    std::int32_t value = 0;
    if (!bytes.empty()) std::memcpy(&value, bytes.data(), std::min(bytes.size(), sizeof value));
    return value;
  }
  // Has no length check: index 1 reads bytes 4 to 7, so the reply must have been checked as a Pair
  // before.
  std::int32_t IntAt(std::size_t index) const {
    std::int32_t value = 0;
    std::memcpy(&value, bytes.data() + index * 4, sizeof value);
    return value;
  }
  // Reads up to the first NUL, so the bytes must contain one; callers ask for the Text form.
  CStringA Text() const { return CStringA(bytes.data()); }
  NameArray List() const { return SplitNameList(bytes.data(), bytes.size()); }
  template <class T>
  std::vector<T> Table() const {
    // Bytes too few for a whole element are dropped: 7 bytes read as 16-bit words give 3. Copying
    // also spares the byte buffer any alignment demand.
    std::vector<T> out(bytes.size() / sizeof(T));
    if (!out.empty()) std::memcpy(out.data(), bytes.data(), out.size() * sizeof(T));
    return out;
  }
};

// Report shows the error to the user; Silent only returns 0, for questions where "not there" is a
// normal answer.
enum class Failure { Report, Silent };

// Takes the host's reply out of the block and frees its data. Returns 0 or -1 (wrong form).
// A reply that is ignored is freed unread, whatever size it claims.
std::int32_t TakeReply(ActionBlock& io, ReplyForm form, Reply& reply) {
  bool valid = IsValidReply(io, form);
  if (valid && io.data && form != ReplyForm::None) {
    reply.size = io.size;
    // An int reply has no byte count of its own, so four bytes are taken for size -1.
    std::size_t bytes = io.size == -1 ? sizeof(std::int32_t) : static_cast<std::size_t>(io.size);
    const char* data = static_cast<const char*>(io.data);
    reply.bytes.assign(data, data + bytes);
  }
  // Also done for a reply of the wrong form; the check and the copy must come before this line.
  if (io.data) FreeBlockData(io);
  return valid ? 0 : -1;
}

// Gives 0 in either case, so that callers can return its result directly as their own failure.
int Fail(MachineContext& ctx, std::int32_t result, Failure failure) {
  if (failure == Failure::Report) ReportActionError(ctx, result);
  return 0;
}

// Read: {0, none} sent; a failing host returns no reply, so nothing is freed then.
int Read(MachineContext& ctx, std::int32_t code, const char* name, ReplyForm form, Reply& reply,
         Failure failure = Failure::Report) {
  ActionBlock io{0, nullptr};
  std::int32_t result = CallHost(ctx, code, name, io);
  if (result != 0) return Fail(ctx, result, failure);
  // A reply of the wrong form is reported as -1, the same result CallHost gives when there is no
  // host function.
  if (TakeReply(io, form, reply) != 0) return Fail(ctx, -1, failure);
  return 1;
}

// Write: the host keeps the block on success; on failure it is ours to free.
int Write(MachineContext& ctx, std::int32_t code, const char* name, ActionBlock io,
          Failure failure = Failure::Report) {
  // io is a copy, but its data pointer is the caller's, so the caller must not use or free that
  // data after this call, whatever the result.
  std::int32_t result = CallHost(ctx, code, name, io);
  if (result == 0) return 1;
  if (io.data) FreeBlockData(io);
  return Fail(ctx, result, failure);
}

// In/out: whatever data points to after the call is ours to free, whatever the result.
int InOut(MachineContext& ctx, std::int32_t code, const char* name, ActionBlock io, ReplyForm form, Reply& reply,
          Failure failure = Failure::Report) {
  std::int32_t result = CallHost(ctx, code, name, io);
  if (result != 0) {
    // io is examined after the call because the host may have put another pointer in place of the
    // one sent.
    if (io.data) FreeBlockData(io);
    return Fail(ctx, result, failure);
  }
  if (TakeReply(io, form, reply) != 0) return Fail(ctx, -1, failure);
  return 1;
}

// value is written only on success, so a caller can preset a default; GetVariableAccess relies on
// this.
int ReadInt(MachineContext& ctx, std::int32_t code, const char* name, std::int32_t& value,
            Failure failure = Failure::Report) {
  Reply reply;
  if (!Read(ctx, code, name, ReplyForm::Int, reply, failure)) return 0;
  value = reply.Int();
  return 1;
}

// An int read as a yes or no: 1 when the host answers nonzero, else 0.
int ReadFlag(MachineContext& ctx, std::int32_t code, const char* name, std::int32_t& flag) {
  std::int32_t value = 0;
  if (!ReadInt(ctx, code, name, value)) return 0;
  flag = value != 0 ? 1 : 0;
  return 1;
}

// A host item named by a configuration text: the int answered, 0 (not there) on any failure.
int QueryItem(MachineContext& ctx, std::int32_t code, const char* name) {
  std::int32_t value = 0;
  return ReadInt(ctx, code, name, value, Failure::Silent) ? value : 0;
}

int ReadText(MachineContext& ctx, std::int32_t code, const char* name, CStringA& text) {
  Reply reply;
  if (!Read(ctx, code, name, ReplyForm::Text, reply)) return 0;
  text = reply.Text();
  return 1;
}

// Hands the sent block over to InOut, so the caller must not free it. text keeps its content on
// failure.
int InOutText(MachineContext& ctx, std::int32_t code, const char* name, ActionBlock sent, CStringA& text) {
  Reply reply;
  if (!InOut(ctx, code, name, sent, ReplyForm::Text, reply)) return 0;
  text = reply.Text();
  return 1;
}

// Sends the names end to end, each closed by a NUL. Failures are reported to the user.
int WriteList(MachineContext& ctx, std::int32_t code, const char* name, const NameArray& names) {
  std::vector<char> bytes = JoinNameList(names);
  return Write(ctx, code, name, MakeBytesBlock(bytes.data(), bytes.size()));
}

// sent travels to the host in the block that brings the list back; names is replaced only on
// success.
int ReadList(MachineContext& ctx, std::int32_t code, const char* name, NameArray& names, std::int32_t sent) {
  Reply reply;
  if (!InOut(ctx, code, name, MakeIntBlock(sent), ReplyForm::List, reply)) return 0;
  names = reply.List();
  return 1;
}

// Counts an item as present when the host succeeds and returns data. The id itself is not looked
// at, and a failure shows no message.
int ItemExists(MachineContext& ctx, const char* name) {
  ActionBlock io{0, nullptr};
  std::int32_t result = CallHost(ctx, GetDataId, name, io);
  // Noted before the block is freed, since the pointer should not be consulted afterwards.
  bool present = io.data != nullptr;
  if (result == 0 && io.data) FreeBlockData(io);
  return result == 0 && present ? 1 : 0;
}

}  // namespace

// Returns -1 without a call when no host function is set, and sends a null name as an empty
// string. It frees nothing: the block stays the caller's concern, which is why Read, Write and
// InOut exist.
std::int32_t CallHost(MachineContext& ctx, std::int32_t code, const char* name, ActionBlock& io) {
  if (!ctx.app || !ctx.app->actionDll) return -1;
  return ctx.app->actionDll(ctx.machine, code, name ? name : "", &io);
}

// The common path of the int writers below: the block is built here and Write settles who frees
// it.
int SendIntRequest(MachineContext& ctx, std::int32_t code, const char* name, std::int32_t value) {
  return Write(ctx, code, name, MakeIntBlock(value));
}

int SendPairRequest(MachineContext& ctx, std::int32_t code, const char* name, std::int32_t first, std::int32_t second) {
  // Eight bytes are sent, first at offset 0 and second at offset 4.
  const std::int32_t pair[2] = {first, second};
  return Write(ctx, code, name, MakeBytesBlock(pair, sizeof pair));
}

int ExchangeIntRequest(MachineContext& ctx, std::int32_t code, const char* name, std::int32_t sent,
                       std::int32_t& answer) {
  // Unlike SendIntRequest, this waits for an int in the same block; answer is untouched when the
  // request fails.
  Reply reply;
  if (!InOut(ctx, code, name, MakeIntBlock(sent), ReplyForm::Int, reply)) return 0;
  answer = reply.Int();
  return 1;
}

// Machine, host and action.

int FetchMachineTitle(MachineContext& ctx) {
  // Unlike GetMachineTitle, a failed read is shown to the user and returned as 0.
  CStringA title;
  if (!ReadText(ctx, GetMachineName, "", title)) return 0;
  ctx.machineTitle = CString(title);
  return 1;
}

CString GetMachineTitle(MachineContext& ctx) {
  Reply reply;
  // Must stay silent: ReportActionError calls this function, so a reported failure would lead back
  // here without end. When the read fails, the title stored earlier is returned.
  if (Read(ctx, GetMachineName, "", ReplyForm::Text, reply, Failure::Silent)) ctx.machineTitle = CString(reply.Text());
  return ctx.machineTitle;
}

int ReadMachineGeneration(MachineContext& ctx, std::int32_t& generation) {
  return ReadInt(ctx, GetMachineGeneration, "", generation);
}

int ReadAccessLevel(MachineContext& ctx, std::int32_t& level) {
  Reply reply;
  // level is both question and answer: its value is sent, then replaced by the reply. On failure
  // it keeps what was sent.
  if (!InOut(ctx, GetAccessLevel, "", MakeIntBlock(level), ReplyForm::Int, reply)) return 0;
  level = reply.Int();
  return 1;
}

int ReadMachineState(MachineContext& ctx, std::int32_t& state) { return ReadInt(ctx, GetMachineConnection, "", state); }
int ReadMachineInt10023(MachineContext& ctx, std::int32_t& hostTime) { return ReadInt(ctx, GetHostTime, "", hostTime); }
int WriteMachineInt(MachineContext& ctx) { return SendIntRequest(ctx, RefuseSave, "", -3); }

int ReadActionRight(MachineContext& ctx, const char* action, std::int32_t& right) {
  return ReadInt(ctx, GetActionRights, action, right);
}

int ReadActionText(MachineContext& ctx, const char* action, CStringA& target) {
  return ReadText(ctx, GetActionTarget, action, target);
}

// Ends the action the context names at this moment; callers that may outlive a change of that name
// pass their own copy.
void NotifyActionFinished(MachineContext& ctx) { NotifyActionFinished(ctx, ctx.actionName); }

// The result is dropped, so a host that refuses the notice causes no message. Data left in the
// block is freed in either case.
void NotifyActionFinished(MachineContext& ctx, const char* action) {
  ActionBlock io{0, nullptr};
  CallHost(ctx, EndAction, action, io);
  if (io.data) FreeBlockData(io);
}

void ReportActionError(MachineContext& ctx, std::int32_t result) {
  // The title forms the first line; the text for the result code may itself hold several lines.
  CString text = GetMachineTitle(ctx) + L"\n" + LoadResStringW(ResultMessageId(result));
  AfxMessageBox(text, MB_ICONERROR | MB_OK);
}

// Names, identifiers and user values.

int ReadUserValue(MachineContext& ctx, const char* name, std::int32_t& value) {
  // Silent, so a value the host does not have brings up no message box; value then keeps its
  // content.
  return ReadInt(ctx, GetUserValue, name, value, Failure::Silent);
}

int ReadUserValue(MachineContext& ctx, const char* name, std::uint32_t& value) {
  std::int32_t read = 0;
  if (!ReadUserValue(ctx, name, read)) return 0;
  // The 32 bits stay the same: a host answer of -1 arrives as 4294967295.
  value = static_cast<std::uint32_t>(read);
  return 1;
}

int ReadNameList(MachineContext& ctx, NameArray& names) {
  // Emptied first, so a failed read leaves an empty array, whereas ReadList leaves the old names.
  names.clear();
  Reply reply;
  if (!Read(ctx, ListDataNames, "", ReplyForm::List, reply, Failure::Silent)) return 0;
  names = reply.List();
  return 1;
}

int VariableExists(MachineContext& ctx, const char* name) { return ItemExists(ctx, name); }
// Sends the request that VariableExists uses, but a failure is shown to the user; call
// VariableExists first where the item may be missing.
int ReadVariableId(MachineContext& ctx, const char* name, std::int32_t& id) { return ReadInt(ctx, GetDataId, name, id); }

// Asks the host for the name first. If that fails, it reads the id of each listed name until one
// matches, at the cost of a host call per name. No step shows a message, and name is set only when
// 1 is returned.
int ResolveVariableName(MachineContext& ctx, std::int32_t id, CStringA& name) {
  // The value for "no identifier" is refused before the host is asked.
  if (id == kNoIdentifier) return 0;
  Reply reply;
  if (InOut(ctx, GetDataName, "", MakeIntBlock(id), ReplyForm::Text, reply, Failure::Silent)) {
    name = reply.Text();
    return 1;
  }
  NameArray names;
  if (!ReadNameList(ctx, names)) return 0;
  for (const CStringA& candidate : names) {
    std::int32_t candidateId = kNoIdentifier;
    if (ReadInt(ctx, GetDataId, candidate, candidateId, Failure::Silent) && candidateId == id) {
      name = candidate;
      return 1;
    }
  }
  return 0;
}

int ReadAccessWord(MachineContext& ctx, const char* name, std::int32_t& word) {
  return ReadInt(ctx, GetAccessWord, name, word);
}

int GetVariableAccess(MachineContext& ctx, const char* name, int flag) {
  // A missing item ends here quietly; ReadAccessWord would show a message for it.
  if (!ItemExists(ctx, name)) return 0;
  // This preset survives a failed read and matches none of the cases below, so the result is then
  // 0.
  std::int32_t word = 0x20000000;
  ReadAccessWord(ctx, name, word);
  // The mask keeps bits 31, 30, 29 and 27 and ignores the rest. A word of 0x88001234 becomes
  // 0x88000000 and gives -1 with flag set, 1 without; 0xC0000000 matches no case and gives 0.
  switch (static_cast<std::uint32_t>(word) & 0xE8000000u) {
    case 0x40000000u: return -1;
    case 0x80000000u: return 1;
    case 0x88000000u: return flag ? -1 : 1;
    default: return 0;
  }
}

// Takes the stricter reading, in which 0x88000000 counts as -1.
int GetVariableAccess(MachineContext& ctx, const char* name) { return GetVariableAccess(ctx, name, 1); }

int ReadVariableKind(MachineContext& ctx, const char* name, std::int32_t& kind) {
  return ReadInt(ctx, GetDataKind, name, kind);
}

// Items named by configuration texts.

int QueryFunctionItem(MachineContext& ctx, const char* name) { return QueryItem(ctx, QueryFncItem, name); }
int QuerySupervisionItem(MachineContext& ctx, const char* name) { return QueryItem(ctx, QuerySupItem, name); }
int QueryDialogItem(MachineContext& ctx, const char* name) { return QueryItem(ctx, QueryDlgItem, name); }

int WriteSupervisionEnabled(MachineContext& ctx, const char* name, std::int32_t enabled) {
  return SendIntRequest(ctx, EnableSupItem, name, enabled);
}

// Item data.

int ReadDataInt(MachineContext& ctx, const char* name, std::int32_t& value) { return ReadInt(ctx, ReadData, name, value); }

// The ReadData code also serves the int, int table and raw readers; the form passed here decides
// what is accepted. A reply of another form is an error and leaves words alone.
int ReadDataWords(MachineContext& ctx, const char* name, std::vector<std::uint16_t>& words) {
  Reply reply;
  if (!Read(ctx, ReadData, name, ReplyForm::WordTable, reply)) return 0;
  words = reply.Table<std::uint16_t>();
  return 1;
}

// Same request as ReadDataWords, with the bytes taken as 32-bit values.
int ReadDataInts(MachineContext& ctx, const char* name, std::vector<std::int32_t>& ints) {
  Reply reply;
  if (!Read(ctx, ReadData, name, ReplyForm::IntTable, reply)) return 0;
  ints = reply.Table<std::int32_t>();
  return 1;
}

// The one reader that hands over the host's own block instead of a copy: after a result of 1 the
// caller owns reply.data and must free it.
int ReadDataRaw(MachineContext& ctx, const char* name, ActionBlock& reply) {
  ActionBlock io{0, nullptr};
  std::int32_t result = CallHost(ctx, ReadData, name, io);
  if (result != 0) return Fail(ctx, result, Failure::Report);
  if (!IsValidReply(io, ReplyForm::Raw)) return Fail(ctx, -1, Failure::Report);
  reply = io;
  return 1;
}

int WriteDataInt(MachineContext& ctx, const char* name, std::int32_t value) {
  return SendIntRequest(ctx, WriteData, name, value);
}

int WriteDataWords(MachineContext& ctx, const char* name, const std::vector<std::uint16_t>& words) {
  // The block size is in bytes, two for each word.
  return Write(ctx, WriteData, name, MakeBytesBlock(words.data(), words.size() * sizeof(std::uint16_t)));
}

int WriteDataText(MachineContext& ctx, const char* name, const CStringA& text) {
  // The added 1 sends the closing NUL as well, so "AB" goes out as 3 bytes.
  return Write(ctx, WriteData, name, MakeBytesBlock(text.GetString(), static_cast<std::size_t>(text.GetLength()) + 1));
}

// Item attributes.

int ReadItemValue(MachineContext& ctx, const char* name, std::int32_t& value) { return ReadInt(ctx, GetDataValid, name, value); }
int ReadItemInt40010(MachineContext& ctx, const char* name, std::int32_t& value) { return ReadInt(ctx, GetDataFlag10, name, value); }
int ReadItemInt40012(MachineContext& ctx, const char* name, std::int32_t& value) { return ReadInt(ctx, GetDataFlag12, name, value); }
int ReadItemInt40023(MachineContext& ctx, const char* name, std::int32_t& value) { return ReadInt(ctx, GetDataFlag23, name, value); }
int ReadItemInt40024(MachineContext& ctx, const char* name, std::int32_t& value) { return ReadInt(ctx, GetDataFlag24, name, value); }
int ReadItemInt40028(MachineContext& ctx, const char* name, std::int32_t& value) { return ReadInt(ctx, GetDataFlag28, name, value); }
int ReadItemListMask(MachineContext& ctx, const char* name, std::int32_t& mask) { return ReadInt(ctx, GetDataListMask, name, mask); }
int ReadItemDefault(MachineContext& ctx, const char* name, std::int32_t& value) { return ReadInt(ctx, GetDataDefault, name, value); }

int ReadItemPair(MachineContext& ctx, const char* name, std::int32_t& minimum, std::int32_t& maximum) {
  Reply reply;
  if (!Read(ctx, GetDataRange, name, ReplyForm::Pair, reply)) return 0;
  // Both ints are taken from one checked reply, so a failure leaves minimum and maximum as they
  // were, never one new and one old.
  minimum = reply.IntAt(0);
  maximum = reply.IntAt(1);
  return 1;
}

int ReadItemEnabled(MachineContext& ctx, const char* name, std::int32_t& enabled) {
  // Any nonzero answer becomes 1, so the result can be compared with 1 directly.
  return ReadFlag(ctx, GetDataEnabled, name, enabled);
}

int WriteItemEnabled(MachineContext& ctx, const char* name, std::int32_t enabled) {
  return SendIntRequest(ctx, SetDataEnabled, name, enabled);
}

int WriteItemInt(MachineContext& ctx, const char* name, std::int32_t value, int flag) {
  // With flag set, nothing is written unless the access is 1. The 0 passed on makes 0x88000000
  // count as 1 here; a missing item gives 0 and stops the write.
  if (flag && GetVariableAccess(ctx, name, 0) != 1) return 0;
  return SendIntRequest(ctx, SetDataError, name, value);
}

// Gives the state as the host sent it; ReadItemStateFlag reduces the same answer to 0 or 1.
int ReadItemState(MachineContext& ctx, const char* name, std::int32_t& state) { return ReadInt(ctx, GetDataState, name, state); }

int ReadItemStateFlag(MachineContext& ctx, const char* name, std::int32_t& state) {
  return ReadFlag(ctx, GetDataState, name, state);
}

int WriteItemState(MachineContext& ctx, const char* name, std::int32_t state) {
  return SendIntRequest(ctx, SetDataState, name, state);
}

// Texts.

int ReadItemTitle(MachineContext& ctx, const char* name, CStringA& label) { return ReadText(ctx, GetDataLabel, name, label); }
// Uses the code of ReadItemTitle but sends an int 0 with it, where that function sends an empty
// block. The reply is in the same block and is freed by InOut's rules.
int ReadItemLabel(MachineContext& ctx, const char* name, CStringA& label) {
  return InOutText(ctx, GetDataLabel, name, MakeIntBlock(0), label);
}
int ReadItemComment(MachineContext& ctx, const char* name, CStringA& comment) {
  return InOutText(ctx, GetDataComment, name, MakeIntBlock(0), comment);
}
// The counterpart of ReadItemComment that sends an empty block instead of an int 0.
int ReadCommentText(MachineContext& ctx, const char* name, CStringA& comment) {
  return ReadText(ctx, GetDataComment, name, comment);
}

int WriteItemComment(MachineContext& ctx, const char* name, const CStringA& comment) {
  // The length counts the closing NUL, so an empty comment is still sent as one byte.
  return Write(ctx, SetDataComment, name,
               MakeBytesBlock(comment.GetString(), static_cast<std::size_t>(comment.GetLength()) + 1));
}

int ReadErrorText(MachineContext& ctx, const char* name, CString& text) {
  CStringA read;
  if (!ReadText(ctx, GetTransferErrorText, name, read)) return 0;
  // The host's 8-bit text is widened by CString; text changes only after a successful read.
  text = CString(read);
  return 1;
}

int ReadErrorCode(MachineContext& ctx, const char* name, std::int32_t& code) { return ReadInt(ctx, GetTransferError, name, code); }

int FormatItemValueFlagged(int flag, MachineContext& ctx, const char* name, std::int32_t raw, CStringA& text, int row,
                           int column) {
  std::int32_t request[3] = {FormatValueIndex(row, column), raw, 1};
  // The third int goes along only when flag is 1: 12 bytes then, otherwise 8 bytes with the index
  // and the raw value.
  std::size_t size = flag == 1 ? sizeof request : 2 * sizeof(std::int32_t);
  return InOutText(ctx, FormatValue, name, MakeBytesBlock(request, size), text);
}

int FormatItemValue(MachineContext& ctx, const char* name, std::int32_t raw, CString& text, int row, int column) {
  CStringA read;
  // Flag 0 selects the two-int request.
  if (!FormatItemValueFlagged(0, ctx, name, raw, read, row, column)) return 0;
  text = CString(read);
  return 1;
}

int ReadValueText(MachineContext& ctx, const char* name, CString& text, int row, int column) {
  CStringA read;
  // Row 2, column 3 gives 0x20003. The column is added without the clamp and mask of
  // FormatValueIndex.
  std::int32_t index = static_cast<std::int32_t>((static_cast<std::uint32_t>(row) << 16) + static_cast<std::uint32_t>(column));
  if (!InOutText(ctx, GetValueText, name, MakeIntBlock(index), read)) return 0;
  text = CString(read);
  return 1;
}

// Lists.

int ReadItemTitles(MachineContext& ctx, const char* name, NameArray& titles, std::int32_t sent) {
  // The caller's sent value reaches the host as an int; on failure titles keeps its old content.
  return ReadList(ctx, GetDataTitles, name, titles, sent);
}
int ReadItemHelp(MachineContext& ctx, const char* name, NameArray& help) { return ReadList(ctx, GetDataHelp, name, help, 0); }
int WriteItemTitles(MachineContext& ctx, const char* name, const NameArray& titles) { return WriteList(ctx, SetDataTitles, name, titles); }
int WriteItemHelp(MachineContext& ctx, const char* name, const NameArray& help) { return WriteList(ctx, SetDataHelp, name, help); }
int WriteItemPrefixes(MachineContext& ctx, const char* name, const NameArray& prefixes) {
  return WriteList(ctx, SetDataPrefixes, name, prefixes);
}
int WriteValueTexts(MachineContext& ctx, const char* name, const NameArray& texts) { return WriteList(ctx, SetValueTexts, name, texts); }
int ClearItemValueTexts(MachineContext& ctx, const char* name) { return SendIntRequest(ctx, ClearValueTexts, name, -1); }

// Maps.

int ReadMapVerticalInput(MachineContext& ctx, const char* name, std::int32_t& id) { return ReadInt(ctx, GetMapVerticalInput, name, id); }
int ReadMapHorizontalInput(MachineContext& ctx, const char* name, std::int32_t& id) { return ReadInt(ctx, GetMapHorizontalInput, name, id); }
int WriteItemInt40062(MachineContext& ctx, const char* name, std::int32_t id) { return SendIntRequest(ctx, SetMapVerticalInput, name, id); }
int WriteItemInt40064(MachineContext& ctx, const char* name, std::int32_t id) { return SendIntRequest(ctx, SetMapHorizontalInput, name, id); }
int ReadMapEditing(MachineContext& ctx, const char* name, std::int32_t& editing) { return ReadInt(ctx, GetMapEditing, name, editing); }

// Differs from ReadDataWords in the request code alone; the accepted form and the copy are the
// same.
int ReadMapEditWords(MachineContext& ctx, const char* name, std::vector<std::uint16_t>& words) {
  Reply reply;
  if (!Read(ctx, ReadMapEditData, name, ReplyForm::WordTable, reply)) return 0;
  words = reply.Table<std::uint16_t>();
  return 1;
}

int ReadEditVerticalInput(MachineContext& ctx, const char* name, std::int32_t& id) { return ReadInt(ctx, GetEditVerticalInput, name, id); }
int ReadEditHorizontalInput(MachineContext& ctx, const char* name, std::int32_t& id) {
  return ReadInt(ctx, GetEditHorizontalInput, name, id);
}

int ReadMapAxisSelect(MachineContext& ctx, const char* name, std::int32_t& high, std::int32_t& low) {
  // Both halves come from one int, so high and low are set together or, after a failed read, not
  // at all.
  std::int32_t value = 0;
  if (!ReadInt(ctx, GetMapAxisSelect, name, value)) return 0;
  SplitAxisSelect(value, high, low);
  return 1;
}

// Sending to the machine and refreshing.

int TriggerItem(MachineContext& ctx, const char* name) { return SendIntRequest(ctx, SendData, name, -1); }
// The send functions share one request and differ only in the int that goes with it: -1, 1 or 3.
int TriggerItemMode1(MachineContext& ctx, const char* name) { return SendIntRequest(ctx, SendData, name, 1); }
int TriggerItemMode3(MachineContext& ctx, const char* name) { return SendIntRequest(ctx, SendData, name, 3); }
// A reset is sent like any other item, under a fixed name, so a failure is reported the same way.
int ResetMachine(MachineContext& ctx) { return TriggerItem(ctx, "VSYS_RSTMAC"); }

int RefreshItem(MachineContext& ctx, const char* name) {
  // Needed only to satisfy Read: for ReplyForm::None a reply is freed unread and this stays empty.
  Reply ignored;
  return Read(ctx, RefreshData, name, ReplyForm::None, ignored);
}

int RefreshItemVariable(MachineContext& ctx, const char* name) {
  Reply ignored;
  return Read(ctx, RefreshVariable, name, ReplyForm::None, ignored);
}

// Pure helpers.

NameArray SplitNameList(const char* bytes, std::size_t size) {
  NameArray names;
  // A name ends at each NUL: "A\0B\0" gives "A" and "B", and two NULs in a row give an empty name.
  // Bytes after the last NUL are dropped, and size 0 gives an empty array.
  std::size_t start = 0;
  for (std::size_t i = 0; i < size; ++i)
    if (bytes[i] == '\0') {
      names.emplace_back(CStringA(bytes + start, static_cast<int>(i - start)));
      start = i + 1;
    }
  return names;
}

// The reverse of SplitNameList: "AB" and "C" become 5 bytes, NULs included. An empty name leaves a
// lone NUL, and an empty array gives no bytes at all.
std::vector<char> JoinNameList(const NameArray& names) {
  std::vector<char> bytes;
  for (const CStringA& name : names) {
    bytes.insert(bytes.end(), name.GetString(), name.GetString() + name.GetLength());
    bytes.push_back('\0');
  }
  return bytes;
}

std::int32_t FormatValueIndex(int row, int column) {
  // Row 2, column 3 gives 0x20003. Values above 0xFFFF are clamped so that a large column cannot
  // spill into the row half; -1 becomes 0xFFFF in either half.
  std::uint32_t columnPart = static_cast<std::uint32_t>(std::min(column, 0xFFFF)) & 0xFFFF;
  std::uint32_t rowPart = row > 0xFFFF ? 0xFFFFu << 16 : static_cast<std::uint32_t>(row) << 16;
  return static_cast<std::int32_t>(rowPart + columnPart);
}

void SplitAxisSelect(std::int32_t value, std::int32_t& high, std::int32_t& low) {
  auto bits = static_cast<std::uint32_t>(value);
  // The upper half is read as signed, the lower as unsigned except that 0xFFFF means -1. So
  // 0x0002FFFF gives 2 and -1, while 0xFFFF8000 gives -1 and 32768.
  high = static_cast<std::int16_t>(bits >> 16);
  std::uint32_t lowBits = bits & 0xFFFF;
  low = lowBits == 0xFFFF ? -1 : static_cast<std::int32_t>(lowBits);
}
