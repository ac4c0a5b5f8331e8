#pragma once

#include "VellomarMobile/Screens/Details/Contact/ContactDetailKind.h"
#include "VellomarMobile/Screens/Details/Record/RecordDetailKindHome.h"

// The contact's Details tab, ContactDetailHomePageViewController (see
// RecordDetailKindHome): its cards open the summary, e-mail, other details
// and folder screens and the record screens of the contact's company and of
// the candidate the contact also is.

// The Details tab's table source and its section titles.
using ContactDetailHomePageDataSource = RecordDetailHomePageDataSource;
using ContactDetailHomePageTitleView = DetailPageTitleView;
