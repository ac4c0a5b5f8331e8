#pragma once

#include <array>

#include "VellomarMobile/Screens/Details/Record/RecordDetailKind.h"

// The secondary screens the candidate's Details tab opens.
enum class CandidateDetailHomeDisplayState {
  VELLOMAR_RECORD_DISPLAY_STATES,
  isShowingDetailEmail,
  isShowingDetailSkills,
  isShowingDetailCareerUpdate,
  isShowingDetailContact,
  isShowingDetailSuitability,
};

// The candidate as a record kind (see RecordDetailKind.h): its screen has
// the tabs Details, Notes, Documents and Resume; the Details tab's cards are
// in CandidateDetailHomePageViewModel.cpp, the screens they open in
// CandidateDetailHomeScreens.cpp.
struct CandidateDetailKind {
  VELLOMAR_RECORD_KIND(Candidate, candidate);
  static constexpr const char* emailSectionTitleKey =
      "candidatedetailview-section-personal-detail-title";
  static constexpr std::array<const char*, 1> furtherTabs{"resume"};
  using HomeTitleView = class CandidateDetailHomePageTitleView;
};
