/*
 * Holds the view models behind the cards of the Details tab, so that filling a card and laying it
 * out in a section work on the same objects. The types are only forward-declared, which is enough
 * for shared_ptr members; code that reads or writes a card must include that card's own header.
 */
#pragma once

#include <memory>
#include <vector>

class DetailDescriptionCellViewModel;
class DetailTextCellViewModel;
class DetailActiveItemCellViewModel;
class DetailItemCellViewModel;
class DetailWrappingCellViewModel;
class DetailSocialMediaCellViewModel;
class DetailRecruitersCellViewModel;
class DetailCustomFieldsCellViewModel;

// The cards of the candidate's Details tab, made empty by the builder.
// The five lists are replaced or added to when a candidate fills them; the
// other cards are filled in place.
struct CandidateDetailHomeConfiguration {
  std::shared_ptr<DetailDescriptionCellViewModel> summaryViewModel;
  // Replaced as a whole on each fill; these rows come first in the personal details section.
  std::vector<std::shared_ptr<DetailTextCellViewModel>> candidateContactViewModel;
  std::shared_ptr<DetailActiveItemCellViewModel> mobileViewModel;
  std::shared_ptr<DetailActiveItemCellViewModel> phoneViewModel;
  std::shared_ptr<DetailActiveItemCellViewModel> emailViewModel;
  std::shared_ptr<DetailItemCellViewModel> birthdayViewModel;
  std::shared_ptr<DetailWrappingCellViewModel> addressViewModel;
  std::shared_ptr<DetailItemCellViewModel> workTypeViewModel;
  std::shared_ptr<DetailItemCellViewModel> salaryViewModel;
  std::shared_ptr<DetailItemCellViewModel> noticeViewModel;
  std::shared_ptr<DetailItemCellViewModel> availabilityViewModel;
  std::shared_ptr<DetailWrappingCellViewModel> idealPositionViewModel;
  // This card and the desired salary card are shown only while idealEmploymentViewModel is empty.
  std::shared_ptr<DetailItemCellViewModel> idealWorkTypeViewModel;
  std::shared_ptr<DetailItemCellViewModel> desiredSalaryIdealViewModel;
  // Cards for the main employment type, then for the other types. One entry is enough to take the
  // place of the two single cards above.
  std::vector<std::shared_ptr<DetailItemCellViewModel>> idealEmploymentViewModel;
  std::shared_ptr<DetailWrappingCellViewModel> ratingViewModel;
  std::shared_ptr<DetailSocialMediaCellViewModel> socialViewModel;
  std::shared_ptr<DetailTextCellViewModel> skillsViewModel;
  std::shared_ptr<DetailTextCellViewModel> suitabilityViewModel;
  std::shared_ptr<DetailItemCellViewModel> sourceViewModel;
  std::vector<std::shared_ptr<DetailCustomFieldsCellViewModel>> customFieldsViewModel;
  std::vector<std::shared_ptr<DetailTextCellViewModel>> foldersViewModel;
  std::vector<std::shared_ptr<DetailTextCellViewModel>> careerUpdateViewModel;
  std::shared_ptr<DetailItemCellViewModel> emergencyNameViewModel;
  std::shared_ptr<DetailItemCellViewModel> emergencyPhoneViewModel;
  std::shared_ptr<DetailRecruitersCellViewModel> recruitersViewModel;
};
