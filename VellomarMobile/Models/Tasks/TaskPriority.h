#pragma once

#include <string>

#include "VellomarAPI/Sources/Schema/Enums/UserTaskPriority.h"

// The labels of a task priority. The texts are localised at every call, so
// a change of the corporate wording shows at once.

// "High Priority"; the task rows and the priority picker show it.
std::string name(VellomarAPI::UserTaskPriority priority);
// The same text as `name`.
std::string formatted(VellomarAPI::UserTaskPriority priority);
// "High"; the task editor and detail show it.
std::string shortName(VellomarAPI::UserTaskPriority priority);
// The image asset drawn beside the priority ("icon_priority_high").
std::string icon(VellomarAPI::UserTaskPriority priority);
