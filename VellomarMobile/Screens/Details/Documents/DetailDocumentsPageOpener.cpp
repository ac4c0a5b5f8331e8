#include "VellomarMobile/Screens/Details/Documents/DetailDocumentsPageViewController.h"
#include "VellomarMobile/Screens/Details/Documents/DetailDocumentsPageViewModel.h"
#include "VellomarMobile/Screens/Details/Record/RecordDetailOpening.h"
#include "VellomarMobile/Screens/Details/Record/RecordDetailTabs.h"

// Every kind's Documents tab is this page, made over the kind's whole view
// model, which the page's own source does not read.
VELLOMAR_RECORD_KINDS(VELLOMAR_RECORD_DOCUMENTS_TAB_OPENER)
