// One function per host request. Reporting functions show a message box (machine title, line
// break, the result's text) on failure; silent functions are tests and just answer no.
// Unless stated otherwise a function returns 1 on success and 0 on failure, and writes its
// out-parameters only on success.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/cstring.h"
#include "runtime/host_action.h"
#include "runtime/machine_context.h"

using NameArray = std::vector<CStringA>;

// The raw call: -1 when the host has no ACTIONDLL.
std::int32_t CallHost(MachineContext& ctx, std::int32_t code, const char* name, ActionBlock& io);
// A write of one int with any request code (the requests the plug-ins send directly), reported.
int SendIntRequest(MachineContext& ctx, std::int32_t code, const char* name, std::int32_t value);
// A write of two ints (a pair) with any request code, reported.
int SendPairRequest(MachineContext& ctx, std::int32_t code, const char* name, std::int32_t first, std::int32_t second);
// One int sent in exchange for one int answered, with any request code, reported.
int ExchangeIntRequest(MachineContext& ctx, std::int32_t code, const char* name, std::int32_t sent,
                       std::int32_t& answer);

// Machine, host and action.
int FetchMachineTitle(MachineContext& ctx);
CString GetMachineTitle(MachineContext& ctx);
int ReadMachineGeneration(MachineContext& ctx, std::int32_t& generation);
int ReadAccessLevel(MachineContext& ctx, std::int32_t& level);  // sends level, receives the answer into it
int ReadMachineState(MachineContext& ctx, std::int32_t& state);
int ReadMachineInt10023(MachineContext& ctx, std::int32_t& hostTime);
int WriteMachineInt(MachineContext& ctx);  // refuses the save (-3)
int ReadActionRight(MachineContext& ctx, const char* action, std::int32_t& right);
int ReadActionText(MachineContext& ctx, const char* action, CStringA& target);
void NotifyActionFinished(MachineContext& ctx);
// The same for an action of another name (a run export that failed).
void NotifyActionFinished(MachineContext& ctx, const char* action);
void ReportActionError(MachineContext& ctx, std::int32_t result);

// Names, identifiers and user values.
int ReadUserValue(MachineContext& ctx, const char* name, std::int32_t& value);
int ReadUserValue(MachineContext& ctx, const char* name, std::uint32_t& value);
int ReadNameList(MachineContext& ctx, NameArray& names);
int VariableExists(MachineContext& ctx, const char* name);
int ReadVariableId(MachineContext& ctx, const char* name, std::int32_t& id);
// The identifier by which the host means "no item".
constexpr std::int32_t kNoIdentifier = -1;
// The name of the item of that identifier: the host's answer, else the first name of the name
// list whose identifier reads as id. kNoIdentifier names nothing and asks the host nothing.
int ResolveVariableName(MachineContext& ctx, std::int32_t id, CStringA& name);
int ReadAccessWord(MachineContext& ctx, const char* name, std::int32_t& word);
// Class of an item: 1, -1 or 0. With the flag set, the class word 0x88000000 gives -1.
int GetVariableAccess(MachineContext& ctx, const char* name, int flag);
// The form the display and banks plug-ins use, which passes no flag: it classes 0x88000000 as
// -1, as the form above does with the flag set.
int GetVariableAccess(MachineContext& ctx, const char* name);
int ReadVariableKind(MachineContext& ctx, const char* name, std::int32_t& kind);

// Items named by configuration texts.
int QueryFunctionItem(MachineContext& ctx, const char* name);
int QuerySupervisionItem(MachineContext& ctx, const char* name);
int QueryDialogItem(MachineContext& ctx, const char* name);
int WriteSupervisionEnabled(MachineContext& ctx, const char* name, std::int32_t enabled);

// Item data.
int ReadDataInt(MachineContext& ctx, const char* name, std::int32_t& value);
int ReadDataWords(MachineContext& ctx, const char* name, std::vector<std::uint16_t>& words);
int ReadDataInts(MachineContext& ctx, const char* name, std::vector<std::int32_t>& ints);
int ReadDataRaw(MachineContext& ctx, const char* name, ActionBlock& reply);  // the caller frees reply
int WriteDataInt(MachineContext& ctx, const char* name, std::int32_t value);
int WriteDataWords(MachineContext& ctx, const char* name, const std::vector<std::uint16_t>& words);
int WriteDataText(MachineContext& ctx, const char* name, const CStringA& text);

// Item attributes.
int ReadItemValue(MachineContext& ctx, const char* name, std::int32_t& value);
int ReadItemInt40010(MachineContext& ctx, const char* name, std::int32_t& value);
int ReadItemInt40012(MachineContext& ctx, const char* name, std::int32_t& value);
int ReadItemInt40023(MachineContext& ctx, const char* name, std::int32_t& value);
int ReadItemInt40024(MachineContext& ctx, const char* name, std::int32_t& value);
int ReadItemInt40028(MachineContext& ctx, const char* name, std::int32_t& value);
int ReadItemListMask(MachineContext& ctx, const char* name, std::int32_t& mask);
int ReadItemDefault(MachineContext& ctx, const char* name, std::int32_t& value);
int ReadItemPair(MachineContext& ctx, const char* name, std::int32_t& minimum, std::int32_t& maximum);
int ReadItemEnabled(MachineContext& ctx, const char* name, std::int32_t& enabled);
int WriteItemEnabled(MachineContext& ctx, const char* name, std::int32_t enabled);
// Marks an item correct (0) or in error (1); with the flag, only items of class 1.
int WriteItemInt(MachineContext& ctx, const char* name, std::int32_t value, int flag);
int ReadItemState(MachineContext& ctx, const char* name, std::int32_t& state);
int ReadItemStateFlag(MachineContext& ctx, const char* name, std::int32_t& state);
int WriteItemState(MachineContext& ctx, const char* name, std::int32_t state);

// Texts.
int ReadItemTitle(MachineContext& ctx, const char* name, CStringA& label);
int ReadItemLabel(MachineContext& ctx, const char* name, CStringA& label);
int ReadItemComment(MachineContext& ctx, const char* name, CStringA& comment);
int ReadCommentText(MachineContext& ctx, const char* name, CStringA& comment);
int WriteItemComment(MachineContext& ctx, const char* name, const CStringA& comment);
int ReadErrorText(MachineContext& ctx, const char* name, CString& text);
int ReadErrorCode(MachineContext& ctx, const char* name, std::int32_t& code);
int FormatItemValue(MachineContext& ctx, const char* name, std::int32_t raw, CString& text, int row, int column);
int FormatItemValueFlagged(int flag, MachineContext& ctx, const char* name, std::int32_t raw, CStringA& text, int row,
                           int column);
int ReadValueText(MachineContext& ctx, const char* name, CString& text, int row, int column);

// Lists.
int ReadItemTitles(MachineContext& ctx, const char* name, NameArray& titles, std::int32_t sent);
int ReadItemHelp(MachineContext& ctx, const char* name, NameArray& help);
int WriteItemTitles(MachineContext& ctx, const char* name, const NameArray& titles);
int WriteItemHelp(MachineContext& ctx, const char* name, const NameArray& help);
int WriteItemPrefixes(MachineContext& ctx, const char* name, const NameArray& prefixes);
int WriteValueTexts(MachineContext& ctx, const char* name, const NameArray& texts);
int ClearItemValueTexts(MachineContext& ctx, const char* name);

// Maps.
int ReadMapVerticalInput(MachineContext& ctx, const char* name, std::int32_t& id);
int ReadMapHorizontalInput(MachineContext& ctx, const char* name, std::int32_t& id);
int WriteItemInt40062(MachineContext& ctx, const char* name, std::int32_t id);
int WriteItemInt40064(MachineContext& ctx, const char* name, std::int32_t id);
int ReadMapEditing(MachineContext& ctx, const char* name, std::int32_t& editing);
int ReadMapEditWords(MachineContext& ctx, const char* name, std::vector<std::uint16_t>& words);
int ReadEditVerticalInput(MachineContext& ctx, const char* name, std::int32_t& id);
int ReadEditHorizontalInput(MachineContext& ctx, const char* name, std::int32_t& id);
int ReadMapAxisSelect(MachineContext& ctx, const char* name, std::int32_t& high, std::int32_t& low);

// Sending to the machine and refreshing.
int TriggerItem(MachineContext& ctx, const char* name);
int TriggerItemMode1(MachineContext& ctx, const char* name);
int TriggerItemMode3(MachineContext& ctx, const char* name);
int ResetMachine(MachineContext& ctx);
int RefreshItem(MachineContext& ctx, const char* name);
int RefreshItemVariable(MachineContext& ctx, const char* name);

// Splits a list reply into its strings and builds the bytes of a list to send.
NameArray SplitNameList(const char* bytes, std::size_t size);
std::vector<char> JoinNameList(const NameArray& names);
// The index FormatValue expects for an element.
std::int32_t FormatValueIndex(int row, int column);
// The two halves of a map's axis selection.
void SplitAxisSelect(std::int32_t value, std::int32_t& high, std::int32_t& low);
