#pragma once

#include <memory>
#include <string>
#include <vector>

#include "VellomarMobile/Models/Jobs/JobQualifier.h"
#include "VellomarMobile/Screens/Details/SecondaryScreens/DetailSecondaryViewModel.h"

// The compliance screen of a job: the document types and custom fields the
// job requires, as the job record holds them (absent and empty lists show
// alike: no section).
class DetailComplianceViewModel : public DetailSecondaryViewModel {
 public:
  DetailComplianceViewModel(PageDependencies dependencies, std::string subtitle,
                            JobQualifier compliance,
                            std::shared_ptr<SearchesItemViewModel> searchItem,
                            std::vector<FloatingActionType> floatingActionItems,
                            const std::shared_ptr<PresentingViewModel>& presentingViewModel)
      : DetailSecondaryViewModel(std::move(dependencies), std::move(subtitle),
                                 std::move(searchItem), std::move(floatingActionItems),
                                 presentingViewModel),
        compliance(std::move(compliance)) {}

  const JobQualifier compliance;
};
