/*
 * Holds message texts of the plug-in, each under the numeric id by which code asks for it.
 * CDralenApp.cpp puts the address of this table into the module's resources, next to the common,
 * reset and set-up string tables, so its ids share one number space with theirs. Because another
 * file takes that address, the table needs external linkage, which a const object gets only from
 * an extern declaration seen before its definition. The texts are plain data without placeholders.
 */
#include "string_table.h"

namespace dralen {

// The id ties a text to its callers: wording can change here alone, an id cannot. Ids rise through
// the table, with gaps between groups, and none occurs twice. GearboxCheck joins the texts it
// loads with a line break, one for each failed rule, so a break inside such a text would read as
// an extra report line; only 17011 and 17014 contain breaks. Some rules need two texts: 18032 is a
// neutral gear whose ratio is not 0, 18033 another gear whose ratio is 0.
const platform::StringTable kStrings = {
    {17011, L"Machine connection switch off\nAction aborted"},
    {17014, L"VELTRANE MAJOR ERROR\nThis Veltrane cannot be used and cannot be saved:\nHomogeneity control of gearbox calibration aborted.\nContact Quiral"},
    {17300, L"Gearbox configuration errors"},
    {17503, L"Minimum time to accept a new gear position out of limits"},
    {17504, L"Minimum time to leave a gear to shift into neutral out of limits"},
    {18000, L"Gearbox configuration not known by the ECU, gearbox is to be configured"},
    {18001, L"No gear in the gearbox configuration, gearbox is to be configured"},
    {18002, L"Too many gears in the gearbox configuration, gearbox is to be configured"},
    {18003, L"Error in gear changing configuration values, gearbox is to be configured"},
    {18004, L"A gearbox with only one position is not operative, gearbox is to be configured"},
    {18005, L"Two positions cannot have the same name, gearbox is to be configured"},
    {18010, L"Gear shift signal switch configuration not known by the ECU, gearbox is to be configured"},
    {18012, L"No gear shift signal switch configuration, gearbox is to be configured"},
    {18013, L"More than one gear shift signal switch configuration, gearbox is to be configured"},
    {18014, L"Invalid gear shift signal switch configuration, gearbox is to be configured"},
    {18015, L"The gear shift signal switch is configured while not exiting, gearbox is to be configured"},
    {18016, L"Type of requested intervention on gear shifting not known, gearbox is to be configured"},
    {18017, L"Intervention on gear shifting not accepted with a gear position measured by speed, gearbox is to be configured"},
    {18018, L"No speed measurement is selected to calculate the gear positions, gearbox is to be configured"},
    {18020, L"The speed measurement requested to calculate the gear position is not active, input measurement and gearbox are to be configured"},
    {18021, L"Several speed measurements are requested to calculate the gear position, gearbox is to be configured"},
    {18022, L"Configuration of the paddle operation not known, gearbox is to be configured"},
    {18023, L"Error in paddle-shif configuration values, gearbox is to be configured"},
    {18030, L"Error in gear names, gearbox is to be configured"},
    {18031, L"Error in gear positions measurements, gearbox is to be configured"},
    {18032, L"The speed ratio at neutral gear must be 0, gearbox is to be configured"},
    {18033, L"The speed ratio can only be 0 at neutral gear, gearbox is to be configured"},
    {18034, L"In the gear positions there must be a neutral gear, gearbox is to be configured"},
    {18035, L"In the gear positions there can only be one neutral gear, gearbox is to be configured"},
    {18036, L"The gears names must be successive, gearbox is to be configured"},
    {18050, L"Scale input data configuration error on upshift intervention time map, map inputs are to be configured"},
    {18051, L"Scale input data configuration error on ignition advance modification map, map inputs are to be configured"},
    {18052, L"Scale input data configuration error on ignition advance slope map, map inputs are to be configured"},
    {18053, L"Scale input data configuration error on downshift intervention time map, map inputs are to be configured"},
    {18054, L"Scale input data configuration error on throttle position modification map, map inputs are to be configured"},
    {18055, L"Scale input data configuration error on injection  cutoff map, map inputs are to be configured"},
};

}  // namespace dralen
