// Strings of the paddle-shift set-up dialog and its pages: the refusals of its gear checks and
// pages, the context help of every control, the page explanations and the recorder's help.
#include "setup_variants.h"

namespace dralen {

// The ids fall into three bands: 17506 to 17519 are refusals, the 25000s context help for
// controls, and the 26000s the explanations shown on the pages, with 26050 for the recorder. Many
// rules are told more than once: 25100 repeats the wording of 25022 and 25021, and 25001 that of
// 25002 to 25004, so a change must reach each copy. Limits quoted here, such as 100 to 10000 ms,
// also stand in the dialog labels. Adjacent literals join without a separator, so the space that
// ends a piece keeps two words apart.
const platform::StringTable kPaddleStrings = {
    {17506, L"The speed ratio can only be 0 at neutral gear"},
    {17507, L"The speed ratio at neutral gear must be 0"},
    {17508, L"In the gear positions there can only be one neutral gear"},
    {17509, L"In the gear positions there must be a neutral gear"},
    {17510, L"A gearbox with only one position is not operative"},
    {17511, L"Two positions cannot have the same name"},
    {17514, L"The gears positions names must be successive"},
    {17515, L"Pressure of compressor start pressure not lower than its pressure of stop"},
    {17516, L"Exceeding of the mini-maxi configuration values of mid Neutral"},
    {17517, L"Exceeding of the maxi configuration values of Downshift"},
    {17518, L"Exceeding of the maxi configuration values of Upshift"},
    {17519,
     L"The upshift command delay after the cutoff and the upshift command precharge duration cannot be "
     L"both activated"},
    {25000, L"Select the number of gears of your gearbox, including reverse and neutral."},
    {25001,
     L"Select the gear to configure by clicking the corresponding tab.\n"
     L"\n"
     L"NAME OF THE GEAS:\n"
     L"Set its name to each gear. This name will be used in the ECU calculations to identify the gear.\n"
     L"The gear names must be given in ascending and successive order. For example: Reverse – Neutral – "
     L"1st – 2nd...\n"
     L"\n"
     L"POSITION MEASUREMENT:\n"
     L"Set for each gear the minimum and maximum positions\n"
     L" - of gearbox pot tensions in millivolts if the input is measured\n"
     L" - of input measurement variable if the input is calculated.\n"
     L"This two values definig a gear must be increasing :\n"
     L"for each gear, the maximum value is above (or equal to) the minimum value.\n"
     L"\n"
     L"GEAR RATIO:\n"
     L"Set for each gear the ratio between the engine speed and the gearbox tailshaft speed.\n"
     L"For each gear the ratio is equal to the engine speed divided by the gearbox tailshaft speed.\n"
     L"For the Neutral gear and for it only, this ratio must be null."},
    {25002,
     L"Set its name to this gear. This name will be used in the ECU calculations to identify the gear.\n"
     L"The gear names must be given in ascending and successive order. For example: Reverse – Neutral – "
     L"1st – 2nd..."},
    {25003,
     L"Set for each gear the minimum and maximum positions\n"
     L" - of gearbox pot tensions in millivolts if the input is measured\n"
     L" - of input measurement variable if the input is calculated.\n"
     L"This two values definig a gear must be increasing :\n"
     L"for each gear, the maximum value is above (or equal to) the minimum value."},
    {25004,
     L"Set for each gear the ratio between the engine speed and the gearbox tailshaft speed.\n"
     L"For each gear the ratio is equal to the engine speed divided by the gearbox tailshaft speed.\n"
     L"For the Neutral gear and for it only, this ratio must be null."},
    {25005,
     L"To fill automatically the gears positions (gearbox potentiometer tensions or input position "
     L"variable values), press the 'Record gears' button. You will have to shift all the gears and press "
     L"'OK' for every gear to get its position, press 'Cancel' to stop and abort the recording."},
    {25006,
     L"Set the time in milliseconds below which no new gear shift is allowed after a gear shifting.\n"
     L"This time must be a minimum of 100 milliseconds (0.1 seconds) and a maximum of 10000 milliseconds "
     L"(10 seconds)."},
    {25007,
     L"Select the gear lever switch type set on your gearbox. The allowed types of switch depend on the "
     L"switch input measurement configuration.\n"
     L"LOGIC:\n"
     L"This is the standard On-Off switch: When ON, it sends ground to the ECU input and the switch state "
     L"is set to up shifting.\n"
     L"ANALOG:\n"
     L"Constraint gauge type, this switch sends normally about 2500 millivolts to the ECU when released.\n"
     L"When pushed, it sends a higher tension, 3500 to 4000 mv, when pulled, it send a lower tension, 1500 "
     L"to 1000 mv.\n"
     L"CALCULATED:\n"
     L"You can select a calculated switch with the inputs measurement configuration function. Selecting "
     L"calculated switch, you will also have to select the ECU variable on which the switch state will be "
     L"calculated.\n"
     L"ANALOG and CALCULATED:\n"
     L"Set the limit (tension in millivolts or value) for up shifting gears above witch the ECU must "
     L"intervene.\n"
     L"Also set the limit (tension in millivolts or value) for down shifting.\n"
     L"Note that with the up and down state limits, you define a gap inside which there is no manual gear "
     L"shifting. The up shifting state can be triggered with a low value limit and down shifting state can "
     L"be triggered with a high value limit, or vice versa."},
    {25008,
     L"Select the up changing measurement input switch limit value (tension in millivolts or value).\n"
     L"The limit for up shifting gears is the limit value outside witch the switch state is up shifting.\n"
     L"Note that with the up and down state limits, you define a gap inside which there is no gear "
     L"shifting. The up shifting state can be triggered with a low value limit and down shifting state can "
     L"be triggered with a high value limit, or vice versa."},
    {25009,
     L"Select the down changing measurement input switch limit value (tension in millivolts or value).\n"
     L"The limit for down shifting gears is the gap limit value outside witch the switch state is down "
     L"shifting.\n"
     L"Note that with the up and down state limits, you define a gap inside which there is no gear "
     L"shifting. The up shifting state can be triggered with a low value limit and down shifting state can "
     L"be triggered with a high value limit, or vice versa."},
    {25010,
     L"The air pressure supplied by the compressor is required to activate the Up and Down valves.\n"
     L"\n"
     L"Specify the compressor pressure below which gear shifts on the paddle-shift gearbox are inhibited.\n"
     L"A null compressor pressure limit never inhibits gear shifts in the paddle-shift gearbox."},
    {25011,
     L"The air pressure supplied by the compressor is needed to activate the Up and Down valves.\n"
     L"To control the compressor, the compressor command of the ECU must be validated.\n"
     L"\n"
     L"Specify the air pressure below which the compressor starts.\n"
     L"Specify the air pressure above which the compressor stops.\n"
     L"For example, start the compressor below 8.5 bars and stop it above 9.5 bars."},
    {25012,
     L"Check this box if your gearbox needs this function:\n"
     L"It allows the ECU to shift partially to Neutral between 1st gear and Reverse. It does this by "
     L"pulsing the valve several times, while checking if the gear goes to Neutral."},
    {25013,
     L"Configure the settings for shifting from 1st gear to neutral:\n"
     L"To slow down the actuator, the ECU can simultaneously activate both the Up and Down valves for a "
     L"few milliseconds; a duration of 0 disables this function.\n"
     L"Afterward, the ECU sends pulses to the Down valve. You must configure the duration of each pulse "
     L"(default: 8 milliseconds), the time interval between pulses (default: 450 milliseconds), and the "
     L"maximum number of pulses to be performed (default: 5 pulses)."},
    {25014,
     L"Configure the settings for shifting from reverse gear to neutral:\n"
     L"To ensure that the gearbox is correctly engaged in the reverse gear, the ECU can activate the Down "
     L"valves for a few milliseconds (already in reverse so no movement is allowed), a duration of 0 "
     L"disables this function.\n"
     L"Afterward, the ECU sends pulses to the Up valve. You must configure the duration of each pulse "
     L"(default: 8 milliseconds), the time interval between pulses (default: 450 milliseconds), and the "
     L"maximum number of pulses to be performed (default: 5 pulses)."},
    {25015,
     L"Specify the maximum permissible engine speed after a downshift: The maximum downshift engine speed "
     L"is equal to the maximum engine speed x by the ratio of the engaged gear / by the ratio of the "
     L"target gear. If the current engine speed exceeds the maximum downshift engine speed, downshifting "
     L"is prohibited.\n"
     L"Specify the maximum downshift accelerator position (throttle, or accelerator pedal if motorized "
     L"throttle): If the accelerator position exceeds this threshold, downshifting is prohibited.\n"
     L"\n"
     L"You can specify a delay for activating the Down valve command after the downshift intervention "
     L"(cutoff and blip).\n"
     L"\n"
     L"You can hold the command after shifting gear to stabilize the gear position.\n"
     L"\n"
     L"You can require that the actuator be repositioned to return it to its original position if the "
     L"return spring is too weak to return the gear shift lever to the initial position quickly enough."},
    {25016,
     L"You can specify a delay for activating the Up valve command after the upshift intervention "
     L"(cutoff), or you can specify a delay for activating the upshift intervention (cutoff) after the "
     L"start of the Up valve command.\n"
     L"However, only one of these two delays can be used, never both at the same time.\n"
     L"\n"
     L"You can hold the command after shifting gear to stabilize the gear position.\n"
     L"\n"
     L"You can require that the actuator be repositioned to return it to its original position if the "
     L"return spring is too weak to return the gear shift lever to the initial position quickly enough."},
    {25017,
     L"If the automatic upshift request switch exists (enabled in the inputs configuration), you must "
     L"specify the minimum engine speed and the minimum accelerator position (throttle, or accelerator "
     L"pedal if motorized throttle) from which the ECU will shift up by itself.\n"
     L"\n"
     L"Shifting from Reverse to Neutral and from Neutral to 1st gear must be performed using the paddle Up "
     L"switch or manually with the gear lever, and automatic gear shifting operates only from 1st to 2nd "
     L"gear and upwards.\n"
     L"\n"
     L"Even when auto mode is active, the driver can shift up at any time using the paddle Up switch or "
     L"manually with the gear lever. He can also shift down using the paddle Down switch or manually.\n"
     L"\n"
     L"- Minimum engine speed for automatic upshifting: Engine speed from which the ECU will upshift.\n"
     L"- Minimum accelerator position for automatic upshifting: This is the minimum accelerator position "
     L"required (throttle, or accelerator pedal if motorized throttle) for automatic gear shifting to "
     L"operate. If the accelerator position drops below this value, automatic gear shifting is not "
     L"performed."},
    {25018,
     L"Select the engine speed limits below which no intervention on engine operation will be done.\n"
     L"These limits are only used for manual gear shifting, what means with the gear lever.\n"
     L"Two engine speed limits must be given:\n"
     L"1) The RMP below which interventions (ignition cutoff, ignition advance modification, and injection "
     L"cutoff) for a gear lever upshift are not performed.\n"
     L"2) The RMP below which interventions (ignition cutoff, blip-motorized throttle position "
     L"modification) for a gear lever downshift are not performed."},
    {25019,
     L"GEAR DOWNSHIFT PERMISSION:\n"
     L"Two boxes can be checked:\n"
     L"1) Allow downshift from 1st gear to Neutral: If this function is disabled, the only way to shift "
     L"from 1st gear to Neutral is using the gear lever.\n"
     L"2) Allow downshift from Neutral to Reverse: If this function is disabled, the only way to shift "
     L"from Neutral to Reverse is using the gear lever."},
    {25020,
     L"GEAR UPSHIFT PERMISSION:\n"
     L"Two boxes can be checked:\n"
     L"1) Allow upshift from Reverse to Neutral: If this function is disabled, the only way to shift from "
     L"Reverse to Neutral is using the gear lever.\n"
     L"2) Allow upshift from Neutral to 1st gear: If this function is disabled, the only way to shift from "
     L"Neutral to 1st gear is using the gear lever."},
    {25021,
     L"If you request a downshift by pressing the paddle Down switch on the steering wheel, the ECU "
     L"executes the downshift by controlling the paddle Up and paddle Down valves and by executing the "
     L"interventions on engine operation. These interventions are performed only if the currently engaged "
     L"gear is equal to or higher than the 2nd gear.\n"
     L"\n"
     L"Conversely, if you request a manual downshift using the gear lever switch, the ECU only executes "
     L"the interventions on engine operation, and this only if the engine speed threshold allowing "
     L"interventions during downshifts with the gear lever has been reached."},
    {25022,
     L"If you request an upshift by pressing the paddle Up switch on the steering wheel, the ECU executes "
     L"the upshift by controlling the paddle Up and paddle Down valves and by executing the interventions "
     L"on engine operation. These interventions are performed only if the currently engaged gear is equal "
     L"to or higher than the 1st gear.\n"
     L"\n"
     L"Conversely, if you request a manual upshift using the gear lever switch, the ECU only executes the "
     L"interventions on engine operation, and this only if the engine speed threshold allowing "
     L"interventions during upshifts with the gear lever has been reached."},
    {25100,
     L"Use context help to get tuning details.\n"
     L"\n"
     L"GEAR UPSHIFT:\n"
     L"If you request an upshift by pressing the paddle Up switch on the steering wheel, the ECU executes "
     L"the upshift by controlling the paddle Up and paddle Down valves and by executing the interventions "
     L"on engine operation. These interventions are performed only if the currently engaged gear is equal "
     L"to or higher than the 1st gear.\n"
     L"Conversely, if you request a manual upshift using the gear lever switch, the ECU only executes the "
     L"interventions on engine operation, and this only if the engine speed threshold allowing "
     L"interventions during upshifts with the gear lever has been reached.\n"
     L"\n"
     L"GEAR DOWNSHIFT:\n"
     L"If you request a downshift by pressing the paddle Down switch on the steering wheel, the ECU "
     L"executes the downshift by controlling the paddle Up and paddle Down valves and by executing the "
     L"interventions on engine operation. These interventions are performed only if the currently engaged "
     L"gear is equal to or higher than the 2nd gear.\n"
     L"Conversely, if you request a manual downshift using the gear lever switch, the ECU only executes "
     L"the interventions on engine operation, and this only if the engine speed threshold allowing "
     L"interventions during downshifts with the gear lever has been reached."},
    {26000,
     L"First choose the gears number of your gearbox.\n"
     L"FOR EACH GEAR:\n"
     L" - Give its name and the minimum and maximum positions of the gearbox potentiometer or of the input "
     L"variable if the input is calculated, so the ECU can recognise the gear position.\n"
     L" - Give the ratio between the engine speed and the gearbox tailshaft speed. For the Neutral gear and "
     L"for it only, this ratio must be null.\n\n"
     L"If you want Pandrix to fill the minimum and maximum gears positions, press the 'Record gears' button "
     L"after having created and named all the gears."},
    {26010,
     L"Wait time in milliseconds before a new gear shift is permitted.\n"
     L"The minimum allowed wait time is 100 milliseconds, and the maximum is 10000 milliseconds."},
    {26020,
     L"SWITCH SET ON THE GEARBOX LEVER:\n"
     L"For analog or calculated switches, select the values thresholds for up and down gear shifting.\n"
     L"So, you define a gap inside which there is no gear shifting. The up shifting state can be triggered "
     L"with a low value limit and down shifting state can be triggered with a high value limit, or vice "
     L"versa.\n"
     L"INTERVENTIONS LIMITS FOR MANUAL SHIFTING:\n"
     L"Set the RMP below which, for a gear lever upshift, interventions on engine operation are not "
     L"performed.\n"
     L"Set the RMP below which, for a gear lever downshift, interventions on engine operation are not "
     L"performed."},
    {26030,
     L"The air pressure given by the compressor is needed to activate the Up and Down valves.\n"
     L"To control the compressor, the compressor command of the ECU must be enabled.\n"
     L"For example, start the compressor below 8.5 bars and stop it above 9.5 bars."},
    {26040,
     L"This function allows the ECU to shift partially to Neutral between 1st gear and Reverse. It does "
     L"this by pulsing the valve several times, while checking if the engage gear goes to Neutral."},
    {26050,
     L"This function must be executed only after having created all the gears of the gearbox.\n"
     L"It indicates the name of the gear to be measured. Engage this gear and press 'Record gear and go to "
     L"next'. \n"
     L"Use the buttons Activate the valve Up and Down to change gears if you do not have a manual gear "
     L"lever."},
};

}  // namespace dralen
