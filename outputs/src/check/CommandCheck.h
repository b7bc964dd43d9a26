// The check of one command: its record against its table entry, the catalogue and the table
// header. It sets the command's status, marks its configuration variable correct or in error
// and gives the report window the command's lines.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "platform/cstring.h"

class CVekCmdContext;

// 1 when the command passed every check.
int CheckCommand(CVekCmdContext& ctx, std::size_t i);

class CommandCheck {
 public:
  CommandCheck(CVekCmdContext& ctx, std::size_t i);
  int Run();

 private:
  using Words = std::vector<std::uint16_t>;

  // Each rule answers whether the checks go on.
  bool RecordForm();
  void StructureMarks();
  bool SynchronousInjection();
  bool AllowedCode();
  void ScaleInputs();
  void Parameter();
  bool Modes();
  bool PeakAndHold(std::uint32_t mode);
  bool Twin();

  void Pass();
  void Finish();
  void Fail(std::uint32_t messageId);
  bool Known(std::size_t pairLow);
  std::uint32_t Info(std::int32_t query, std::uint32_t code) const;
  bool Open() const;

  CVekCmdContext& ctx_;
  std::size_t i_;
  std::uint32_t serial_;
  CStringA variable_;
  Words record_;  // the words this check judges, also kept as the command's checked copy
  std::uint16_t code_ = 0;
  int result_ = 1;
  CString text_;
};
