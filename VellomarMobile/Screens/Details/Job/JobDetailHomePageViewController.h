#pragma once

#include "VellomarMobile/Screens/Details/Job/JobDetailKind.h"
#include "VellomarMobile/Screens/Details/Record/RecordDetailKindHome.h"

// The job's Details tab, JobDetailHomePageViewController (see
// RecordDetailKindHome): its rows open the description, the other details,
// a folder, and the company's and the contacts' record screens; the
// candidate matches, the other contacts and the compliance screens once
// they exist.

// The Details tab's table source and its section titles.
using JobDetailHomePageDataSource = RecordDetailHomePageDataSource;
using JobDetailHomePageTitleView = DetailPageTitleView;
