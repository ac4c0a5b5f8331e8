#pragma once

#include "VellomarMobile/Screens/Details/Company/CompanyDetailKind.h"
#include "VellomarMobile/Screens/Details/Record/RecordDetailKindHome.h"

// The company's Details tab, CompanyDetailHomePageViewController (see
// RecordDetailKindHome): its cards open the summary, e-mail, other details,
// folder, phone numbers, locations, subsidiaries and terms screens and the
// primary contact's and the parent company's record screens.

// The Details tab's table source and its section titles.
using CompanyDetailHomePageDataSource = RecordDetailHomePageDataSource;
using CompanyDetailHomePageTitleView = DetailPageTitleView;
