#pragma once

#include "VellomarMobile/Models/Candidates/CareerUpdate.h"
#include "VellomarMobile/Screens/Details/SecondaryScreens/DetailSecondaryViewModel.h"

// The candidate's career update screen: the career update as it was when
// the screen opened (invitation, profile status, profile video, keywords,
// courses), read only. The profile video opens from the screen itself and
// changes no state here.
class DetailCareerUpdateViewModel
    : public DetailSecondaryDataViewModel<DetailSecondaryViewModel, CareerUpdate> {
 public:
  using DetailSecondaryDataViewModel::DetailSecondaryDataViewModel;

  const CareerUpdate& careerUpdate = data<0>();
};
