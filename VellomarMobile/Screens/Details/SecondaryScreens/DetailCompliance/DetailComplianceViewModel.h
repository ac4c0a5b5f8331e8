#pragma once

#include "VellomarMobile/Models/Jobs/JobQualifier.h"
#include "VellomarMobile/Screens/Details/SecondaryScreens/DetailSecondaryViewModel.h"

// What the compliance screen shows: the document types and custom fields
// the job requires, as the job record holds them.
struct DetailCompliance {
  JobQualifier compliance;
};

// The compliance screen of a job: absent and empty lists show alike (no
// section).
class DetailComplianceViewModel
    : public DetailSecondaryDataViewModel<DetailSecondaryViewModel, DetailCompliance> {
 public:
  using DetailSecondaryDataViewModel::DetailSecondaryDataViewModel;
};
