#pragma once

#include "VellomarMobile/Screens/Details/Company/CompanyDetailViewModel.h"
#include "VellomarMobile/Screens/Details/Record/RecordDetailKindScreen.h"

// The company screen, CompanyDetailViewController (RecordDetailOpeners.h): the
// company's header card over the tabs Details, Notes and Documents, with the
// record screen's bars and menu (see RecordDetailScreenViewController).
// Made with makeViewController<CompanyDetailViewController>(viewModel) and
// pushed by the screen that opens the company. Main thread only.
