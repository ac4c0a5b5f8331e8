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

OpenedTab<CandidateDetailHomePageViewController> CandidateDetailKind::openHome(
    const std::shared_ptr<HomePage>& tab) {
  return openedTab<CandidateDetailHomePageViewController>(tab);
}

OpenedTab<CompanyDetailHomePageViewController> CompanyDetailKind::openHome(
    const std::shared_ptr<HomePage>& tab) {
  return openedTab<CompanyDetailHomePageViewController>(tab);
}

OpenedTab<ContactDetailHomePageViewController> ContactDetailKind::openHome(
    const std::shared_ptr<HomePage>& tab) {
  return openedTab<ContactDetailHomePageViewController>(tab);
}

OpenedTab<JobDetailHomePageViewController> JobDetailKind::openHome(
    const std::shared_ptr<HomePage>& tab) {
  return openedTab<JobDetailHomePageViewController>(tab);
}
