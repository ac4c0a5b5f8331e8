#pragma once

#include <memory>
#include <vector>

#include "VellomarMobile/Controls/Detail/DetailCells/DetailCellViewModels.h"

// The cards of the contact's Details tab, made empty by the builder. The
// four lists are replaced when a contact fills them; the other cards are
// filled in place.
struct ContactDetailHomeConfiguration {
  std::shared_ptr<DetailDescriptionCellViewModel> summaryViewModel;
  std::shared_ptr<DetailActiveItemCellViewModel> mobileViewModel;
  std::shared_ptr<DetailActiveItemCellViewModel> phoneViewModel;
  std::shared_ptr<DetailActiveItemCellViewModel> emailViewModel;
  std::shared_ptr<DetailWrappingCellViewModel> addressViewModel;
  std::vector<std::shared_ptr<DetailTextCellViewModel>> candidateViewModel;
  std::shared_ptr<DetailWrappingCellViewModel> companyViewModel;
  std::shared_ptr<DetailWrappingCellViewModel> positionViewModel;
  std::vector<std::shared_ptr<DetailItemCellViewModel>> hiringManagerPortalViewModel;
  std::shared_ptr<DetailItemCellViewModel> reportsToViewModel;
  std::shared_ptr<DetailSocialMediaCellViewModel> socialViewModel;
  std::vector<std::shared_ptr<DetailCustomFieldsCellViewModel>> customFieldsViewModel;
  std::vector<std::shared_ptr<DetailTextCellViewModel>> foldersViewModel;
  std::shared_ptr<DetailItemCellViewModel> ownerViewModel;
  std::shared_ptr<DetailRecruitersCellViewModel> recruitersViewModel;
};
