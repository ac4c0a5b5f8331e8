#pragma once

#include "VellomarMobile/Screens/Details/Record/RecordDetailKind.h"

// The secondary screens the contact's Details tab opens.
enum class ContactDetailHomeDisplayState {
  VELLOMAR_RECORD_DISPLAY_STATES,
  isShowingDetailEmail,
  isShowingDetailCandidate,
  isShowingDetailCompany,
};

// The contact as a record kind (see RecordDetailKind.h): its screen has
// the tabs Details, Notes and Documents; the Details tab's cards are in
// ContactDetailHomePageViewModel.cpp, the screens they open in
// ContactDetailHomeScreens.cpp.
struct ContactDetailKind {
  VELLOMAR_RECORD_KIND(Contact, contact);
  static constexpr const char* emailSectionTitleKey = "contactdetailview-section-details-title";
  // One summary for the screen and its tabs until the Details tab loads.
  static constexpr bool sharesSummary = true;
};
