#pragma once

#include "VellomarMobile/Screens/Details/Record/RecordDetailKind.h"

// The secondary screens the company's Details tab opens.
enum class CompanyDetailHomeDisplayState {
  VELLOMAR_RECORD_DISPLAY_STATES,
  isShowingDetailEmail,
  isShowingDetailPhone,
  isShowingDetailSubsidiaries,
  isShowingDetailCompanyTerms,
  isShowingDetailLocations,
  isShowingDetailContact,
  isShowingDetailCompany,
};

// The company as a record kind (see RecordDetailKind.h): its screen has
// the tabs Details, Notes and Documents; the Details tab's cards are in
// CompanyDetailHomePageViewModel.cpp, the screens they open in
// CompanyDetailHomeScreens.cpp.
struct CompanyDetailKind {
  VELLOMAR_RECORD_KIND(Company, company);
  static constexpr RecordHeaderCardCall<SearchCompany> headerCard =
      &DetailHeaderViewModelBuilder::createCompanyDetailHeaderCardViewModel;
  static constexpr const char* emailSectionTitleKey = "contactdetailview-section-details-title";
};
