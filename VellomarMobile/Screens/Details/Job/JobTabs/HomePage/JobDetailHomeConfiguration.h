#pragma once

#include <memory>
#include <vector>

#include "VellomarMobile/Controls/Detail/DetailCells/DetailCellViewModels.h"

// The rows of the job's Details tab, made empty by the builder. The four
// lists (custom fields, fees, candidate dates, folders) are replaced or
// added to when a job fills them; the other rows are filled in place. A
// copy shares the rows.
struct JobDetailHomeConfiguration {
  std::shared_ptr<DetailWrappingCellViewModel> workPlaceViewModel;
  std::shared_ptr<DetailItemCellViewModel> workTypeViewModel;
  std::shared_ptr<DetailItemCellViewModel> jobTypeViewModel;
  std::shared_ptr<DetailItemCellViewModel> workflowViewModel;
  std::shared_ptr<DetailItemCellViewModel> numberJobsViewModel;
  std::shared_ptr<DetailItemCellViewModel> sourceViewModel;
  std::shared_ptr<DetailItemCellViewModel> stageViewModel;
  std::shared_ptr<DetailItemCellViewModel> jobIDViewModel;
  std::vector<std::shared_ptr<DetailCustomFieldsCellViewModel>> customFieldsViewModel;
  std::shared_ptr<DetailItemCellViewModel> skillsViewModel;
  std::shared_ptr<DetailWrappingCellViewModel> skillsListViewModel;
  std::shared_ptr<DetailTextCellViewModel> candidateMatchesViewModel;
  std::shared_ptr<DetailWrappingCellViewModel> companyViewModel;
  std::shared_ptr<DetailWrappingCellViewModel> addressViewModel;
  std::shared_ptr<DetailTextCellViewModel> primaryContactViewModel;
  std::shared_ptr<DetailTextCellViewModel> otherContactsViewModel;
  std::shared_ptr<DetailItemCellViewModel> rateTypeViewModel;
  std::shared_ptr<DetailItemCellViewModel> payRateViewModel;
  std::shared_ptr<DetailItemCellViewModel> currencyViewModel;
  std::vector<std::shared_ptr<DetailItemCellViewModel>> feesViewModel;
  std::vector<std::shared_ptr<DetailItemCellViewModel>> candidateDatesViewModel;
  std::shared_ptr<DetailDescriptionCellViewModel> summaryViewModel;
  std::shared_ptr<DetailItemCellViewModel> categoryViewModel;
  std::shared_ptr<DetailItemCellViewModel> subcategoryViewModel;
  std::shared_ptr<DetailItemCellViewModel> locationViewModel;
  std::shared_ptr<DetailDescriptionCellViewModel> complianceViewModel;
  std::shared_ptr<DetailDescriptionCellViewModel> evaluationViewModel;
  std::vector<std::shared_ptr<DetailTextCellViewModel>> foldersViewModel;
  std::shared_ptr<DetailItemCellViewModel> ownerViewModel;
  std::shared_ptr<DetailRecruitersCellViewModel> recruitersViewModel;
};
