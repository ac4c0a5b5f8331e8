#pragma once

#include <cstdint>

#include "Platform/Reactive/Publisher.h"
#include "VellomarMobile/Models/Search/SearchRecordKeyNames.h"
#include "VellomarMobile/Screens/Details/RecordDetailKind.h"

class APIController;
class NetworkError;
struct DocumentsData;
struct Company;
struct CompanyDetailHomeConfiguration;
class CompanyDetailViewModel;
class CompanyDetailHomePageViewModel;
class CompanyDetailHomePageViewController;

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
// CompanyDetailViewController.cpp.
struct CompanyDetailKind {
  using Record = Company;
  using Summary = SearchCompany;
  using Screen = CompanyDetailViewModel;
  using Home = CompanyDetailHomePageViewModel;
  using HomeController = CompanyDetailHomePageViewController;
  using DisplayState = CompanyDetailHomeDisplayState;
  using Configuration = CompanyDetailHomeConfiguration;

  static constexpr ViewModelColorType color = ViewModelColorType::company;
  static constexpr RecordTabName keyName{"company"};
  // The facade's companyDetailHomePublisher and companyDetailDocumentsPublisher
  // (RecordDetailKindCalls.cpp).
  static AnyPublisher<Company, NetworkError> detailPublisher(APIController& api, std::int64_t id,
                                                             bool isRefresh);
  static AnyPublisher<DocumentsData, NetworkError> documentsPublisher(APIController& api,
                                                                      std::int64_t id, int offset,
                                                                      int limit, bool isRefresh);
  static constexpr RecordHeaderCardCall<SearchCompany> headerCard =
      &DetailHeaderViewModelBuilder::createCompanyDetailHeaderCardViewModel;
  static constexpr const char* emailSectionTitleKey = "contactdetailview-section-details-title";
};
