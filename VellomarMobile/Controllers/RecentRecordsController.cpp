/*
 * Compiles RecentRecordsController for SearchRecordKinds once, matching the header's extern
 * declaration.
 */
#include "VellomarMobile/Controllers/RecentRecordsController.h"
#include "VellomarMobile/Controllers/SettingsControllerCoding.h"

template class RecentRecordsController<SearchRecordKinds>;
