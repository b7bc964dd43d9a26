// The eleven sections of the machine configuration display, in the order the list shows them.
// Each appends its rows at the end of the list; a section whose host items are absent, of another
// access class, unreadable or of the wrong size leaves out the rows that need them.
#pragma once

class ConfigurationList;

// The engine table: cylinders, ignition, injection.
void AppendCylinders(ConfigurationList& list);
void AppendIgnition(ConfigurationList& list);
void AppendInjection(ConfigurationList& list);
// The flywheel table: flywheel and phases, then the crankshaft and camshaft sensors.
void AppendFlywheelAndPhases(ConfigurationList& list);
void AppendPhaseSensors(ConfigurationList& list);
// The equipment.
void AppendLoadAndTurbo(ConfigurationList& list);
void AppendCutoffAndLimiter(ConfigurationList& list);
void AppendGearbox(ConfigurationList& list);
void AppendFuelAndCamshafts(ConfigurationList& list);
void AppendRevCounter(ConfigurationList& list);
void AppendOutputs(ConfigurationList& list);
