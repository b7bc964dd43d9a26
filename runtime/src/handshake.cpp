/*
 * Answers the host's opening call with the plug-in's version and language. The host must first
 * report a high enough version; then the module is registered, the version resource is read and
 * the language settled, which may switch the resources to a French library. The answer is a pair
 * of ints: 0, 0 for a refused host, and -1 for a part that could not be read.
 */
#include "runtime/handshake.h"

#include <cstring>
#include <string>

#include "platform/module.h"
#include "platform/resources.h"
#include "runtime/plugin_app.h"

namespace {

constexpr std::int32_t kLowestHostVersion = 0x50000;
constexpr std::int32_t kFrench = 1036;

std::int32_t Ask(ActionDllFunction host, std::int32_t machine, std::int32_t code, const char* name, ActionBlock& io) {
  // A missing host function gives -1, which the callers treat like any failed request.
  return host ? host(machine, code, name, &io) : -1;
}

void Answer(ActionBlock* io, std::int32_t version, std::int32_t language) {
  std::int32_t pair[2] = {version, language};
  *io = MakeBytesBlock(pair, sizeof pair);
}

bool HostAccepted(ActionDllFunction host, std::int32_t machine) {
  ActionBlock reply{0, nullptr};
  if (Ask(host, machine, GetHostVersion, "", reply) != 0) return false;
  bool accepted = false;
  if (IsValidReply(reply, ReplyForm::Int)) {
    std::int32_t version = 0;
    std::memcpy(&version, reply.data, sizeof version);
    // The whole int is compared, so 0x50000 itself is accepted and 0x4FFFF is not.
    accepted = version >= kLowestHostVersion;
  }
  if (reply.data) FreeBlockData(reply);
  return accepted;
}

void Register(ActionDllFunction host, std::int32_t machine, const char* moduleId) {
  ActionBlock sent = MakeIntBlock(1);
  // On success the host keeps the block; after a failure it is freed here.
  if (Ask(host, machine, RegisterModule, moduleId, sent) != 0) FreeBlockData(sent);
}

// The host's language, or false when it cannot be read.
bool HostLanguage(ActionDllFunction host, std::int32_t machine, std::int32_t& language) {
  ActionBlock reply{0, nullptr};
  if (Ask(host, machine, GetHostLanguage, "", reply) != 0) return false;
  bool valid = IsValidReply(reply, ReplyForm::Int);
  if (valid) std::memcpy(&language, reply.data, sizeof language);
  if (reply.data) FreeBlockData(reply);
  return valid;
}

std::wstring ModuleFile(HINSTANCE module) {
  wchar_t path[4096];
  DWORD n = GetModuleFileNameW(module, path, sizeof path / sizeof path[0]);
  // A failed call gives length 0 and so an empty path, in which no dot is found later.
  return std::wstring(path, n);
}

// Switches the resources to the French library beside the plug-in file `path`, named like it with
// the language's abbreviation before its last dot; false when there is none.
bool SwitchToFrench(std::wstring path, std::size_t dot) {
  wchar_t abbreviation[4] = {};
  // The count includes the NUL, so 4 means a full three-letter abbreviation. With "FRA",
  // "plugin.dll" becomes "pluginFRA.dll".
  if (GetLocaleInfoW(kFrench, LOCALE_SABBREVLANGNAME, abbreviation, 4) != 4) return false;
  path.insert(dot, abbreviation);
  HINSTANCE french = AfxLoadLibrary(path.c_str());
  if (!french) return false;
  // The library is not freed here, since resources are loaded from it from now on.
  AfxSetResourceHandle(french);
  return true;
}

// The language the plug-in will speak, its resources switched when it takes the host's.
std::int32_t SpokenLanguage(ActionDllFunction host, std::int32_t machine, WORD own) {
  std::int32_t hostLanguage = 0;
  // An unreadable host language, or one equal to the plug-in's own, leaves the resources as they
  // are.
  if (!HostLanguage(host, machine, hostLanguage) || hostLanguage == own) return own;
  std::wstring path = ModuleFile(AfxGetInstanceHandle());
  std::size_t dot = path.rfind(L'.');
  if (dot == std::wstring::npos) return own;
  // For a language other than French the resources come from the plug-in's own module, yet the
  // host's language is what gets answered.
  if (hostLanguage != kFrench) {
    AfxSetResourceHandle(AfxGetInstanceHandle());
    return hostLanguage;
  }
  // Without a French library the plug-in keeps its own language and says so in the answer.
  return SwitchToFrench(path, dot) ? kFrench : own;
}

}  // namespace

void VersionHandshake(ActionBlock* io, const char* moduleId) {
  std::int32_t machine = 0;
  // Size -1 marks a block that carries one int, here the machine number; otherwise the number
  // stays 0.
  if (io->size == -1 && io->data) std::memcpy(&machine, io->data, sizeof machine);
  auto* app = static_cast<CPluginAppBase*>(AfxGetApp());
  ActionDllFunction host = app ? app->actionDll : nullptr;

  if (!HostAccepted(host, machine)) return Answer(io, 0, 0);
  Register(host, machine, moduleId);

  // This must be read before SpokenLanguage runs, as that may change the resource handle. Version
  // and own language therefore describe the file serving resources at this moment.
  std::wstring resourceFile = ModuleFile(AfxGetResourceHandle());
  DWORD ignored = 0;
  DWORD size = GetFileVersionInfoSizeW(resourceFile.c_str(), &ignored);
  if (size == 0) return Answer(io, -1, -1);
  HGLOBAL memory = GlobalAlloc(GMEM_MOVEABLE, size);
  void* block = GlobalLock(memory);
  GetFileVersionInfoW(resourceFile.c_str(), 0, size, block);

  std::int32_t version = -1, language = -1;
  void* value = nullptr;
  UINT length = 0;
  // The upper half holds the major number and the lower half the minor: 5.1 gives 0x50001.
  if (VerQueryValueW(block, L"\\", &value, &length) && length >= sizeof(VS_FIXEDFILEINFO))
    version = static_cast<std::int32_t>(static_cast<VS_FIXEDFILEINFO*>(value)->dwProductVersionMS);
  if (VerQueryValueW(block, L"\\VarFileInfo\\Translation", &value, &length) && length >= 2) {
    WORD own = 0;
    // The first word of a translation entry is the language id; the code page after it is not
    // needed.
    std::memcpy(&own, value, sizeof own);
    language = SpokenLanguage(host, machine, own);
  }
  // value points into this block, so it is released only after the last read.
  GlobalUnlock(memory);
  GlobalFree(memory);
  Answer(io, version, language);
}
