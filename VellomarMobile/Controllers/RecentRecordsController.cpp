#include "VellomarMobile/Controllers/RecentRecordsController.h"

template class RecentRecordsController<SearchRecordKinds>;
