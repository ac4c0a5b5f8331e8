#include "VellomarMobile/Application/ViewModelBuilder/JobDetailViewModelBuilder.h"

#include "VellomarMobile/Application/Shell/StateControllerRecordBuilders.h"
#include "VellomarMobile/Screens/Details/Job/JobDetailViewModel.h"
#include "VellomarMobile/Screens/Details/Job/JobTabs/DocumentsPage/JobDetailDocumentsPageViewModel.h"
#include "VellomarMobile/Screens/Details/Job/JobTabs/HomePage/JobDetailHomePageViewModel.h"
#include "VellomarMobile/Screens/Details/Job/JobTabs/NotesPage/JobDetailNotesPageViewModel.h"
#include "VellomarMobile/Screens/Details/RecordDetailHeaderCardViewModel.h"
#include "VellomarMobile/Screens/Shared/RecordSummary/SearchesItemViewModel.h"

// The job screen and the rows of its Details tab.

std::shared_ptr<JobDetailViewModel> StateController::createJobDetailViewModel(
    const SearchJob& searchJob, const std::shared_ptr<PresentingViewModel>& presentingViewModel) {
  auto card = createSearchesItemViewModel(searchJob);
  auto header = createJobDetailHeaderCardViewModel(searchJob);
  auto home = createJobDetailHomePageViewModel(card, 1);
  auto notes = createJobDetailNotesPageViewModel(2);
  auto documents = createJobDetailDocumentsPageViewModel(card, 3);
  // The screen holds a summary of its own: the Details tab replaces it.
  return makeViewModel<JobDetailViewModel>(shared_from_this(),
                                           createSearchesItemViewModel(searchJob), header, home,
                                           notes, documents, presentingViewModel);
}

std::shared_ptr<JobDetailHomePageViewModel> StateController::createJobDetailHomePageViewModel(
    const std::shared_ptr<SearchesItemViewModel>& searchItem, std::int64_t pageIndex) {
  return makeViewModel<JobDetailHomePageViewModel>(shared_from_this(), searchItem,
                                                   createJobDetailHomeConfiguration(), pageIndex);
}

std::shared_ptr<JobDetailNotesPageViewModel> StateController::createJobDetailNotesPageViewModel(
    std::int64_t pageIndex) {
  return makeViewModel<JobDetailNotesPageViewModel>(shared_from_this(), pageIndex);
}

std::shared_ptr<JobDetailDocumentsPageViewModel>
StateController::createJobDetailDocumentsPageViewModel(
    const std::shared_ptr<SearchesItemViewModel>& searchItem, std::int64_t pageIndex) {
  return makeRecordDocumentsPage<JobDetailDocumentsPageViewModel>(
      *this, searchItem, pageIndex, &APIController::jobDetailDocumentsPublisher);
}

JobDetailHomeConfiguration StateController::createJobDetailHomeConfiguration() {
  using Text = DetailTextItemType;
  using Wrapping = DetailWrappingItemType;
  using Description = DetailDescriptionItemType;
  auto item = [this](const char* titleKey, const char* placeholderKey) {
    return createDetailItemCellViewModel(titleKey, placeholderKey);
  };
  return JobDetailHomeConfiguration{
      .workPlaceViewModel = createDetailWrappingCellViewModel(
          "jobdetailview-detail-workplace-title", "jobdetailview-detail-workplace-placeholder",
          Wrapping::address),
      .workTypeViewModel =
          item("detailview-detail-work-type-title", "detailview-detail-work-type-placeholder"),
      .jobTypeViewModel =
          item("jobdetailview-detail-job-type-title", "jobdetailview-detail-job-type-placeholder"),
      .workflowViewModel =
          item("jobdetailview-detail-workflow-title", "jobdetailview-detail-workflow-placeholder"),
      .numberJobsViewModel = item("jobdetailview-detail-number-jobs-title",
                                  "jobdetailview-detail-number-jobs-placeholder"),
      .sourceViewModel =
          item("jobdetailview-detail-source-title", "jobdetailview-detail-source-placeholder"),
      .stageViewModel =
          item("jobdetailview-detail-stage-title", "jobdetailview-detail-stage-placeholder"),
      .jobIDViewModel =
          item("jobdetailview-detail-job-id-title", "jobdetailview-detail-job-id-placeholder"),
      .customFieldsViewModel = {},
      .skillsViewModel =
          item("detailview-detail-skills-title", "detailview-detail-skills-placeholder"),
      .skillsListViewModel = createDetailWrappingCellViewModel(
          "jobdetailview-detail-skills-list-title", "jobdetailview-detail-skills-list-placeholder",
          Wrapping::none),
      .candidateMatchesViewModel = createDetailTextCellViewModel(
          "jobdetailview-detail-candidate-matches-title",
          "jobdetailview-detail-candidate-matches-placeholder", Text::candidateMatches),
      .companyViewModel = createDetailWrappingCellViewModel("detailview-detail-company-title",
                                                            "detailview-detail-company-placeholder",
                                                            Wrapping::company),
      .addressViewModel = createDetailWrappingCellViewModel("detailview-detail-address-title",
                                                            "detailview-detail-address-placeholder",
                                                            Wrapping::address),
      .primaryContactViewModel = createDetailTextCellViewModel(
          "jobdetailview-detail-primary-contact-title",
          "jobdetailview-detail-primary-contact-placeholder", Text::contact),
      .otherContactsViewModel = createDetailTextCellViewModel(
          "jobdetailview-detail-other-contacts-title",
          "jobdetailview-detail-other-contacts-placeholder", Text::otherContacts),
      .rateTypeViewModel = item("jobdetailview-detail-rate-type-title",
                                "jobdetailview-detail-rate-type-placeholder"),
      .payRateViewModel =
          item("jobdetailview-detail-pay-rate-title", "jobdetailview-detail-pay-rate-placeholder"),
      .currencyViewModel =
          item("jobdetailview-detail-currency-title", "jobdetailview-detail-currency-placeholder"),
      .feesViewModel = {},
      .candidateDatesViewModel = {},
      .summaryViewModel = createDetailDescriptionCellViewModel(
          "jobdetailview-detail-summary-placeholder", Description::summary),
      .categoryViewModel =
          item("jobdetailview-detail-category-title", "jobdetailview-detail-category-placeholder"),
      .subcategoryViewModel = item("jobdetailview-detail-subcategory-title",
                                   "jobdetailview-detail-subcategory-placeholder"),
      .locationViewModel =
          item("jobdetailview-detail-location-title", "jobdetailview-detail-location-placeholder"),
      .complianceViewModel = createDetailDescriptionCellViewModel(
          "jobdetailview-detail-compliance-details-placeholder", Description::compliance),
      .evaluationViewModel = createDetailDescriptionCellViewModel(
          "jobdetailview-detail-evaluation-placeholder", Description::none),
      .foldersViewModel = {},
      .ownerViewModel =
          item("detailview-detail-owner-title", "detailview-detail-owner-placeholder"),
      .recruitersViewModel = createDetailRecruitersCellViewModel(
          "detailview-detail-recruiters-title", "detailview-detail-recruiters-placeholder"),
  };
}
