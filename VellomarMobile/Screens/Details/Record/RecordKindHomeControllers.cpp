// Each kind's Details tab's controller, made over the kind's tab as its
// page: this source reads the controller and the kinds' descriptions, and
// no kind's tab (the tab's opener, in the kind's `...DetailHomeScreens.cpp`,
// hands the tab over).

#include "VellomarMobile/Screens/Details/Record/RecordDetailKindHome.h"

#include "VellomarMobile/Screens/Details/Candidate/CandidateDetailHomePageViewController.h"
#include "VellomarMobile/Screens/Details/Company/CompanyDetailHomePageViewController.h"
#include "VellomarMobile/Screens/Details/Contact/ContactDetailHomePageViewController.h"
#include "VellomarMobile/Screens/Details/Job/JobDetailHomePageViewController.h"
#include "VellomarMobile/Screens/Details/Record/RecordDetailOpening.h"

const CandidateDetailKind::OpenHome CandidateDetailKind::openHome =
    &openedTab<CandidateDetailHomePageViewController, CandidateDetailKind::HomePage>;
const CompanyDetailKind::OpenHome CompanyDetailKind::openHome =
    &openedTab<CompanyDetailHomePageViewController, CompanyDetailKind::HomePage>;
const ContactDetailKind::OpenHome ContactDetailKind::openHome =
    &openedTab<ContactDetailHomePageViewController, ContactDetailKind::HomePage>;
const JobDetailKind::OpenHome JobDetailKind::openHome =
    &openedTab<JobDetailHomePageViewController, JobDetailKind::HomePage>;
