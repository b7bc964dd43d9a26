/*
 * Supplies the English wording of the gearbox set-up as a table from number to text. The constants
 * in setup_strings.h name the same numbers, one for each entry here, and the number is the sole
 * link between the two, so the compiler does not notice when they drift apart. The ranges follow
 * use: 17200 to 17621 hold labels, titles and messages, 18200 to 18206 the switch kinds, 19000 to
 * 19100 the context help, and 20000 to 20050 the longer explanations. The texts describe rules
 * that other code has to apply, so a changed limit or mode means a changed text too.
 */
#include "setup_strings.h"

namespace dralen {

// Entry 18200 is the one text with a placeholder, and a rewording must keep its %1. Within an
// entry the pieces are joined by the compiler: a comma between two of them would split the text
// into separate initialisers, and a missing trailing space would run two words together. Zero has
// two meanings in the help: in 19003 to 19005 it means always intervene, but in 19006 it switches
// to robotized operation, where the intervention times are not used. Several paragraphs recur,
// such as the note on the gap between switch limits in 19007, 19009, 19010 and 20020, and need the
// same edit in each place.
const platform::StringTable kSetupStrings = {
    {17200, L"NO DATA"},
    {17400, L"Gearbox setting"},
    {17401,
     L"Gearbox configuration format unknown\nYou first have to configure the gearbox\n"
     L"Action canceled"},
    {17402,
     L"Gearbox configuration has not been received from the machine\n"
     L"\nThe setting cannot be done yet"},
    {17403,
     L"No speed measurement is active for gear positions calculation\n"
     L"The setting cannot be done"},
    {17404,
     L"The two paddle switches and/or the two paddle commands are not activated\n"
     L"The setting cannot be done"},
    {17410, L"Gear"},
    {17420, L"REVERSE"},
    {17421, L"NEUTRAL"},
    {17430, L"On-Off switch"},
    {17431, L"Analog switch"},
    {17500, L"Minimum RPM value out of limits"},
    {17501, L"Minimum accelerator position value out of limits"},
    {17502, L"Minimum blanking time between two positions out of limits"},
    {17505, L"Minimum gear position value higher than the maximum one"},
    {17600, L"Gears potentiometer values recording"},
    {17601, L"Gears tailshaft ratio values recording"},
    {17610, L"Waiting to record"},
    {17620,
     L"Gearbox potentiometer value reading error\nThe value is higher than 5 volts\n"
     L"Action canceled"},
    {17621,
     L"Vehicle or engine stopped while gearbox position recording is in progress\n"
     L"Action canceled"},
    {18200, L"Type of switch selection (availiable from the %1 input selected)"},
    {18201, L"analog"},
    {18202, L"logic"},
    {18203, L"mixed"},
    {18204, L"calculated"},
    {18205, L"transmission"},
    {18206, L"differencial"},
    {19000, L"Select the number of gears of your gearbox, including reverse and neutral."},
    {19001,
     L"Select the gear to configure by clicking the corresponding tab.\n"
     L"For each gear, select its name and give the minimum and maximum positions of the gearbox "
     L"potentiometer or of the input variable if the input is calculated.\n"
     L"The intervention or cutting times for each gear are set in a separated map. On this map, you can "
     L"select the vertical scale input variable :\n"
     L"For exemple, if you need different times on the gears in function of the engine torque or engine "
     L"RPM ..."},
    {19002,
     L"Set for each gear the minimum and maximum positions\n - of gearbox pot tensions in millivolts if "
     L"the input is measured\n"
     L" - of input measurement variable if the input is calculated\n"
     L"by approaching with the slider and precising with the spin.\n"
     L"This two values definig a gear must be increasing :\nfor each gear, the maximum value is above (or "
     L"equal to) the minimum value."},
    {19003,
     L"Set the engine RPM below which no intervention is allowed when upshifting gear.\n"
     L"Set to 0 if you want to always intervene."},
    {19004,
     L"Set the engine RPM below which no intervention is allowed when downshifting gear.\n"
     L"Set to 0 if you want to always intervene."},
    {19005,
     L"Set the accelerator position (throttle, or accelerator pedal if motorized throttle) under which no "
     L"intervention is allowed when upshifting gear.\n"
     L"Set to 0 if you want to always intervene."},
    {19006,
     L"Set the time in milliseconds below which no new gear shift is allowed after a gear shifting. This "
     L"time is used to avoid repetitive interventions if the switch makes bounces.\n"
     L"\nIf this time is set to 0, the gearbox management is completely different.\n"
     L"The intervention will be maintained as long as the power switch is on, and the gears intervention "
     L"times are not used at all :\n"
     L"this is to be used with robotized gearboxes and not with sequential gearboxes."},
    {19007,
     L"Select the switch type set on your gearbox. The allowed types of switch depend on the switch input "
     L"measurement configuration.\n"
     L"LOGIC:\nThis is the standard On-Off switch: When ON, it sends ground to the ECU input and the "
     L"switch state is set to up shifting.\n"
     L"ANALOG:\nConstraint gauge type, this switch sends normally about 2500 millivolts to the ECU when "
     L"released.\n"
     L"When pushed, it sends a higher tension, 3500 to 4000 mv, when pulled, it send a lower tension, 1500 "
     L"to 1000 mv.\n"
     L"CALCULATED:\nYou can select a calculated switch with the inputs measurement configuration function. "
     L"Selecting calculated switch, you will also have to select the ECU variable on which the switch "
     L"state will be calculated (for example 'Throttle speed' to shift gear on fast pedal release).\n"
     L"ANALOG and CALCULATED:\nSet the limit (tension in millivolts or value) for up shifting gears above "
     L"witch the ECU must intervene.\n"
     L"Also set the limit (tension in millivolts or value) for down shifting.\n"
     L"Note that with the up and down state limits, you define a gap inside which there is no gear "
     L"shifting. The up shifting state can be triggered with a low value limit and down shifting state can "
     L"be triggered with a high value limit, or vice versa.\n"
     L"Note that the standard ECU calculation will only intervene (on injection and/or ignition) at up "
     L"gear shifting."},
    {19008,
     L"Set for this gear its display name. This name will be used in the ECU calculations to identify the "
     L"gear."},
    {19009,
     L"Select the up changing measurement input switch limit value (tension in millivolts or value) by "
     L"approaching with the slider and precising with the spin.\n"
     L"The limit for up shifting gears is the limit value outside witch the switch state is up shifting.\n"
     L"Note that with the up and down state limits, you define a gap inside which there is no gear "
     L"shifting. The up shifting state can be triggered with a low value limit and down shifting state can "
     L"be triggered with a high value limit, or vice versa."},
    {19010,
     L"Select the down changing measurement input switch limit value (tension in millivolts or value) by "
     L"approaching with the slider and precising with the spin.\n"
     L"The limit for down shifting gears is the gap limit value outside witch the switch state is down "
     L"shifting.\n"
     L"Note that with the up and down state limits, you define a gap inside which there is no gear "
     L"shifting. The up shifting state can be triggered with a low value limit and down shifting state can "
     L"be triggered with a high value limit, or vice versa."},
    {19011,
     L"To fill automatically the gears positions (gearbox potentiometer tensions or input position "
     L"variable values), press the 'Record gears' button. You will have to shift all the gears and press "
     L"'OK' for every gear to get its position, press 'Cancel' to stop and abort the recording."},
    {19100,
     L"Use context help to get tuning details.\n\nFirst choose the number of gears of your gearbox.\n"
     L"For each gear, select its name and the minimum and maximum positions of the gearbox potentiometer "
     L"or of the input variable if the input is calculated, so the ECU can recognise the gears position.\n"
     L"The intervention (on ignition and/or injection at upshifting, or on motorized throttle position "
     L"and/or ignition at downshifting) in milliseconds for each gear are set in separated maps.\n"
     L"\nThen, there are four common values for all gears:\nRPM LIMIT UPSHIFT :\n"
     L"the RPM under which no intervention is allowed when upshifting gears.\n"
     L"ACCELERATOR LIMIT UPSHIFT:\nthe accelerator position (throttle, or accelerator pedal if motorized "
     L"throttle) under which no intervention is allowed when upshifting gears.\n"
     L"RPM LIMIT DOWNSHIFT :\nthe RPM under which no intervention is allowed when downshifting gears.\n"
     L"BLANKING TIME :\nThe time in milliseconds, after a gear shift, below which no new gear shift is "
     L"allowed.\n"
     L"A blanking time set to 0 selects a robotized gearbox and not a sequential gearbox.\n"
     L"SWITCH TYPE:\nSelect an On-Off switch or an analog one, or a calulated one.\n"
     L"INTERVENTION AT GEAR UPSHIFT:\nIndicate if you want to cut off and/or modify ignition and/or if you "
     L"want to cut off injection, at gear upshifting at gear upshifting.\n"
     L"INTERVENTION AT GEAR DOWNSHIFTING:\nIndicate if you want to modify the motorized throttle position "
     L"(autoblip) and/or cutoff ignition at gear downshifting."},
    {20000,
     L"First choose the gears number of your gearbox.\nFOR EACH GEAR:\n"
     L" - Give its name and the minimum and maximum positions of the gearbox potentiometer or of the input "
     L"variable if the input is calculated, so the ECU can recognise the gear position.\n"
     L" - The intervention times (ignition and/or injection modification-cut off) in milliseconds for each "
     L"gear are set in a separated map.\n"
     L"\nIf you want Pandrix to fill the minimum and maximum gears positions, press the 'Record gears' "
     L"button after having created and named all the gears."},
    {20010,
     L"There are four common values for all gears:\nRPM LIMIT UPSHIFT:\n"
     L"The RPM under which no intervention is allowed when upshifting gear.\n"
     L"ACCELERATOR LIMIT UPSHIFT:\nThe accelerator position (throttle, or accelerator pedal if motorized "
     L"throttle) under which no intervention is allowed when upshifting gear.\n"
     L"RPM LIMIT DOWNSHIFT:\nThe RPM under which no intervention is allowed when downshifting gear.\n"
     L"BLANKING TIME :\nThe time in milliseconds, after a gear shift, below which no new gear shifting is "
     L"allowed."},
    {20020,
     L"First select the switch type.\nThe allowed types of switch depend on the switch input measurement "
     L"configuration.\n"
     L"For analog or calculated switches, select the values thresholds for up and down gear shifting, by "
     L"using for each one the slider to approach and the spin to be precise.\n"
     L"So, you define a gap inside which there is no gear shifting. The up shifting state can be triggered "
     L"with a low value limit and down shifting state can be triggered with a high value limit, or vice "
     L"versa."},
    {20030,
     L"This page allows to select the intervention type on ignition and/or injection when gear "
     L"upshifting.\n"
     L"CUT OFF:\nThe ignition and/or the injection will be stopped (no spark and/or no injection produced) "
     L"during all the gear shifting time. This time is defined independantly for each gear as the "
     L"intervention time.\n"
     L"MODIFICATION:\nWhile gear shifting, the ignition advance will be modified with the value selected "
     L"in the 'Ignition advance modification at gear shifting' map.\n"
     L"At gear shift ending, another map named 'Neutralisation slope of the ignition modification' allows "
     L"to choose the speed at which the advance comes back to normal value. This allows to avoid the shoks "
     L"at gear shifting by shifting the ignition advance, and progessively set it back to normal.\n"
     L"CUT OFF+MODIFICATION:\nIf you check both the ignition cut off and modification, the sparks will be "
     L"stopped while gear shifting, and at the end of gear shifting, the ignition comes back on shifted "
     L"advance and goes progressively back to normal value at the selected slope speed.\n"
     L"\nIGNITION CORRECTION MAPS:\nIf you select the ignition modification, you have two maps at your "
     L"disposal to describe the way you want to modify the ignition.\n"
     L"These two maps have selectable scales input variables to provide a very large flexibility to your "
     L"tuning."},
    {20040,
     L"This page allows to select the intervention type when gear downshifting.\n"
     L"IGNITION CUT OFF:\nThe ignition will be stopped (no spark produced) until the dog is declutched, or "
     L"the intervention time has elapsed if the gear could not shift.\n"
     L"THROTTLE MODIFICATION:\nThe intervention can only be done if the motorized throttle exists.\n"
     L"It allows to slightly accelerate the engine to ease the gear downshifting (autoblip).\n"
     L"While gear shifting, the throttle position will be modified with the value selected in the "
     L"'Throttle position modification at gear shifting' map.\n"
     L"At gear shift ending, the throttle position comes back to normal value (modification is "
     L"netralized).\n"
     L"\nTHROTTLE POSITION CORRECTION MAPS:\nIf you select the throttle position modification, you have a "
     L"map at your disposal to describe the way you want to modify the throttle position.\n"
     L"This map has selectable scales input variables to provide a very large flexibility to your tuning."},
    {20050,
     L"This function must be executed only after having created an named all the gears of the gearbox, in "
     L"the gears management page.\n"
     L"It will fill the positions of all the gears, one after the other, in the tabs order.\n"
     L"For each gear that it is ready to measure, it displays the gear name. Shift to this gear and press "
     L"'Record gear and go to next', or press 'Cancel' to stop and abort the recording."},
};

}  // namespace dralen
