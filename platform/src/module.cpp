/*
 * Keeps a record for each loaded module, which serves as its HINSTANCE, and tracks the module
 * state that the Afx calls work on. Records are found by canonical path or by an address inside
 * the module, and the main program has one of its own. AFX_MAINTAIN_STATE2 switches the current
 * state for a scope, so resource and application lookups made within it go to the state it was
 * given. Loading and freeing go through dlopen and dlclose, with at most one handle kept per
 * record.
 */
#include "platform/module.h"

#include <dlfcn.h>
#include <limits.h>
#include <stdlib.h>
#include <unistd.h>

#include <cstring>
#include <list>

#include "immortal.h"
#include "module_registry.h"

namespace platform {
namespace {

// A list, because handles are pointers to its elements and must stay valid as records are added.
std::list<ModuleRecord>& Records() {
  static Immortal<std::list<ModuleRecord>> records;
  return *records;
}

std::string MainProgramPath() {
  char buffer[PATH_MAX];
  ssize_t n = readlink("/proc/self/exe", buffer, sizeof buffer - 1);
  if (n <= 0) return std::string();
  // readlink adds no terminator, so the length has to be passed.
  return std::string(buffer, static_cast<std::size_t>(n));
}

ModuleRecord& MainProgram() {
  static ModuleRecord* main = [] {
    ModuleRecord& added = Records().emplace_back();
    added.path = MainProgramPath();
    added.isMainProgram = true;
    return &added;
  }();
  return *main;
}

std::wstring FileStem(const std::string& path) {
  std::size_t slash = path.rfind('/');
  std::string name = slash == std::string::npos ? path : path.substr(slash + 1);
  // Only the last extension goes: "/lib/a.b.so" gives "a.b".
  std::size_t dot = name.rfind('.');
  if (dot != std::string::npos) name.resize(dot);
  return AnsiToWide(name);
}

// Returns the pointer by reference so that AFX_MAINTAIN_STATE2 can replace it. It starts at the
// main program's state.
AFX_MODULE_STATE*& CurrentState() {
  static Immortal<AFX_MODULE_STATE> processState(GetModuleHandleW(nullptr));
  static AFX_MODULE_STATE* current = &*processState;
  return current;
}

}  // namespace

std::string CanonicalPath(const std::string& path) {
  char buffer[PATH_MAX];
  if (realpath(path.c_str(), buffer)) return buffer;
  // A path that cannot be resolved, such as one that does not exist, is used as given.
  return path;
}

ModuleRecord* FindModuleByPath(const std::string& path) {
  // Makes sure that the main program's record exists before the search.
  MainProgram();
  std::string wanted = CanonicalPath(path);
  for (auto& record : Records())
    if (record.path == wanted) return &record;
  return nullptr;
}

namespace {

// The record of the module file mapped at `base`. A file is mapped once and an address holds one
// module, so a record sharing either with it belongs to a module unloaded since: the file's own
// record is taken again (wherever the file is loaded now), else the record of that address.
ModuleRecord& RecordAt(const void* base, const std::string& path) {
  ModuleRecord* byPath = nullptr;
  ModuleRecord* byBase = nullptr;
  for (auto& record : Records()) {
    if (record.isMainProgram) continue;
    if (!byPath && record.path == path) byPath = &record;
    if (!byBase && record.base == base) byBase = &record;
  }
  ModuleRecord& record = byPath ? *byPath : byBase ? *byBase : Records().emplace_back();
  // The file has its own record while another still claims this address; clearing that claim
  // leaves one record per address. For example, if A's record says 0x1000 and B, seen before, is
  // now loaded there, B's record gets the address and A's gets null.
  if (byBase && byBase != &record) byBase->base = nullptr;
  record.base = base;
  record.path = path;
  return record;
}

}  // namespace

HINSTANCE ModuleForAddress(const void* address) {
  Dl_info info{};
  if (!dladdr(address, &info) || !info.dli_fname) return nullptr;
  ModuleRecord& mainProgram = MainProgram();
  std::string path = CanonicalPath(info.dli_fname);
  // The main program is recognised by path, since its record holds no base address.
  if (path == mainProgram.path) return &mainProgram;
  return &RecordAt(info.dli_fbase, path);
}

std::wstring ModulePath(HINSTANCE module) { return module ? AnsiToWide(module->path) : std::wstring(); }

}  // namespace platform

AFX_MODULE_STATE::AFX_MODULE_STATE(HINSTANCE instance)
    : m_hCurrentInstanceHandle(instance),
      m_hCurrentResourceHandle(instance),
      m_appName(instance ? platform::FileStem(instance->path) : std::wstring()) {}

AFX_MODULE_STATE* AfxGetModuleState() { return platform::CurrentState(); }

AFX_MAINTAIN_STATE2::AFX_MAINTAIN_STATE2(AFX_MODULE_STATE* state) : previous_(platform::CurrentState()) {
  // The old state comes back when the object leaves scope, so nested switches unwind in order,
  // also when an exception passes through.
  platform::CurrentState() = state;
}

AFX_MAINTAIN_STATE2::~AFX_MAINTAIN_STATE2() { platform::CurrentState() = previous_; }

HINSTANCE AfxGetInstanceHandle() { return AfxGetModuleState()->m_hCurrentInstanceHandle; }
HINSTANCE AfxGetResourceHandle() { return AfxGetModuleState()->m_hCurrentResourceHandle; }
void AfxSetResourceHandle(HINSTANCE module) { AfxGetModuleState()->m_hCurrentResourceHandle = module; }
CWinApp* AfxGetApp() { return AfxGetModuleState()->m_pCurrentWinApp; }

LPCWSTR AfxGetAppName() {
  CWinApp* app = AfxGetApp();
  // The application object's own name wins; otherwise the file name without its extension is used.
  if (app && !app->m_pszAppName.IsEmpty()) return app->m_pszAppName;
  return AfxGetModuleState()->m_appName;
}

HMODULE GetModuleHandleW(LPCWSTR name) {
  if (!name) return &platform::MainProgram();
  return platform::FindModuleByPath(platform::WideToAnsi(name));
}

FARPROC GetProcAddress(HMODULE module, LPCSTR name) {
  if (!module || !name) return nullptr;
  // RTLD_NOLOAD yields a handle only for a module that is already loaded, so a lookup cannot load
  // one by accident. The dlclose below gives back the reference taken here.
  void* handle = module->isMainProgram ? dlopen(nullptr, RTLD_NOW)
                                       : dlopen(module->path.c_str(), RTLD_NOW | RTLD_NOLOAD);
  if (!handle) return nullptr;
  void* symbol = dlsym(handle, name);
  dlclose(handle);
  FARPROC result = nullptr;
  // Copies the bits because C++ does not guarantee a cast from an object pointer to a function
  // pointer. A missing symbol gives null.
  std::memcpy(&result, &symbol, sizeof symbol);
  return result;
}

DWORD GetModuleFileNameW(HMODULE module, LPWSTR buffer, DWORD size) {
  if (!module || !buffer || size == 0) return 0;
  std::wstring path = platform::ModulePath(module);
  // Long paths are cut to leave room for the terminator: size 5 turns "/a/b/c" into "/a/b". The
  // result is the number of characters copied.
  std::size_t n = std::min<std::size_t>(path.size(), size - 1);
  path.copy(buffer, n);
  buffer[n] = L'\0';
  return static_cast<DWORD>(n);
}

HINSTANCE AfxLoadLibrary(LPCWSTR path) {
  if (!path) return nullptr;
  std::string file = platform::WideToAnsi(path);
  void* handle = dlopen(file.c_str(), RTLD_NOW | RTLD_LOCAL);
  if (!handle) return nullptr;
  // Looked up only after dlopen, since the module's static constructors run during it and may
  // already have had a record made through ModuleForAddress.
  ModuleRecord* record = platform::FindModuleByPath(file);
  if (!record) {
    record = &platform::Records().emplace_back();
    record->path = platform::CanonicalPath(file);
  }
  if (record->loadHandle) dlclose(record->loadHandle);  // loaded twice: keep one reference
  record->loadHandle = handle;
  return record;
}

BOOL AfxFreeLibrary(HINSTANCE module) {
  if (!module || !module->loadHandle) return FALSE;
  void* handle = module->loadHandle;
  // Cleared before dlclose, which may run the module's destructors, so a second free returns
  // FALSE. The record itself stays in the list.
  module->loadHandle = nullptr;
  return dlclose(handle) == 0 ? TRUE : FALSE;
}

CWinApp::CWinApp(LPCWSTR appName) : m_pszAppName(appName) {}
CWinApp::~CWinApp() = default;
BOOL CWinApp::InitInstance() { return TRUE; }
int CWinApp::ExitInstance() { return 0; }
