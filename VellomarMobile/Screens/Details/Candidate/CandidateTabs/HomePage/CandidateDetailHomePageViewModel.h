#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "VellomarMobile/Models/Candidates/Candidate.h"
#include "VellomarMobile/Screens/Details/Candidate/CandidateTabs/HomePage/CandidateDetailHomeConfiguration.h"
#include "VellomarMobile/Screens/Details/RecordDetailHome.h"

class SearchesItemViewModel;
class DetailSkillsViewModel;
class DetailCareerUpdateViewModel;
class DetailSuitabilityViewModel;
class ContactDetailViewModel;

using CandidateDetailHomePageFilter = DetailHomePageFilter;
using CandidateDetailHomeSearchState = DetailHomeSearchState;

// The secondary screens the candidate's Details tab opens.
enum class CandidateDetailHomeDisplayState {
  isShowingDetailSummary,
  isShowingDetailEmail,
  isShowingDetailOther,
  isShowingDetailSkills,
  isShowingDetailCareerUpdate,
  isShowingDetailFolder,
  isShowingDetailContact,
  isShowingDetailSuitability,
};

// The Details tab of the candidate screen (see RecordDetailHomePageViewModel):
// the candidate's cards in nine titled sections (summary, personal details,
// current employment, ideal employment, other information, folders, career
// update, emergency contact, recruiters).
class CandidateDetailHomePageViewModel
    : public RecordDetailPersonHome<
          CandidateDetailHomePageViewModel, CandidateDetailHomeDisplayState, Candidate,
          CandidateDetailHomeConfiguration, ViewModelColorType::candidate> {
 public:
  using RecordDetailPersonHome::RecordDetailPersonHome;

  // The cards in screen order, with their sections.
  static const Cards& cards();

  std::vector<SkillCategory> skillCategories;

  const std::optional<Candidate>& candidate() const { return record_; }
  // The candidate's secondary screens, each with the candidate's name,
  // summary and floating actions and this tab as presenting view model.
  // The skills screen shows the skill categories the tab holds; the career
  // update and suitability screens are none until a candidate is loaded,
  // the linked contact's record screen none without a linked contact.
  std::shared_ptr<DetailSkillsViewModel> createDetailSkillsViewModel();
  std::shared_ptr<DetailCareerUpdateViewModel> createDetailCareerUpdateViewModel();
  std::shared_ptr<DetailSuitabilityViewModel> createDetailSuitabilityViewModel();
  std::shared_ptr<ContactDetailViewModel> createDetailContactViewModel();

 private:
  void take(const Candidate& candidate) override;
  Configuration emptyConfiguration() override;
  SharedCards sharedCards() const override;
  void requestDetail(bool isRefresh) override;

  // The work-type and salary cards of each of the ideal employment types.
  std::vector<std::shared_ptr<DetailItemCellViewModel>> idealEmploymentCards(
      const IdealEmployment& ideal);
  std::string currencyCode() const;
};
