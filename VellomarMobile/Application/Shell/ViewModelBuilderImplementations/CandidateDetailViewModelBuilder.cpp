/*
 * Builds the candidate screen, its resume page and the detail cards for ideal employment, a linked
 * contact and a career update. The screen is assembled by a shared record template, which gets the
 * resume page through a callback. The ideal employment method returns two cards whatever is filled
 * in, while the other two return one card or an empty list.
 */
#include "VellomarMobile/Application/ViewModelBuilderProtocols/CandidateDetailViewModelBuilder.h"

#include "VellomarMobile/Application/Shell/StateControllerRecordBuilders.h"
#include "VellomarMobile/Controllers/RecentRecordsController.h"
#include "VellomarMobile/Controls/Detail/DetailCells/DetailCards.h"
#include "VellomarMobile/Foundation/Translatable.h"
#include "VellomarMobile/Models/Candidates/Candidate.h"
#include "VellomarMobile/Models/Candidates/CareerUpdate.h"
#include "VellomarMobile/Models/Candidates/IdealEmployment.h"
#include "VellomarMobile/Models/Contacts/ProjectedContact.h"
#include "VellomarMobile/Screens/Details/Candidate/CandidateDetailHomePageViewModel.h"
#include "VellomarMobile/Screens/Details/Candidate/CandidateDetailViewModel.h"

// The candidate screen, with its Resume tab, and the cards of its Details
// tab that only the candidate has.

std::shared_ptr<CandidateDetailViewModel> StateController::createCandidateDetailViewModel(
    const SearchCandidate& searchCandidate,
    const std::shared_ptr<PresentingViewModel>& presentingViewModel) {
  // The template supplies the page index, so the position of the resume page is not decided here.
  // The lambda holds a plain pointer to the controller and must not be run after the controller is
  // gone.
  return makeRecordScreen<CandidateDetailKind>(
      *this, searchCandidate, presentingViewModel, [this](std::int64_t pageIndex) {
        return createCandidateDetailResumePageViewModel(pageIndex);
      });
}

std::shared_ptr<CandidateDetailResumePageViewModel>
StateController::createCandidateDetailResumePageViewModel(std::int64_t pageIndex) {
  return makeRecordPage<CandidateDetailResumePageViewModel>(*this, pageIndex);
}

std::vector<std::shared_ptr<DetailItemCellViewModel>>
StateController::createCandidateDetailListIdealViewModel(const EmploymentType& employmentType,
                                                         const std::string& defaultCurrencyCode) {
  auto workType = createDetailItemCellViewModel("detailview-detail-work-type-title",
                                                "detailview-detail-work-type-placeholder");
  // A missing work type or salary range leaves the text empty but keeps the card, so the list has
  // two entries in a fixed order, work type first.
  workType->text = employmentType.workType ? employmentType.workType->name : "";
  auto salary =
      createDetailItemCellViewModel("candidatedetailview-detail-desired-salary-ideal-title",
                                    "candidatedetailview-detail-desired-salary-ideal-placeholder");
  // The default currency code is handed to the range, which makes the display text itself.
  salary->text =
      employmentType.salaryRange ? employmentType.salaryRange->value(defaultCurrencyCode) : "";
  return {workType, salary};
}

std::vector<std::shared_ptr<DetailTextCellViewModel>>
StateController::createCandidateDetailContactRecordViewModel(
    const std::optional<ProjectedContact>& contact) {
  // The contact is tested for presence and not read; the card carries a view label, not the
  // contact's name.
  if (!contact) return {};
  return {createDetailViewRecordCellViewModel(
      "candidatedetailview-detail-contact-record-title",
      "candidatedetailview-detail-contact-record-placeholder", DetailTextItemType::contact)};
}

std::vector<std::shared_ptr<DetailTextCellViewModel>>
StateController::createCandidateDetailCareerUpdateViewModel(const CareerUpdate& careerUpdate) {
  // The argument is not optional, so the update itself says whether it holds data. Text and
  // placeholder of this card come from the same key.
  if (!careerUpdate.isHaveData()) return {};
  return {createDetailViewRecordCellViewModel("candidatedetailview-detail-career-update-title",
                                              "detailcellview-view-title",
                                              DetailTextItemType::career)};
}
