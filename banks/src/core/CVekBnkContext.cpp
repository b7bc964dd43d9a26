#include "core/CVekBnkContext.h"

#include "config/BankConfiguration.h"
#include "config/BankRules.h"
#include "pairs/MapPairs.h"
#include "platform/msgbox.h"
#include "runtime/strings.h"

void CVekBnkContext::RunConfiguration(const char* name) {
  if (Has(bank_flags::kConfigured | bank_flags::kLoading)) return;
  flags = bank_flags::kLoading;
  runName = name ? name : "";
  FetchMachineTitle(*this);
  optionWord = 0;
  if (!LoadConfiguration(*this, runName)) return FailRun();
  flags = bank_flags::kConfigured;
  SyncAllPairs(*this);
  ApplyEntries(*this);
}

// There is no report window: the user is told that the configuration cannot be used, and no
// rule or pair read before the failure stays.
void CVekBnkContext::FailRun() {
  DropConfiguration();
  AfxMessageBox(GetMachineTitle(*this) + L"\n" + LoadResString(strings::kMajorError), MB_ICONERROR | MB_OK);
  NotifyActionFinished(*this, runName);
  flags = 0;
}

void CVekBnkContext::CloseConfiguration(const char* name) {
  if (!name || runName != name || !Configured()) return;
  flags = (flags & ~bank_flags::kConfigured) | bank_flags::kLoading;
  DropConfiguration();
  flags &= ~bank_flags::kLoading;
}

void CVekBnkContext::DropConfiguration() {
  entries.clear();
  valGuards.clear();
  titleGuards.clear();
  helpGuards.clear();
  firstMaps.clear();
  secondMaps.clear();
  firstIndex.clear();
  secondIndex.clear();
}
