#pragma once

#include <memory>

#include "VellomarMobile/Application/ViewModelBuilderProtocols/CompanyDetailViewModelBuilder.h"
#include "VellomarMobile/Screens/Details/Record/RecordDetailKind.h"

// The secondary screens the company's Details tab opens.
enum class CompanyDetailHomeDisplayState {
  isShowingDetailSummary,
  isShowingDetailOther,
  isShowingDetailFolder,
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
struct CompanyDetailKind
    : RecordKind<CompanyDetailKind, CompanyDetailViewModel, CompanyDetailHomePageViewModel,
                 CompanyDetailHomeDisplayState, CompanyDetailHomeConfiguration, SearchCompany,
                 ViewModelColorType::company, "company"> {
  static const OpenHome openHome;
  static const HomeScreens homeScreens;
  static const RecordCalls<struct Company> calls;
  static constexpr RecordHeaderCardCall<SearchCompany> headerCard =
      &DetailHeaderViewModelBuilder::createCompanyDetailHeaderCardViewModel;
  static constexpr const char* emailSectionTitleKey = "contactdetailview-section-details-title";
};

// The company's tabs' controllers, and the filter of its Details tab's list
// states.
using CompanyDetailHomePageViewController = CompanyDetailKind::HomeController;
using CompanyDetailNotesPageViewController = RecordNotesTabController<CompanyDetailKind>;
using CompanyDetailDocumentsPageViewController = RecordDocumentsTabController<CompanyDetailKind>;
using CompanyDetailHomePageFilter = DetailHomePageFilter;

// The tabs' openers, made in the tabs' sources (CompanyDetailHomePageViewModel.cpp,
// RecordDetailNotesPageViewController.cpp, DetailDocumentsPageOpener.cpp).
extern template struct RecordTabOpener<CompanyDetailHomePageViewController,
                                       CompanyDetailHomePageViewModel>;
extern template struct RecordTabOpener<CompanyDetailNotesPageViewController,
                                       CompanyDetailNotesPageViewModel>;
extern template struct RecordTabOpener<CompanyDetailDocumentsPageViewController,
                                       CompanyDetailDocumentsPageViewModel>;
