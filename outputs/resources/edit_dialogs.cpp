/*
 * Builds the four edit dialog templates from one set of texts, so ids, styles and positions are
 * written once and only the wording differs by language. Each builder takes an EditDialogTexts and
 * returns one template; EditDialogs gathers the four into a vector. The English list is made here
 * from kEnglish, and the French file calls the same EditDialogs with its own texts. A layout
 * change therefore reaches both languages, and widths must fit the longer wording of the two.
 */
#include "edit_dialogs.h"

#include "edit_dialog_parts.h"
#include "edit_resource.h"
#include "platform/msgbox.h"

namespace kestun {
namespace {

using namespace parts;

// The pulses combo uses kSortedList, so CBS_SORT orders its entries as text, with "10" ahead of
// "2". Code that fills or reads it can't take an entry's position as its insertion order.
platform::DialogTemplate RevCounterDialog(const EditDialogTexts& t) {
  // Each control is id, class, text, style, then x, y, width and height. The margin is 7 on both
  // sides: the group boxes end at 7 + 226 = 233 and Cancel at 183 + 50 = 233, in a width of 240.
  return {IDD_REV_COUNTER, t.revCaption, 240, 146,
          {{IDC_REV_GROUP, WC_BUTTON, t.revGroup, BS_GROUPBOX, 7, 7, 226, 40},
           {IDC_REV_PULSES, WC_COMBOBOX, L"", kSortedList, 14, 22, 40, 120},
           {IDC_REV_PULSES_LABEL, WC_STATIC, t.revPulses, SS_LEFT, 60, 24, 166, 10},
           {IDC_REV_NOTE_GROUP, WC_BUTTON, t.revNoteGroup, BS_GROUPBOX, 7, 52, 226, 66},
           {IDC_REV_NOTE, WC_STATIC, t.revNote, SS_LEFT, 14, 64, 212, 50},
           {IDOK, WC_BUTTON, t.ok, kDefault, 123, 126, 50, 14},
           {IDCANCEL, WC_BUTTON, t.cancel, kPush, 183, 126, 50, 14}},
          kPopup};
}

// Two rows 20 apart, each a sorted combo with its label 2 lower so that the text lines up with the
// combo's. The combo height of 120 covers the dropped-down list, not just the closed box, which is
// why it may exceed the dialog's 96.
platform::DialogTemplate MapScaleDialog(const EditDialogTexts& t) {
  return {IDD_MAP_SCALE, t.scaleCaption, 260, 96,
          {{IDC_SCALE_GROUP, WC_BUTTON, t.scaleGroup, BS_GROUPBOX, 7, 7, 246, 62},
           {IDC_VERTICAL_INPUT, WC_COMBOBOX, L"", kSortedList, 14, 20, 140, 120},
           {IDC_VERTICAL_LABEL, WC_STATIC, t.verticalInput, SS_LEFT, 160, 22, 86, 10},
           {IDC_HORIZONTAL_INPUT, WC_COMBOBOX, L"", kSortedList, 14, 40, 140, 120},
           {IDC_HORIZONTAL_LABEL, WC_STATIC, t.horizontalInput, SS_LEFT, 160, 42, 86, 10},
           {IDOK, WC_BUTTON, t.ok, kDefault, 143, 76, 50, 14},
           {IDCANCEL, WC_BUTTON, t.cancel, kPush, 203, 76, 50, 14}},
          kPopup};
}

// The family combos use kList without CBS_SORT, so entries keep the order in which they are added
// and an index stays meaningful. ES_NUMBER on the parameter blocks typed non-digits but not pasted
// ones, and sets no range, so the reader of the field still has to check the value.
platform::DialogTemplate SettingsDialog(const EditDialogTexts& t) {
  // The family rows are 18 apart: 20, 38, 56, 74. The two mode boxes are independent check boxes,
  // so Windows does not make them exclusive. IDC_NOTE starts empty and gets its text at run time.
  return {IDD_COMMAND_SETTINGS, t.settingsCaption, 330, 248,
          {{IDC_SETTINGS_GROUP, WC_BUTTON, t.settingsGroup, BS_GROUPBOX, 7, 7, 316, 152},
           {IDC_ONOFF_LABEL, WC_STATIC, t.onOffFamily, SS_LEFT, 14, 22, 110, 10},
           {IDC_ONOFF_FAMILY, WC_COMBOBOX, L"", kList, 130, 20, 185, 120},
           {IDC_PWM_LABEL, WC_STATIC, t.pwmFamily, SS_LEFT, 14, 40, 110, 10},
           {IDC_PWM_FAMILY, WC_COMBOBOX, L"", kList, 130, 38, 185, 120},
           {IDC_ANGULAR_LABEL, WC_STATIC, t.angularFamily, SS_LEFT, 14, 58, 110, 10},
           {IDC_ANGULAR_FAMILY, WC_COMBOBOX, L"", kList, 130, 56, 185, 120},
           {IDC_SYNCHRONOUS_LABEL, WC_STATIC, t.synchronousFamily, SS_LEFT, 14, 76, 110, 10},
           {IDC_SYNCHRONOUS_FAMILY, WC_COMBOBOX, L"", kList, 130, 74, 185, 120},
           {IDC_PARAMETER, WC_EDIT, L"", kNumber, 14, 96, 50, 12},
           {IDC_PARAMETER_LABEL, WC_STATIC, t.parameter, SS_LEFT, 70, 98, 245, 10},
           {IDC_INVERSION, WC_BUTTON, t.inversion, kCheck, 14, 114, 200, 10},
           {IDC_PUSH_PULL_MODE, WC_BUTTON, t.pushPullMode, kCheck, 14, 128, 100, 10},
           {IDC_PEAK_HOLD_MODE, WC_BUTTON, t.peakHoldMode, kCheck, 120, 128, 100, 10},
           {IDC_PEAK_HOLD_TUNING, WC_BUTTON, t.peakHoldTuning, kPush, 14, 141, 90, 14},
           {IDC_PEAK_HOLD_LABEL, WC_STATIC, t.peakHoldLabel, SS_LEFT, 110, 143, 205, 10},
           {IDC_NOTE_GROUP, WC_BUTTON, t.noteGroup, BS_GROUPBOX, 7, 164, 316, 58},
           {IDC_NOTE, WC_STATIC, L"", SS_LEFT, 14, 176, 302, 42},
           {IDOK, WC_BUTTON, t.ok, kDefault, 213, 228, 50, 14},
           {IDCANCEL, WC_BUTTON, t.cancel, kPush, 273, 228, 50, 14}},
          kPopup};
}

// The peak type, then each value as a group box with its spins, the value and its label.
platform::DialogTemplate PeakHoldDialog(const EditDialogTexts& t) {
  // WS_GROUP on the first radio opens the group that makes the two peak types exclusive. The spins
  // have no buddy styles, so they don't write to the value texts beside them: each "0" stays until
  // code handles the spin's notification and sets the new text. Three spins, at x 14, 26 and 38,
  // serve the single duration value.
  return {IDD_PEAK_HOLD, t.peakCaption, 260, 190,
          {{IDC_PEAK_TYPE_GROUP, WC_BUTTON, t.peakTypeGroup, BS_GROUPBOX, 7, 7, 246, 40},
           {IDC_PEAK_WHOLE_DURATION, WC_BUTTON, t.wholeDuration, kRadio | WS_GROUP, 14, 18, 232, 10},
           {IDC_PEAK_UNTIL_CURRENT, WC_BUTTON, t.untilCurrent, kRadio, 14, 31, 232, 10},
           {IDC_DURATION_GROUP, WC_BUTTON, t.durationGroup, BS_GROUPBOX, 7, 52, 246, 40},
           {IDC_DURATION_SPIN_100, UPDOWN_CLASS, L"", kSpin, 14, 66, 10, 14},
           {IDC_DURATION_SPIN_10, UPDOWN_CLASS, L"", kSpin, 26, 66, 10, 14},
           {IDC_DURATION_SPIN_1, UPDOWN_CLASS, L"", kSpin, 38, 66, 10, 14},
           {IDC_DURATION_VALUE, WC_STATIC, L"0", SS_LEFT, 54, 68, 60, 10},
           {IDC_DURATION_LABEL, WC_STATIC, t.durationLabel, SS_LEFT, 120, 68, 126, 10},
           {IDC_PEAK_CURRENT_GROUP, WC_BUTTON, t.peakCurrentGroup, BS_GROUPBOX, 7, 97, 246, 30},
           {IDC_PEAK_CURRENT_SPIN, UPDOWN_CLASS, L"", kSpin, 14, 109, 10, 14},
           {IDC_PEAK_CURRENT_VALUE, WC_STATIC, L"0", SS_LEFT, 30, 111, 60, 10},
           {IDC_PEAK_CURRENT_LABEL, WC_STATIC, t.peakCurrentLabel, SS_LEFT, 96, 111, 150, 10},
           {IDC_HOLD_CURRENT_GROUP, WC_BUTTON, t.holdCurrentGroup, BS_GROUPBOX, 7, 132, 246, 30},
           {IDC_HOLD_CURRENT_SPIN, UPDOWN_CLASS, L"", kSpin, 14, 144, 10, 14},
           {IDC_HOLD_CURRENT_VALUE, WC_STATIC, L"0", SS_LEFT, 30, 146, 60, 10},
           {IDC_HOLD_CURRENT_LABEL, WC_STATIC, t.holdCurrentLabel, SS_LEFT, 96, 146, 150, 10},
           {IDOK, WC_BUTTON, t.ok, kDefault, 143, 170, 50, 14},
           {IDCANCEL, WC_BUTTON, t.cancel, kPush, 203, 170, 50, 14}},
          kPopup};
}

// Filled by position, in the order of the fields of EditDialogTexts. All fields have the same
// type, so two swapped lines still compile and show up as wrong labels, and a missing line shifts
// the rest and leaves the last field null. Entries 8 and 9 are equal on purpose of position: one
// is scaleCaption, the other scaleGroup.
const EditDialogTexts kEnglish = {
    L"OK",
    L"Cancel",
    L"RPM counter configuration",
    L"Rev-counter configuration",
    L"Pulses # every engine 720° cycle",
    L"Configuration note",
    L"Help",
    L"Map scale input data selection",
    L"Map scale input data selection",
    L"Map vertical data",
    L"Map horizontal data",
    L"Auxiliary output configuration",
    L"Command settings",
    L"On-Off commands types",
    L"PWM commands types",
    L"Engine angular commands types",
    L"Engine synchronous commands types",
    L"PWM frequency or cycle number of pulses",
    L"Output signal inversion",
    L"Peak and Hold mode",
    L"Push-Pull mode",
    L"Peak and Hold tuning",
    L"Peak and Hold regulation configuration",
    L"Selected command usage note",
    L"Peak and hold device command",
    L"Type of peak regulation",
    L"Current regulation on all Peak duration then switch to hold",
    L"Switch to Hold when Peak current is reached",
    L"Peak part duration",
    L"Peak duration in microseconds",
    L"Peak part current",
    L"Current level of Peak part in Amperes",
    L"Hold part current",
    L"Current level of Hold part in Amperes",
};

}  // namespace

// Outside the unnamed namespace because the French file links to it. It reads nothing but its
// argument and constants, so it can run during static initialization of another file.
std::vector<platform::DialogTemplate> EditDialogs(const EditDialogTexts& t) {
  return {RevCounterDialog(t), MapScaleDialog(t), SettingsDialog(t), PeakHoldDialog(t)};
}

// The extern declaration in edit_dialogs.h gives this const external linkage; without that include
// it would be local to this file. The vector is filled during static initialization, so other
// static initializers may take its address but should not count on its contents.
const std::vector<platform::DialogTemplate> kEditDialogs = EditDialogs(kEnglish);

}  // namespace kestun
