#pragma once

#include <memory>
#include <vector>

#include "VellomarMobile/Controls/Detail/DetailCells/DetailCellViewModels.h"

// The cards of the company's Details tab, made empty by the builder. The
// two lists are replaced when a company fills them; the other cards are
// filled in place.
struct CompanyDetailHomeConfiguration {
  std::shared_ptr<DetailDescriptionCellViewModel> summaryViewModel;
  std::shared_ptr<DetailWrappingCellViewModel> primaryAddressViewModel;
  std::shared_ptr<DetailActiveItemCellViewModel> phoneViewModel;
  std::shared_ptr<DetailTextCellViewModel> otherLocationsViewModel;
  std::shared_ptr<DetailTextCellViewModel> nameViewModel;
  std::shared_ptr<DetailActiveItemCellViewModel> emailViewModel;
  std::shared_ptr<DetailActiveItemCellViewModel> primaryPhoneViewModel;
  std::shared_ptr<DetailWrappingCellViewModel> parentCompanyViewModel;
  std::shared_ptr<DetailTextCellViewModel> subsidiariesViewModel;
  std::shared_ptr<DetailWrappingCellViewModel> legalNameViewModel;
  std::shared_ptr<DetailActiveItemCellViewModel> websiteViewModel;
  std::shared_ptr<DetailSocialMediaCellViewModel> socialViewModel;
  std::shared_ptr<DetailTextCellViewModel> companyTermsViewModel;
  std::vector<std::shared_ptr<DetailCustomFieldsCellViewModel>> customFieldsViewModel;
  std::vector<std::shared_ptr<DetailTextCellViewModel>> foldersViewModel;
  std::shared_ptr<DetailItemCellViewModel> ownerViewModel;
  std::shared_ptr<DetailRecruitersCellViewModel> recruitersViewModel;
};
