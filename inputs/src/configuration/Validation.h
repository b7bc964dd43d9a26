// The inputs configuration dialog's validation of its edited table: the homogeneity check's rules
// in their order, on the edited table, with the dialog's candidate lists as the judge of
// variables and one check code per measurement (the first rule it fails). The dialog tests no
// replacement for a gear position measured by speed (the normalisation clears it) and applies
// the sensor mode and teeth rules to speed measurements that receive status texts A.
//
// Then the normalisation that cleans every record before the table is committed.
#pragma once

#include <cstdint>
#include <vector>

#include "configuration/CandidateLists.h"
#include "configuration/EditedTable.h"

class CVekSenContext;

// Per measurement its check code (0 not connected, 1 connected and correct, else the first rule
// that failed) with the message the homogeneity check gives that failure (none for 0 and 1).
using CheckCodes = std::vector<RuleFailure>;

CheckCodes ValidateConfiguration(CVekSenContext& ctx, const EditedTable& table, const CandidateLists& candidates);
// No code is 2 or more.
bool IsValid(const CheckCodes& codes);

// Clears what a record's channel and roles leave unused: every word of a measurement that is not
// connected, the sensor mode and teeth off speed channels, the scale input where none is allowed,
// the replacement of a gear position computed by the ECU, the limits and activation of a
// measurement without replacement.
void NormaliseTable(const CVekSenContext& ctx, EditedTable& table);
