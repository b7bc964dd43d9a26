/*
 * Looks up strings, dialog templates and version data in tables registered per module, and offers
 * Win32-style functions on top of them. Registration stores only a pointer in the record of the
 * module that contains the given address, so the tables must stay alive until they are
 * unregistered. Version data is read in two steps: GetFileVersionInfoW copies a private block into
 * the caller's buffer, and VerQueryValueW hands out pointers into that buffer.
 */
#include "platform/resources.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <set>
#include <string>

#include "module_registry.h"
#include "platform/codepage.h"
#include "platform/module.h"

namespace platform {

void RegisterModuleResources(const void* addressInModule, const ModuleResources* resources) {
  if (HINSTANCE module = ModuleForAddress(addressInModule)) module->resources = resources;
}

void UnregisterModuleResources(const void* addressInModule) {
  if (HINSTANCE module = ModuleForAddress(addressInModule)) module->resources = nullptr;
}

// The search runs through all tables without stopping at a match, so among duplicate ids the last
// entry wins. The result points into the registered table and is not a copy.
const wchar_t* FindStringResource(HINSTANCE module, UINT id) {
  if (!module || !module->resources) return nullptr;
  const wchar_t* found = nullptr;
  for (const auto* table : module->resources->stringTables)
    for (const auto& entry : *table)
      if (entry.id == id) found = entry.text;
  return found;
}

// Follows the same rule for duplicates as FindStringResource: a later table overrides an earlier
// one.
const DialogTemplate* FindDialogTemplate(HINSTANCE module, UINT id) {
  if (!module || !module->resources) return nullptr;
  const DialogTemplate* found = nullptr;
  for (const auto* table : module->resources->dialogTables)
    for (const auto& dialog : *table)
      if (dialog.id == id) found = &dialog;
  return found;
}

// The set drops duplicates and sorts, so ids 7, 3, 7 come back as 3, 7. A module that is null or
// has no resources gives an empty list.
std::vector<UINT> StringResourceIds(HINSTANCE module) {
  std::set<UINT> ids;
  if (module && module->resources)
    for (const auto* table : module->resources->stringTables)
      for (const auto& entry : *table) ids.insert(entry.id);
  return {ids.begin(), ids.end()};
}

std::vector<UINT> DialogTemplateIds(HINSTANCE module) {
  std::set<UINT> ids;
  if (module && module->resources)
    for (const auto* table : module->resources->dialogTables)
      for (const auto& dialog : *table) ids.insert(dialog.id);
  return {ids.begin(), ids.end()};
}

namespace {

// The block GetFileVersionInfoW fills: the fixed information, then the translations.
constexpr DWORD kVersionMagic = 0x56455253;  // "VERS"
constexpr std::size_t kMaxTranslations = 8;
// Callers treat this layout as opaque bytes; the magic value lets VerQueryValueW reject a buffer
// that GetFileVersionInfoW did not fill.
struct VersionBlock {
  DWORD magic;
  VS_FIXEDFILEINFO fixed;
  DWORD translationCount;
  DWORD translations[kMaxTranslations];  // language in the low word, code page in the high word
};

// Consults the module registry and not the file itself, so a path that matches no known module has
// no version.
const VersionResource* VersionOfFile(LPCWSTR path) {
  if (!path) return nullptr;
  ModuleRecord* module = FindModuleByPath(WideToAnsi(path));
  return module && module->resources ? module->resources->version : nullptr;
}

}  // namespace
}  // namespace platform

int LoadStringW(HINSTANCE module, UINT id, LPWSTR buffer, int bufferMax) {
  const wchar_t* text = platform::FindStringResource(module, id);
  if (!text || !buffer || bufferMax <= 0) return 0;
  // One place is kept for the terminator: "Hello" with bufferMax 4 is stored as "Hel" and 3 is
  // returned. The check for a positive bufferMax must come first, or the cast would turn a
  // negative limit into a huge one.
  std::size_t n = std::min<std::size_t>(std::wcslen(text), static_cast<std::size_t>(bufferMax - 1));
  std::wmemcpy(buffer, text, n);
  buffer[n] = L'\0';
  return static_cast<int>(n);
}

DWORD GetFileVersionInfoSizeW(LPCWSTR path, DWORD* handle) {
  if (handle) *handle = 0;
  return platform::VersionOfFile(path) ? sizeof(platform::VersionBlock) : 0;
}

BOOL GetFileVersionInfoW(LPCWSTR path, DWORD, DWORD size, LPVOID data) {
  const platform::VersionResource* version = platform::VersionOfFile(path);
  if (!version || !data || size < sizeof(platform::VersionBlock)) return FALSE;
  // The block is built locally and copied only after the checks pass, so a failed call leaves the
  // caller's buffer untouched.
  platform::VersionBlock block{};
  block.magic = platform::kVersionMagic;
  block.fixed.dwSignature = 0xFEEF04BD;
  block.fixed.dwStrucVersion = 0x00010000;
  block.fixed.dwFileVersionMS = version->fileVersionMS;
  block.fixed.dwFileVersionLS = version->fileVersionLS;
  block.fixed.dwProductVersionMS = version->productVersionMS;
  block.fixed.dwProductVersionLS = version->productVersionLS;
  // Translations after the eighth are dropped to fit the fixed array.
  block.translationCount = static_cast<DWORD>(std::min(version->translations.size(), platform::kMaxTranslations));
  // Language 0x0409 with code page 0x04B0 is packed as 0x04B00409.
  for (DWORD i = 0; i < block.translationCount; ++i)
    block.translations[i] = version->translations[i].language |
                            (static_cast<DWORD>(version->translations[i].codePage) << 16);
  std::memcpy(data, &block, sizeof block);
  return TRUE;
}

BOOL VerQueryValueW(LPCVOID data, LPCWSTR subBlock, LPVOID* value, UINT* length) {
  if (!data || !subBlock || !value || !length) return FALSE;
  // The values returned below lie inside the caller's buffer, so they last only as long as it does
  // and must not be freed separately.
  auto* block = static_cast<platform::VersionBlock*>(const_cast<void*>(data));
  if (block->magic != platform::kVersionMagic) return FALSE;
  std::wstring query(subBlock);
  // Two queries are understood, compared exactly and with case; others fail. Lengths are in bytes,
  // so three translations report 12.
  if (query == L"\\") {
    *value = &block->fixed;
    *length = sizeof block->fixed;
    return TRUE;
  }
  if (query == L"\\VarFileInfo\\Translation" && block->translationCount > 0) {
    *value = block->translations;
    *length = block->translationCount * sizeof(DWORD);
    return TRUE;
  }
  return FALSE;
}

int GetLocaleInfoW(LCID locale, LCID type, LPWSTR buffer, int bufferMax) {
  struct Abbreviation {
    LCID locale;
    const wchar_t* text;
  };
  static constexpr Abbreviation kAbbreviations[] = {
      {1031, L"DEU"}, {1033, L"ENU"}, {1034, L"ESP"}, {1036, L"FRA"}, {1040, L"ITA"},
      {1043, L"NLD"}, {1053, L"SVE"}, {2057, L"ENG"}, {3082, L"ESN"}, {2070, L"PTG"}};
  if (type != LOCALE_SABBREVLANGNAME) return 0;
  const auto* it = std::find_if(std::begin(kAbbreviations), std::end(kAbbreviations),
                                [locale](const Abbreviation& entry) { return entry.locale == locale; });
  if (it == std::end(kAbbreviations)) return 0;
  // The count includes the terminator, so "DEU" needs 4. A bufferMax of 0 asks for that size,
  // while a buffer that is too short gets 0 and no partial text, unlike in LoadStringW.
  int needed = static_cast<int>(std::wcslen(it->text)) + 1;
  if (bufferMax == 0) return needed;
  if (!buffer || bufferMax < needed) return 0;
  std::wmemcpy(buffer, it->text, static_cast<std::size_t>(needed));
  return needed;
}

// Memory is zeroed whatever the flags say, and a request for zero bytes still allocates one. The
// handle is the pointer itself, so locking and unlocking keep no count.
HGLOBAL GlobalAlloc(UINT, std::size_t bytes) { return std::calloc(1, bytes ? bytes : 1); }
LPVOID GlobalLock(HGLOBAL memory) { return memory; }
BOOL GlobalUnlock(HGLOBAL) { return TRUE; }
HGLOBAL GlobalFree(HGLOBAL memory) {
  std::free(memory);
  return nullptr;
}
