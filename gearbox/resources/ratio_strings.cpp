// Strings of the speed-ratio set-up dialog: the refusals of its pages, the context help and the
// page explanations.
#include "setup_variants.h"

namespace dralen {

// Maps numeric ids to the texts shown around the ratio set-up. The 175xx entries refuse an input,
// the 230xx entries explain single settings or, for 23006, the whole procedure, and the 240xx
// entries introduce the gear page and the speed page in turn. The ids are bare numbers here, so
// changing one means changing it wherever the text is requested.
const platform::StringTable kRatioStrings = {
    {17512, L"The tolerance must be below 1.000000 (100%)"},
    {17513, L"No speed measurement is selected to calculate the gear positions"},
    {23000,
     L"Select the gear to configure by clicking the corresponding tab.\n"
     L"For each gear, select its name and give the ratio between the engine speed and the gearbox "
     L"tailshaft speed."},
    {23001,
     L"Set for each gear the ratio between the engine speed and the gearbox tailshaft speed by approaching "
     L"with the slider and precising with the spin.\n"
     L"For each gear the ratio is equal to the engine speed divided by the gearbox tailshaft speed."},
    {23002,
     L"To fill automatically the gears positions (ratio between the engine speed and the gearbox tailshaft "
     L"speed) and the tolerance of the gearbox tailshaft speed ratios, press the 'Record gears' button. "
     L"You will have to shift all the gears and press 'OK' for every gear to get its speeds ratio, press "
     L"'Cancel' to stop and abort the recording."},
    {23003,
     L"The delay to accept a new gear position is the minimum time in milliseconds for the ECU to validate "
     L"a new position when it no longer finds the correct speed ratio of the position that it had "
     L"previously validated.\n"
     L"A too short delay will produce the acceptance of a new position on a false one, because the engine "
     L"speed has simply gone through a tailshaft speed ratio, without staying there.\n"
     L"For example when you declutch to change gear, the engine speed drops and can just pass through the "
     L"tailshaft speed ratios of the higher gearbox positions."},
    {23004,
     L"The delay to accept the neutral position is the minimum time in milliseconds for the ECU to "
     L"validate neutral when it no longer finds a good ratio between the engine speed and the gearbox "
     L"tailshaft speed.\n"
     L"A too short time will produce the acceptance of neutral in an erroneous way, because the engine "
     L"speed is simply out of the ratio of the previously validated gearbox position.\n"
     L"For example when declutching to gearshift, the engine speed drops and may take some time to find "
     L"the right ratio of the new engaged gear."},
    {23005,
     L"It is the tolerance of the ratio between the engine speed and gearbox tailshaft speed.\n"
     L"This tolerance gives the zone around which the ratio is accepted.\n"
     L"For example:\n"
     L"- a tolerance of 0.0000 will require that the ratio between the engine speed and the tailshaft "
     L"speed be perfect, which is never the case, and the ECU will remain always in neutral because it "
     L"will never be able to validate a gearbox position.\n"
     L"- a tolerance of 0.1000 (10%) will allow the ratio between the engine speed and the gearbox "
     L"tailshaft speed may have 10% error. That is, if the declared ratio for a gearbox position is 4.000, "
     L"the gearbox position will be accepted between 3.6000 (-10%) and 4.4000 (+10%).\n"
     L"A too large tolerance will cause the range around which the speed ratios of the different gears are "
     L"accepted overlap and that two gearbox positions can correspond to the same engine speed."},
    {23006,
     L"Use context help to get tuning details.\n"
     L"\n"
     L"First select which speed measurement gives the gearbox tailshaft speed.\n"
     L"\n"
     L"Then choose the number of gears of your gearbox.\n"
     L"For each gear, choose its name and give the ratio between the engine speed and the gearbox "
     L"tailshaft speed so that the ECU can recognize the engaged position.\n"
     L"\n"
     L"Then there is three values common to all gears.\n"
     L"TOLERANCE:\n"
     L"This is the tolerance of the ratio between the engine speed and the gearbox tailshaft speed. It "
     L"gives the zone around which the speed ratio is accepted.\n"
     L"DELAY FOR NEW GEAR:\n"
     L" is the minimum time in milliseconds for the ECU to validate a new gear when the ECU can no longer "
     L"find the correct ratio between the engine speed and the gearbox tailshaft speed of the position "
     L"that it had previously validated.\n"
     L"DELAY FOR NEUTRAL:\n"
     L"This is the minimum time in milliseconds for the ECU validates neutral when it no longer finds a "
     L"good ratio between the engine speed and the gearbox tailshaft speed."},
    {24000,
     L"First choose the gears number of your gearbox.\n"
     L"FOR EACH GEAR:\n"
     L" - Give its name and the ratio between the engine speed and the gearbox tailshaft speed, so the ECU "
     L"can recognise the gear position.\n"
     L"\n"
     L"If you want Pandrix to fill the gears positions ratios and the tolerance of the ratios, press the "
     L"'Record gears' button after having created and named all the gears.\n"
     L"\n"
     L"Finally, give the minimum time to accept a new gear position and the minimum time to accept the "
     L"neutral position."},
    {24001,
     L"Select which speed measurement gives the gearbox tailshaft speed.\n"
     L"This speed allows to calculate the ratio between the engine speed and the gearbox tailshaft speed, "
     L"so the ECU can recognise the gear position."},
};

}  // namespace dralen
