#include "VellomarMobile/Screens/Details/Contact/ContactDetailHomePageViewController.h"

#include "VellomarMobile/Screens/Details/RecordDetailOpening.h"
#include "VellomarMobile/Screens/Details/RecordDetailSharedScreens.h"

template struct RecordTabOpener<ContactDetailHomePageViewController,
                                ContactDetailHomePageViewModel>;

ContactDetailHomePageViewController::Screens ContactDetailHomePageViewController::childScreens()
    const {
  return recordDetailScreens<Screens, State>({
      {State::isShowingDetailCandidate,
       Screens::over<CandidateDetailViewController>(&Model::createDetailCandidateViewModel)},
      {State::isShowingDetailCompany,
       Screens::over<CompanyDetailViewController>(&Model::createDetailCompanyViewModel)},
  });
}
