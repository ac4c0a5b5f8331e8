/*
 * Instantiates the job screen's opener, so its code is emitted here.
 */
#include "VellomarMobile/Screens/Details/Job/JobDetailViewController.h"

#include "VellomarMobile/Screens/Details/RecordDetailOpening.h"

template struct RecordDetailOpener<JobDetailViewController, JobDetailViewModel>;
