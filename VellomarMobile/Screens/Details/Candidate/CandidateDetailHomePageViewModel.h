#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "VellomarMobile/Controls/Detail/DetailCells/DetailCellViewModels.h"
#include "VellomarMobile/Screens/Details/Candidate/CandidateDetailKind.h"
#include "VellomarMobile/Screens/Details/Record/RecordDetailHome.h"
#include "VellomarMobile/Screens/Details/Record/RecordDetailPersonCards.h"
#include "VellomarMobile/Screens/Details/Record/RecordDetailPersonHome.h"

struct SkillCategory;
class DetailSkillsViewModel;
class DetailCareerUpdateViewModel;
class DetailSuitabilityViewModel;

// The cards of the candidate's Details tab, made empty by the builder,
// besides those every record and every person has (RecordDetailHomeCards,
// RecordDetailPersonCards).
// The five lists are replaced or added to when a candidate fills them; the
// other cards are filled in place.
struct CandidateDetailHomeConfiguration : RecordDetailHomeCards, RecordDetailPersonCards {
  std::vector<std::shared_ptr<DetailTextCellViewModel>> candidateContactViewModel;
  std::shared_ptr<DetailItemCellViewModel> birthdayViewModel;
  std::shared_ptr<DetailItemCellViewModel> workTypeViewModel;
  std::shared_ptr<DetailItemCellViewModel> salaryViewModel;
  std::shared_ptr<DetailItemCellViewModel> noticeViewModel;
  std::shared_ptr<DetailItemCellViewModel> availabilityViewModel;
  std::shared_ptr<DetailWrappingCellViewModel> idealPositionViewModel;
  std::shared_ptr<DetailItemCellViewModel> idealWorkTypeViewModel;
  std::shared_ptr<DetailItemCellViewModel> desiredSalaryIdealViewModel;
  std::vector<std::shared_ptr<DetailItemCellViewModel>> idealEmploymentViewModel;
  std::shared_ptr<DetailWrappingCellViewModel> ratingViewModel;
  std::shared_ptr<DetailTextCellViewModel> skillsViewModel;
  std::shared_ptr<DetailTextCellViewModel> suitabilityViewModel;
  std::shared_ptr<DetailItemCellViewModel> sourceViewModel;
  std::vector<std::shared_ptr<DetailTextCellViewModel>> careerUpdateViewModel;
  std::shared_ptr<DetailItemCellViewModel> emergencyNameViewModel;
  std::shared_ptr<DetailItemCellViewModel> emergencyPhoneViewModel;
};

using CandidateDetailHomeSearchState = DetailHomeSearchState;

// The Details tab of the candidate screen (see RecordDetailHomePageViewModel):
// the candidate's cards in nine titled sections (summary, personal details,
// current employment, ideal employment, other information, folders, career
// update, emergency contact, recruiters).
class CandidateDetailHomePageViewModel
    : public RecordDetailPersonHome<CandidateDetailHomePageViewModel, CandidateDetailKind> {
 public:
  using KindHome::KindHome;

  std::vector<SkillCategory> skillCategories;

  // The table of the sections in screen order, with their cards.
  static const Table table;
  // The candidate last loaded; none before one has.
  const Candidate* candidate() const { return this->record(); }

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

  // The work-type and salary cards of each of the candidate's ideal
  // employment types; none without them or before sign-in.
  std::vector<std::shared_ptr<DetailItemCellViewModel>> idealEmploymentCards(
      const Candidate& candidate);
  std::string currencyCode() const;
};
