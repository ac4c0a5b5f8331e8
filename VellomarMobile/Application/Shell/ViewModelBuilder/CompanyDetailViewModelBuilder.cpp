#include "VellomarMobile/Application/ViewModelBuilder/CompanyDetailViewModelBuilder.h"

#include "VellomarMobile/Application/Shell/StateControllerRecordBuilders.h"
#include "VellomarMobile/Screens/Details/Company/CompanyDetailViewModel.h"
#include "VellomarMobile/Screens/Details/Company/CompanyTabs/DocumentsPage/CompanyDetailDocumentsPageViewModel.h"
#include "VellomarMobile/Screens/Details/Company/CompanyTabs/HomePage/CompanyDetailHomePageViewModel.h"
#include "VellomarMobile/Screens/Details/Company/CompanyTabs/NotesPage/CompanyDetailNotesPageViewModel.h"
#include "VellomarMobile/Screens/Details/RecordDetailHeaderCardViewModel.h"
#include "VellomarMobile/Screens/Shared/RecordSummary/SearchesItemViewModel.h"

// The company screen and the cards of its Details tab.

std::shared_ptr<CompanyDetailViewModel> StateController::createCompanyDetailViewModel(
    const SearchCompany& searchCompany,
    const std::shared_ptr<PresentingViewModel>& presentingViewModel) {
  auto card = createSearchesItemViewModel(searchCompany);
  auto header = createCompanyDetailHeaderCardViewModel(searchCompany);
  auto home = createCompanyDetailHomePageViewModel(card, 1);
  auto notes = createCompanyDetailNotesPageViewModel(2);
  auto documents = createCompanyDetailDocumentsPageViewModel(card, 3);
  // The screen holds a summary of its own: the Details tab replaces it.
  return makeViewModel<CompanyDetailViewModel>(shared_from_this(),
                                               createSearchesItemViewModel(searchCompany), header,
                                               home, notes, documents, presentingViewModel);
}

std::shared_ptr<CompanyDetailHomePageViewModel>
StateController::createCompanyDetailHomePageViewModel(
    const std::shared_ptr<SearchesItemViewModel>& searchItem, std::int64_t pageIndex) {
  return makeViewModel<CompanyDetailHomePageViewModel>(
      shared_from_this(), searchItem, createCompanyDetailHomeConfiguration(), pageIndex);
}

std::shared_ptr<CompanyDetailNotesPageViewModel>
StateController::createCompanyDetailNotesPageViewModel(std::int64_t pageIndex) {
  return makeViewModel<CompanyDetailNotesPageViewModel>(shared_from_this(), pageIndex);
}

std::shared_ptr<CompanyDetailDocumentsPageViewModel>
StateController::createCompanyDetailDocumentsPageViewModel(
    const std::shared_ptr<SearchesItemViewModel>& searchItem, std::int64_t pageIndex) {
  return makeRecordDocumentsPage<CompanyDetailDocumentsPageViewModel>(
      *this, searchItem, pageIndex, &APIController::companyDetailDocumentsPublisher);
}

CompanyDetailHomeConfiguration StateController::createCompanyDetailHomeConfiguration() {
  using Text = DetailTextItemType;
  using Active = DetailActiveItemType;
  using Wrapping = DetailWrappingItemType;
  return CompanyDetailHomeConfiguration{
      .summaryViewModel = createDetailDescriptionCellViewModel(
          "companydetailview-detail-summary-placeholder", DetailDescriptionItemType::summary),
      .primaryAddressViewModel = createDetailWrappingCellViewModel(
          "companydetailview-detail-primary-address-title",
          "companydetailview-detail-primary-address-placeholder", Wrapping::address),
      .phoneViewModel = createDetailActiveItemCellViewModel(
          "detailview-detail-phone-title", "detailview-detail-phone-placeholder", Active::call),
      .otherLocationsViewModel = createDetailTextCellViewModel(
          "companydetailview-detail-other-locations-title",
          "companydetailview-detail-other-locations-placeholder", Text::locations),
      .nameViewModel =
          createDetailTextCellViewModel("companydetailview-detail-name-title",
                                        "companydetailview-detail-name-placeholder", Text::contact),
      .emailViewModel = createDetailActiveItemCellViewModel(
          "detailview-detail-email-title", "detailview-detail-email-placeholder", Active::email),
      .primaryPhoneViewModel = createDetailActiveItemCellViewModel(
          "companydetailview-detail-phone-title", "companydetailview-detail-phone-placeholder",
          Active::call),
      .parentCompanyViewModel = createDetailWrappingCellViewModel(
          "companydetailview-detail-parent-company-title",
          "companydetailview-detail-parent-company-placeholder", Wrapping::company),
      .subsidiariesViewModel = createDetailTextCellViewModel(
          "companydetailview-detail-subsidiaries-title",
          "companydetailview-detail-subsidiaries-placeholder", Text::subsidiaries),
      .legalNameViewModel = createDetailWrappingCellViewModel(
          "companydetailview-detail-legal-name-title",
          "companydetailview-detail-legal-name-placeholder", Wrapping::none),
      .websiteViewModel = createDetailActiveItemCellViewModel(
          "companydetailview-detail-website-title", "companydetailview-detail-website-placeholder",
          Active::link),
      .socialViewModel = createDetailSocialMediaCellViewModel(
          "detailview-detail-social-media-title", "detailview-detail-social-media-placeholder"),
      .companyTermsViewModel = createDetailTextCellViewModel(
          "companydetailview-detail-company-terms-title",
          "companydetailview-detail-company-terms-placeholder", Text::companyterms),
      .customFieldsViewModel = {},
      .foldersViewModel = {},
      .ownerViewModel = createDetailItemCellViewModel("detailview-detail-owner-title",
                                                      "detailview-detail-owner-placeholder"),
      .recruitersViewModel = createDetailRecruitersCellViewModel(
          "detailview-detail-recruiters-title", "detailview-detail-recruiters-placeholder"),
  };
}
