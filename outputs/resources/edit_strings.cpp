/*
 * Holds the English messages, captions and help texts of the edit actions and dialogs as pairs of
 * id and text. The ids are written as plain numbers and have to agree with the constants in
 * namespace strings, through which code names them; the compiler does not check the match. The
 * French table repeats the same ids.
 */
#include "edit_strings.h"

namespace kestun {

// A new text needs its id here, in the header and in the French table. Captions 17100, 17200 and
// 17500 repeat the captions of dialogs 1013, 1014 and 1011, so a rewording has to be made in both
// places. Texts 18302 to 18304 name three meanings of a number (frequency, pulses per cycle, step
// duration), while 19001 is one help text covering all three. Help 19000 quotes the choice 'Not
// used command', so it must follow any renaming of that choice. The degree sign makes the file's
// encoding matter to the compiler.
const platform::StringTable kEditStrings = {
    {17015, L"VELTRANE MAJOR ERROR\nThis Veltrane cannot be used and cannot be saved:\nCommand table format unknown\nAction canceled"},
    {17016, L"The data to be tuned has not been received from the machine\n\nThe setting can not be done yet"},
    {17017, L"The configuration has first to be corrected before operating on the map\nAction canceled"},
    {17100, L"Auxiliary output configuration"},
    {17200, L"Peak and hold device command"},
    {17201, L"No peak"},
    {17202, L"No peak regulation"},
    {17203, L"No hold regulation"},
    {17500, L"RPM counter configuration"},
    {17502, L"The command paired with the rev-counter output does not allow to set the configuration.\nYou have first to unpair the twin command"},
    {17503, L"No rev-counter output is known by the ECU"},
    {17700, L"NO DATA"},
    {17800, L"Value edition error.\nPlease, repeat again."},
    {17801, L"It should be better to CANCEL and first correct the other twin command"},
    {17802, L"Twin command configuration cannot work\nIt is better to first tune the positive twin command if you need this one to be the negative command part"},
    {17803, L"Twin command configuration cannot work\nYou cannot acces to positive command configurations until the other twin command is corrected"},
    {17900, L"Differential PID electric motor"},
    {17901, L"Integral PID electric motor"},
    {18300, L"Output state to Ground"},
    {18301, L"Command output inverted"},
    {18302, L"PWM frequency"},
    {18303, L"Pulses # for 720° engine cycle"},
    {18304, L"Steps duration in milliseconds of the stepper command"},
    {19000, L"Select an availiable configuration of the output between the four categories.\nAll the outputs do not have the same capabilities.\nNote that following the engine configuration, the configuration is fixed and the choice is not enabled.\nIf you do not need this output, select 'Not used command' for all the four categories."},
    {19001, L"This is used to set the pulses number per engine cycle or the PWM frequency, or the steps duration of the stepper motors."},
    {19002, L"This ECU output operates in Peak and Hold mode.\nThe output regulates the current of the controlled device.\nThe Peak current allows the actuator to be opened quickly and the Hold current (normally lower) allows it to be kept open without heating it excessively.\nPositioning the Peak current and Hold current level higher than what the actuator can consume produces an On-Off type command."},
    {19003, L"This ECU output supports two modes of control, On-Off or Push-Pull.\nPUSH-PULL:\nThe output sets ground or +15 (battery tension).\nON-OFF:\nThe ouput commands only by the ground, which is the standard command use."},
    {19004, L"The output can be direct or inverted.\nDIRECT:\nThe 1st part of the command is active (device commanded to ground), and the 2nd part is not.\nINVERTED:\nThe 1st part of the command is passive (device not commanded to ground), and the 2nd active.\nWhen inverted, the device goes reverse."},
    {19005, L"You have selected a fixed ouput mode.\nIt will output ground if this box is checked.\nIf this box is not checked, it will output the 12 volts battery tension if it is a push-pull output, or nothing if it is an open drain output."},
};

}  // namespace kestun
