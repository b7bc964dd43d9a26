// Data exchange between a dialog's numeric edits and its int members, for edits whose values
// have a range that the dialog checks with its own message: a text that is no number at all
// (empty, or too long for an int) must get that message too, and must never be stored as a
// wrapped word. It therefore reads as kNotANumber, which lies outside every range of such edits.
#pragma once

#include "platform/dialog.h"

constexpr int kNotANumber = -1;

// To the edit: the value in decimal. From the edit: its digits' value, or kNotANumber.
void DDX_Number(CDataExchange* dx, int id, int& value);

constexpr bool InRange(int value, int minimum, int maximum) { return minimum <= value && value <= maximum; }
