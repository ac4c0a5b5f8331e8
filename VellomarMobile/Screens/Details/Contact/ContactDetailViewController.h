#pragma once

#include "VellomarMobile/Screens/Details/Contact/ContactDetailViewModel.h"
#include "VellomarMobile/Screens/Details/Record/RecordDetailKindScreen.h"

// The contact screen, ContactDetailViewController (RecordDetailOpeners.h): the
// contact's header card over the tabs Details, Notes and Documents, with the
// record screen's bars and menu (see RecordDetailScreenViewController).
// Made with makeViewController<ContactDetailViewController>(viewModel) and
// pushed by the screen that opens the contact. Main thread only.
