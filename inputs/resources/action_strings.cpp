/*
 * Holds the English texts that go with the inputs configuration, each under a numeric id: error
 * messages, column titles, captions of the error strategy panel and two long help texts. It is
 * pure data without logic; code finds a text by its id, so an id must keep its meaning when the
 * wording changes. Some texts quote others, such as the help text 20000, which names the 'Channel
 * use' column titled by 18502, so a rename has to be made in both places.
 */
#include "action_strings.h"

namespace plovar {

// Entries are not sorted by id: 18300 stands before 17200. Equal texts keep separate ids, as 17200
// and 17202 or 19008 and 19010 do, so merging them would leave an id without text. Five texts
// (19000, 19005, 19007, 19012, 19013) contain "%1", the place for a name; an edit must keep it.
// Long texts are adjacent literals that the compiler joins without adding anything, so blanks and
// \n must be written inside them, and a stray comma would split the entry. The ° in 20001 needs
// the file's encoding to match what the compiler expects.
const platform::StringTable kActionStrings = {
    {17016, L"The data to be tuned has not been received from the machine\n\nThe setting cannot yet be done"},
    {17017,
     L"VELTRANE MAJOR ERROR\nThis Veltrane cannot be used and cannot be saved:\nInputs configuration table format "
     L"unknown\nAction canceled"},
    {17018, L"Inputs configuration cannot be used by the ECU\nPlease first correct the remaining errors"},
    {17019,
     L"The requested configuration of this measurement input does not allow to use a lines scale variable of speed "
     L"conversion"},
    {18300, L"Inputs configuration"},
    {17200, L"NO DATA"},
    {17201, L"NO AVAILABLE DATA"},
    {17202, L"NO DATA"},
    {17304, L"Resistive measurement"},
    {17305, L"Analogic measurement"},
    {17410, L"Calculated from gearbox tailshaft speed ratio"},
    {18403, L"Direct measurement"},
    {18500, L"Mesurement name"},
    {18501, L"Channel name"},
    {18502, L"Channel use"},
    {18503, L"teeth #"},
    {18504, L"Lines scale input"},
    {18505, L"Commentary"},
    {19000, L"ERROR STRATEGY on \"%1\""},
    {19001, L"STANDARD ERROR STRATEGY"},
    {19002, L"FIXED VALUE SELECTION"},
    {19003, L"STANDARD ERROR TRIGGER"},
    {19004, L"Black-out error"},
    {19005, L"Limit value of input \"%1\" before black-out error triggering"},
    {19006, L"Short circuit error"},
    {19007, L"Limit value of input \"%1\" before short circuit error triggering"},
    {19008, L"Lambda error"},
    {19009, L"Richness minimum movement before error"},
    {19010, L"Lambda error"},
    {19011, L"Maximum gap time for movement before error, in milliseconds"},
    {19012, L"Limit value of trigger \"%1\" before black-out error triggering"},
    {19013, L"Limit value of trigger \"%1\" before short circuit error triggering"},
    {19014, L"Black-out error custom triggering"},
    {19015, L"Short circuit error custom triggering"},
    {20000,
     L"ECU MEASUREMENTS LIST:\n"
     L"Every measurement is described on one line of the list:\n"
     L"- its name\n"
     L"- the ECU channel by which it is done, or not connected if the measurement is not used\n"
     L"- the parameters of this channel\n"
     L"- the commentary\n"
     L"CONFIGURATION CHOICE:\n"
     L"To modify a measurement configuration, click on the cell of the configuration part  that you want to modify, in the measurement line.\n"
     L"In the combo list of the availiable choices that apears, select the desired configuration.\n"
     L"The configuration is then udated pointing out the errors to repair.\n"
     L"Note that the combo lists of selection only show the really availiable possibilities for the context.\n"
     L"For example:\n"
     L" - If you choose to execute a measurement by a transmission channel (Ferolak sensor selection),\n"
     L" - or if you choose to execute a measurement by an already calculated value (internal calculation or auxiliary CAN selection),\n"
     L"You then have to point out in the 'Channel use' cell' which variable will give the channel input value.\n"
     L"You may also have to adapt the conversion map of this channel to its new input type.\n"
     L"ECU MEASUREMENTS CONFIGURATION:\n"
     L"Changing the channel of a measurement has some effects on the hardware and on the software.\n"
     L"HARDWARE EFFECTS:\n"
     L"Some measurement channels are the physical inputs of the ECU, which are its connector pins.\n"
     L"To change a channel on a measurement will force you to modify the ECU harness.\n"
     L"For example, if the throttle position, was set on the Analog channel 1 that comes from pin 'X',\n"
     L"and you select now Analog channel 2 that comes from pin 'Y', you will have to unplug the wire on pin 'X' ang plug it back in connector pin 'Y'.\n"
     L"If you need more measurements than availiable with the physical ECU intputs,\n"
     L" - you can add external sensors connected to the ECU through its main communication bus Ferolak.\n"
     L" - you can also get measurements from the auxiliary CAN-BUS that would be sent by other devices types (vehicle ABS, ...).\n"
     L"SOFTWARE EFFECTS:\n"
     L"The application calculation (engine management or so) does not examine by which channel comes the measurements informations from.\n"
     L"What is important is that the measurement exists (an active channel is selected) or not (Measurement not connected).\n"
     L"The ECU will configure itself following the different measurements activity sates.\n"
     L"For example:\n"
     L"If you activate the accelerator pedale position measurement,\n"
     L"the ECU measures this pedal position (you will also have to execute the pedal calibration function).\n"
     L"And if you want that this measurement to be used to manage the intake motorised throttle, you also have to configure an output for motorised throttle management.\n"
     L"\n"
     L"For complementary details, see input configuration documentation."},
    {20001,
     L"MEASUREMENT ERROR STRATEGY:\n"
     L"A strategy of measurement error is made of two parts :\n"
     L" - Measurement error detection\n"
     L" - mending of measurement error\n"
     L"For each measurement, the ECU has de default error strategy.\n"
     L"Originally, it knows how to detect the electric problems of black-out and short circuit on it analogic or resistive inputs.\n"
     L"It also knows how to detect errors on communication busses when a device does not send any more the requested data.\n"
     L"When it detects one of these errors, it replaces the measurement by a standard value.\n"
     L"For example :\n"
     L"A measurement error on engine temperature sensor induces this temperature to be set to 80°C.\n"
     L"For complementary details on defaut errors strategies, see input configuration documentation.\n"
     L"\n"
     L"CONFIGURATION OF MEASUREMENT ERROR STRATEGY:\n"
     L"You can define your own error strategy for each measurement.\n"
     L"First, select the desired measurement in the measurements list.\n"
     L"REPLACEMENT VALUE:\n"
     L"In the combo box, select 'Fixed value' and set it with the slider and the spin, or for a more elaborated strategy, select a pilot module variable that will hold the replacement value when an error is detected.\n"
     L"So this value can be a value resulting of a complex calculation chain.\n"
     L"ERROR DETECTION:\n"
     L"When a replacement value is selected, you MUST define your own error detection.\n"
     L"Two possibilities :\n"
     L"1) operating range of the measurement input:\n"
     L"Select with the sliders and the spins the two limit values of the operating range.\n"
     L"Oustside this range, the measurement will be declared in error, either black-out, either short circuit.\n"
     L"For example,\n"
     L" - for an analogic sensor like a pressure sensor, the black-out value is 125 (millivolts) and the short circuit one is 4900.\n"
     L" - for a resistive sensor like a temperature sensor, the black-out value is 4900 (millivolts) and the short circuit one is 125.\n"
     L"2) Error triggering variable:\n"
     L"You can also defone an error triggering variable, that can also be a pilot module value, resulting from a complex calculation,\n"
     L"or a connexion error state variable, to be used if the measurement input is a value received from the auxiliary CAN-BUS,\n"
     L"or anyelse variable calculated or measure by the ECU.\n"
     L"So, the error wil not be no more detected on the measurement input value, but from the value of this error triggering variable.\n"
     L"Now, define in the same way the range of this error triggering variable for which the measurement is valid\n"
     L"and outside which the measurement will be declared in error.\n"
     L"\n"
     L"For complementary details, see input configuration documentation."},
};

}  // namespace plovar
