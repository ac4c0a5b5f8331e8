// The openers of the screens of the kinds with the Details, Notes and
// Documents tabs alone (RecordDetailOpeners.h), made here, where the
// screens are complete. The candidate's screen and each kind's Details tab
// make theirs in their own sources.

#include "VellomarMobile/Screens/Details/Company/CompanyDetailViewController.h"
#include "VellomarMobile/Screens/Details/Contact/ContactDetailViewController.h"
#include "VellomarMobile/Screens/Details/Job/JobDetailViewController.h"
#include "VellomarMobile/Screens/Details/Record/RecordDetailOpening.h"

template struct RecordDetailOpener<CompanyDetailViewController, CompanyDetailViewModel>;
template struct RecordDetailOpener<ContactDetailViewController, ContactDetailViewModel>;
template struct RecordDetailOpener<JobDetailViewController, JobDetailViewModel>;
