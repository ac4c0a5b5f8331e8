#pragma once

#include "VellomarMobile/Screens/Details/RecordDetailKind.h"

// The secondary screens the company's Details tab opens.
enum class CompanyDetailHomeDisplayState {
  isShowingDetailSummary,
  isShowingDetailEmail,
  isShowingDetailPhone,
  isShowingDetailOther,
  isShowingDetailFolder,
  isShowingDetailSubsidiaries,
  isShowingDetailCompanyTerms,
  isShowingDetailLocations,
  isShowingDetailContact,
  isShowingDetailCompany,
};

// The company as a record kind (see RecordDetailKind.h): its screen has
// the tabs Details, Notes and Documents; the Details tab's cards are in
// CompanyDetailHomePageViewModel.cpp, the screens they open in
// CompanyDetailHomePageViewController.cpp.
struct CompanyDetailKind {
  using Screen = class CompanyDetailViewModel;
  using Home = class CompanyDetailHomePageViewModel;
  using HomeController = class CompanyDetailHomePageViewController;
  using DisplayState = CompanyDetailHomeDisplayState;
  using Configuration = struct CompanyDetailHomeConfiguration;

  static constexpr ViewModelColorType color = ViewModelColorType::company;
  static constexpr RecordTabName keyName{"company"};
  // The facade's companyDetailHomePublisher and companyDetailDocumentsPublisher.
  static const RecordCalls<struct Company> calls;
  static constexpr RecordHeaderCardCall<SearchCompany> headerCard =
      &DetailHeaderViewModelBuilder::createCompanyDetailHeaderCardViewModel;
  static constexpr const char* emailSectionTitleKey = "contactdetailview-section-details-title";
};

// The controllers of the company's Notes and Documents tabs.
using CompanyDetailNotesPageViewController = RecordNotesTabController<CompanyDetailKind>;
using CompanyDetailDocumentsPageViewController = RecordDocumentsTabController<CompanyDetailKind>;
