// Strings of the restricted set-up dialogs: the context help and the page explanations.
#include "setup_variants.h"

namespace dralen {

// The entries form two parallel sets: 21000 to 22001 ask for position limits alone, while 27000 to
// 28001 also cover the ratio between engine speed and tailshaft speed. A text in one set has its
// counterpart 6000 higher, so 22000 pairs with 28000. Texts 22001 and 28001 are identical and must
// be edited together. The summaries differ on purpose: 21001 lists four locked common values,
// 27001 lists one. None of these ids occurs in kSetupStrings. Adjacent literals join with no
// separator, so a piece that breaks between words carries its own trailing space. The quoted
// 'Record gears' has to match the button caption in kGearPage.
const platform::StringTable kRestrictedStrings = {
    {21000,
     L"Select the gear to configure by clicking the corresponding tab.\n"
     L"For each gear, select the minimum and maximum positions of the gearbox potentiometer or of the "
     L"input variable if the input is calculated."},
    {21001,
     L"Use context help to get tuning details.\n"
     L"\n"
     L"Your access rights don't allow you to change the number of position of your gearbox, nor their "
     L"names.\n"
     L"For each gear, select the minimum and maximum positions of the gearbox potentiometer or of the "
     L"input variable if the input is calculated, so the ECU can recognise the gears position.\n"
     L"\n"
     L"Then, there are four common values for all gears that your access rights don't allow you to "
     L"modify:\n"
     L"- the RPM under which no intervention is allowed when upshifting gears.\n"
     L"- the accelerator position (throttle, or accelerator pedal if motorized throttle) under which no "
     L"intervention is allowed when upshifting gears.\n"
     L"- the RPM under which no intervention is allowed when downshifting gears.\n"
     L"- The time in milliseconds, after a gear shift, below which no new gear shift is allowed. A "
     L"blanking time set to 0 selects a robotized gearbox and not a sequential gearbox."},
    {22000,
     L"For each gear position, give the minimum and maximum positions of the gearbox potentiometer or of "
     L"the input variable if the input is calculated, so the ECU can recognise the gear position.\n"
     L"\n"
     L"If you want Pandrix to fill the minimum and maximum gears positions, press the 'Record gears' "
     L"button."},
    {22001,
     L"For analog or calculated switches, select the values thresholds for up and down gear shifting, by "
     L"using for each one the slider to approach and the spin to be precise.\n"
     L"So, you define a gap inside which there is no gear shifting. The up shifting state can be triggered "
     L"with a low value limit and down shifting state can be triggered with a high value limit, or vice "
     L"versa."},
    {27000,
     L"Select the gear to configure by clicking the corresponding tab.\n"
     L"For each gear, give the minimum and maximum positions of the gearbox potentiometer or of the input "
     L"variable if the input is calculated, and give also the ratio between the engine speed and the "
     L"gearbox tailshaft speed.\n"
     L"For the Neutral gear and for it only, this ratio must be null."},
    {27001,
     L"Use context help to get tuning details.\n"
     L"\n"
     L"Your access rights don't allow you to change the number of position of your gearbox, nor their "
     L"names.\n"
     L"For each gear, select the minimum and maximum positions of the gearbox potentiometer or of the "
     L"input variable if the input is calculated, so the ECU can recognise the gears position, and give "
     L"also the ratio between the engine speed and the gearbox tailshaft speed.\n"
     L"\n"
     L"Then, there is one common value for all gears that your access rights don't allow you to modify:\n"
     L"- The time in milliseconds, after a gear shift, below which no new gear shift is allowed."},
    {28000,
     L"For each gear position, give the minimum and maximum positions of the gearbox potentiometer or of "
     L"the input variable if the input is calculated, so the ECU can recognise the gear position, and give "
     L"also the ratio between the engine speed and the gearbox tailshaft speed.\n"
     L"For the Neutral gear and for it only, this ratio must be null.\n"
     L"\n"
     L"If you want Pandrix to fill the minimum and maximum gears positions, press the 'Record gears' "
     L"button."},
    {28001,
     L"For analog or calculated switches, select the values thresholds for up and down gear shifting, by "
     L"using for each one the slider to approach and the spin to be precise.\n"
     L"So, you define a gap inside which there is no gear shifting. The up shifting state can be triggered "
     L"with a low value limit and down shifting state can be triggered with a high value limit, or vice "
     L"versa."},
};

}  // namespace dralen
