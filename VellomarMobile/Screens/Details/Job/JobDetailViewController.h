#pragma once

#include "VellomarMobile/Screens/Details/Job/JobDetailViewModel.h"
#include "VellomarMobile/Screens/Details/Record/RecordDetailKindScreen.h"

// The job screen, JobDetailViewController (RecordDetailOpeners.h): the
// job's header card over the tabs Details, Notes and Documents, with the
// record screen's bars and menu (see RecordDetailScreenViewController).
// Made with makeViewController<JobDetailViewController>(viewModel) and
// pushed by the screen that opens the job. Main thread only.
