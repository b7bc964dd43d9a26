/*
 * Builds the dialog templates of the inputs configuration and of the map scale choice, and the
 * table that holds both with English texts. The two builder functions fix ids, positions and
 * styles, and take only the texts as parameters, so one layout serves several languages. The three
 * limit rows of the configuration dialog come from LimitRow, which places its controls relative to
 * one y position.
 */
#include "action_dialogs.h"

#include "action_resource.h"
#include "platform/commctrl.h"
#include "platform/msgbox.h"

namespace plovar {
namespace {

constexpr DWORD kPopup = DS_MODALFRAME | WS_POPUP | WS_CAPTION | WS_SYSMENU;
// A drop-down list lets the user pick an entry but not type one.
constexpr DWORD kList = CBS_DROPDOWNLIST | WS_VSCROLL | WS_TABSTOP;
// One row can be selected at a time, and the column headers do not act as buttons.
constexpr DWORD kReportList = LVS_REPORT | LVS_SINGLESEL | LVS_NOSORTHEADER | WS_BORDER | WS_TABSTOP;
constexpr DWORD kLine = SS_ETCHEDHORZ;
// Names for the two trailing flags of a control, enabled and then visible. A control that is
// hidden but enabled must therefore spell out true before kHidden.
constexpr bool kDisabled = false, kHidden = false;

using Controls = std::vector<platform::ControlTemplate>;

// One value of the strategy panel: its title between two lines, its value text and note, and
// below them its up-down control and trackbar; `line` is the y of the two lines.
struct LimitIds {
  // Filled by position at the calls of LimitRow. All members are int, so two swapped ids would
  // still compile and put the wrong control in place.
  int lineLeft, lineRight, title, value, note, spin, track;
};

Controls LimitRow(const LimitIds& ids, const wchar_t* title, const wchar_t* note, int line, int rightLineWidth,
                  DWORD spinStyle, DWORD trackStyle) {
  return {{ids.lineLeft, WC_STATIC, L"", kLine, 15, line, 10, 1},
          {ids.lineRight, WC_STATIC, L"", kLine, 96, line, rightLineWidth, 1},
          {ids.title, WC_STATIC, title, SS_LEFT, 29, line - 4, 63, 8},
          {ids.value, WC_STATIC, L"", SS_LEFT, 15, line + 6, 50, 12, kDisabled},
          {ids.note, WC_STATIC, note, SS_LEFT, 67, line + 6, 549, 11},
          {ids.spin, UPDOWN_CLASS, L"", spinStyle, 15, line + 19, 12, 12, kDisabled},
          {ids.track, TRACKBAR_CLASS, L"", TBS_HORZ | WS_TABSTOP | trackStyle, 27, line + 20, 589, 12, kDisabled}};
}

}  // namespace

// Creates the fixed controls first and then appends the three limit rows. The caption is left
// empty. The cell editor starts hidden, to the right of the buttons, and both strategy combo boxes
// start disabled. Their height of 120 includes the dropped list, as usual for a drop-down combo
// box, so it may exceed the group around them.
platform::DialogTemplate ConfigurationDialog(const ConfigurationTexts& t) {
  Controls controls = {
      {IDOK, WC_BUTTON, t.ok, BS_DEFPUSHBUTTON | WS_TABSTOP, 30, 394, 70, 14},
      {IDCANCEL, WC_BUTTON, t.cancel, BS_PUSHBUTTON | WS_TABSTOP, 130, 394, 70, 14},
      {IDC_MEASUREMENT_GROUP, WC_BUTTON, t.measurementGroup, BS_GROUPBOX, 7, 7, 616, 100},
      {IDC_MEASUREMENT_LIST, WC_LISTVIEW, L"", kReportList, 14, 17, 602, 83},
      {IDC_SPEED_GROUP, WC_BUTTON, t.speedGroup, BS_GROUPBOX, 7, 110, 616, 100},
      {IDC_SPEED_LIST, WC_LISTVIEW, L"", kReportList, 14, 120, 602, 83},
      {IDC_CELL_EDITOR, WC_COMBOBOX, L"", kList, 494, 396, 129, 120, true, kHidden},
      {IDC_STRATEGY_LINE_LEFT, WC_STATIC, L"", kLine, 7, 217, 9, 1},
      {IDC_STRATEGY_LINE_RIGHT, WC_STATIC, L"", kLine, 85, 217, 538, 1},
      {IDC_STRATEGY_TITLE, WC_STATIC, t.strategyTitle, SS_LEFT, 20, 213, 63, 8},
      {IDC_REPLACEMENT_GROUP, WC_BUTTON, t.replacementGroup, BS_GROUPBOX, 7, 221, 616, 63},
      {IDC_REPLACEMENT, WC_COMBOBOX, L"", kList, 14, 231, 270, 120, kDisabled},
      {IDC_REPLACEMENT_NOTE, WC_STATIC, t.replacementNote, SS_LEFT, 286, 231, 330, 12},
      {IDC_ACTIVATION_GROUP, WC_BUTTON, t.activationGroup, BS_GROUPBOX, 7, 287, 616, 98},
      {IDC_ACTIVATION, WC_COMBOBOX, L"", kList, 14, 297, 270, 120, kDisabled},
      {IDC_ACTIVATION_NOTE, WC_STATIC, t.activationNote, SS_LEFT, 286, 297, 330, 12},
  };
  // The y positions keep each row inside its group: the fixed value row, at 250, ends at 282 in a
  // group that ends at 284 (221 + 63); the short circuit row, at 351, ends at 383 in one that ends
  // at 385 (287 + 98). Moving a group means moving its rows as well. Only the fixed value row has
  // arrow keys on its up-down control and a trackbar without ticks.
  for (const Controls& row :
       {LimitRow({IDC_FIXED_LINE_LEFT, IDC_FIXED_LINE_RIGHT, IDC_FIXED_TITLE, IDC_FIXED_VALUE, IDC_FIXED_NOTE,
                  IDC_FIXED_SPIN, IDC_FIXED_TRACK},
                 t.fixedTitle, t.fixedNote, 250, 520, UDS_ARROWKEYS, TBS_NOTICKS),
        LimitRow({IDC_BLACKOUT_LINE_LEFT, IDC_BLACKOUT_LINE_RIGHT, IDC_BLACKOUT_TITLE, IDC_BLACKOUT_VALUE,
                  IDC_BLACKOUT_NOTE, IDC_BLACKOUT_SPIN, IDC_BLACKOUT_TRACK},
                 t.blackOutTitle, t.blackOutNote, 316, 369, 0, 0),
        LimitRow({IDC_SHORT_LINE_LEFT, IDC_SHORT_LINE_RIGHT, IDC_SHORT_TITLE, IDC_SHORT_VALUE, IDC_SHORT_NOTE,
                  IDC_SHORT_SPIN, IDC_SHORT_TRACK},
                 t.shortTitle, t.shortNote, 351, 520, 0, 0)})
    controls.insert(controls.end(), row.begin(), row.end());
  // The controls are moved into the template, so the vector must not be used after this.
  return {IDD_INPUTS_CONFIGURATION, L"", 630, 415, std::move(controls), kPopup};
}

// Two combo boxes, each with its label to the right: the boxes end at x 228 (14 + 214) and the
// labels begin at 230. The horizontal choice starts disabled, the vertical one enabled.
platform::DialogTemplate MapScaleDialog(const MapScaleTexts& t) {
  return {IDD_MAP_SCALE,
          t.caption,
          367,
          86,
          {
              {IDOK, WC_BUTTON, t.ok, BS_DEFPUSHBUTTON | WS_TABSTOP, 30, 65, 50, 14},
              {IDCANCEL, WC_BUTTON, t.cancel, BS_PUSHBUTTON | WS_TABSTOP, 107, 65, 50, 14},
              {IDC_SCALE_GROUP, WC_BUTTON, t.group, BS_GROUPBOX, 7, 7, 353, 50},
              {IDC_VERTICAL_INPUT, WC_COMBOBOX, L"", kList, 14, 19, 214, 120},
              {IDC_HORIZONTAL_INPUT, WC_COMBOBOX, L"", kList, 14, 35, 214, 120, kDisabled},
              {IDC_VERTICAL_LABEL, WC_STATIC, t.vertical, SS_LEFT, 230, 19, 122, 12},
              {IDC_HORIZONTAL_LABEL, WC_STATIC, t.horizontal, SS_LEFT, 230, 35, 122, 12},
          },
          kPopup};
}

// The texts are matched to the struct members by position and are all of the same type, so their
// order must follow the declaration exactly; a swap would compile and show a wrong label. The map
// scale dialog uses one text twice, as caption and as group title. The table is filled while the
// program starts, so static initialisers in other source files must not count on it.
const std::vector<platform::DialogTemplate> kActionDialogs = {
    ConfigurationDialog({L"OK", L"Cancel", L"Mesurement channels selection", L"Speed channels selection",
                         L"ERROR STRATEGY", L"Replacement value on error",
                         L"Standard or fixed value, or variable to get value from on error measurement", L"Fixed value",
                         L"Fixed value to set as measurement replacement  when an error is detected",
                         L"Error activation",
                         L"Standard activation, or variable selected to activate error measurement", L"Black out error",
                         L"Limit value of error activation variable before black out error triggering",
                         L"Short circuit error",
                         L"Limit value of error activation variable before short circuit error triggering"}),
    MapScaleDialog({L"Map scale input data selection", L"OK", L"Cancel", L"Map scale input data selection",
                    L"Map vertical data", L"Map horizontal data"}),
};

}  // namespace plovar
