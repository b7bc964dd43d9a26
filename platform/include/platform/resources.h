// Resources compiled into a module: string table, dialog templates and version information.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>
#include <vector>

#include "platform/types.h"

namespace platform {

struct StringResource {
  UINT id;
  const wchar_t* text;
};
// String tables are constant data, alive until the module is gone (texts are still loaded while
// a plug-in's application object exits).
using StringTable = std::initializer_list<StringResource>;

// One control of a dialog template, in dialog units.
struct ControlTemplate {
  int id;
  const wchar_t* windowClass;  // "Button", "Edit", "Static", "ComboBox", "SysListView32", ...
  const wchar_t* text;
  DWORD style;
  int x, y, cx, cy;
  bool enabled = true;
  bool visible = true;
};

struct DialogTemplate {
  UINT id;
  const wchar_t* caption;
  int cx, cy;
  std::vector<ControlTemplate> controls;
  DWORD style = 0;
};

struct VersionResource {
  DWORD productVersionMS;  // major << 16 | minor
  DWORD productVersionLS;
  DWORD fileVersionMS;
  DWORD fileVersionLS;
  struct Translation {
    WORD language;
    WORD codePage;
  };
  std::vector<Translation> translations;
};

// Everything a module carries. Later tables win over earlier ones for the same id, so a
// translated library can list the original tables first and its translations after them.
struct ModuleResources {
  std::vector<const StringTable*> stringTables;
  std::vector<const std::vector<DialogTemplate>*> dialogTables;
  const VersionResource* version = nullptr;  // a module may have none
};

// Registration, done by a module's own start-up code (see module_entry.h).
VEK_PLATFORM_API void RegisterModuleResources(const void* addressInModule, const ModuleResources* resources);
VEK_PLATFORM_API void UnregisterModuleResources(const void* addressInModule);

// Lookups through a given module; nullptr / "" when it does not hold the id.
VEK_PLATFORM_API const wchar_t* FindStringResource(HINSTANCE module, UINT id);
VEK_PLATFORM_API const DialogTemplate* FindDialogTemplate(HINSTANCE module, UINT id);
// Every string id the module holds, in ascending order.
VEK_PLATFORM_API std::vector<UINT> StringResourceIds(HINSTANCE module);
VEK_PLATFORM_API std::vector<UINT> DialogTemplateIds(HINSTANCE module);

}  // namespace platform

// The system's calls on resources.
VEK_PLATFORM_API int LoadStringW(HINSTANCE module, UINT id, LPWSTR buffer, int bufferMax);

struct VS_FIXEDFILEINFO {
  DWORD dwSignature;
  DWORD dwStrucVersion;
  DWORD dwFileVersionMS;
  DWORD dwFileVersionLS;
  DWORD dwProductVersionMS;
  DWORD dwProductVersionLS;
  DWORD dwFileFlagsMask;
  DWORD dwFileFlags;
  DWORD dwFileOS;
  DWORD dwFileType;
  DWORD dwFileSubtype;
  DWORD dwFileDateMS;
  DWORD dwFileDateLS;
};

// Version information is read from a module file; the stand-in knows the files of loaded modules.
VEK_PLATFORM_API DWORD GetFileVersionInfoSizeW(LPCWSTR path, DWORD* handle);
VEK_PLATFORM_API BOOL GetFileVersionInfoW(LPCWSTR path, DWORD handle, DWORD size, LPVOID data);
VEK_PLATFORM_API BOOL VerQueryValueW(LPCVOID block, LPCWSTR subBlock, LPVOID* value, UINT* length);

constexpr LCID LOCALE_SABBREVLANGNAME = 0x00000003;
// Returns the number of characters written including the NUL, 0 on failure.
VEK_PLATFORM_API int GetLocaleInfoW(LCID locale, LCID type, LPWSTR buffer, int bufferMax);

// Global memory, as the version reader uses it.
constexpr UINT GMEM_FIXED = 0x0000;
constexpr UINT GMEM_MOVEABLE = 0x0002;
VEK_PLATFORM_API HGLOBAL GlobalAlloc(UINT flags, std::size_t bytes);
VEK_PLATFORM_API LPVOID GlobalLock(HGLOBAL memory);
VEK_PLATFORM_API BOOL GlobalUnlock(HGLOBAL memory);
VEK_PLATFORM_API HGLOBAL GlobalFree(HGLOBAL memory);
