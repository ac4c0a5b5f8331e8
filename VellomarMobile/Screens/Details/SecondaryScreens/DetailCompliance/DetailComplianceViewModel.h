#pragma once

#include "VellomarMobile/Models/Jobs/JobQualifier.h"
#include "VellomarMobile/Screens/Details/SecondaryScreens/DetailSecondaryViewModel.h"

// The compliance screen of a job: the document types and custom fields the
// job requires, as the job record holds them (absent and empty lists show
// alike: no section).
class DetailComplianceViewModel
    : public DetailSecondaryDataViewModel<DetailSecondaryViewModel, JobQualifier> {
 public:
  using DetailSecondaryDataViewModel::DetailSecondaryDataViewModel;

  const JobQualifier& compliance = data<0>();
};
