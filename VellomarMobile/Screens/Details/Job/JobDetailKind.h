#pragma once

#include "VellomarMobile/Screens/Details/Record/RecordDetailKind.h"

// The secondary screens and linked records the job's Details tab opens.
enum class JobDetailHomeDisplayState {
  VELLOMAR_RECORD_DISPLAY_STATES,
  isShowingCandidateMatches,
  isShowingCompanyDetail,
  isShowingContactDetail,
  isShowingOtherContactDetail,
  isShowingOtherContacts,
  isShowingComplianceDetail,
};

// The job as a record kind (see RecordDetailKind.h): its screen has the
// tabs Details, Notes and Documents; the Details tab's cards are in
// JobDetailHomePageViewModel.cpp, the screens they open in
// JobDetailHomeScreens.cpp. The job has no e-mail card: its contact
// person gives the Call number and the e-mail action.
struct JobDetailKind {
  VELLOMAR_RECORD_KIND(Job, job);
  static constexpr RecordHeaderCardCall<SearchJob> headerCard =
      &DetailHeaderViewModelBuilder::createJobDetailHeaderCardViewModel;
  // The other details' section title is the job's own.
  static constexpr bool namesOtherSection = true;
};
