#pragma once

#include "VellomarMobile/Models/Candidates/CareerUpdate.h"
#include "VellomarMobile/Screens/Details/SecondaryScreens/DetailSecondaryViewModel.h"

// What the career update screen shows: the candidate's career update as it
// was when the screen opened (invitation, profile status, profile video,
// keywords, courses).
struct DetailCareerUpdate {
  CareerUpdate careerUpdate;
};

// The candidate's career update screen, read only. The profile video opens
// from the screen itself and changes no state here.
class DetailCareerUpdateViewModel
    : public DetailSecondaryDataViewModel<DetailSecondaryViewModel, DetailCareerUpdate> {
 public:
  using DetailSecondaryDataViewModel::DetailSecondaryDataViewModel;
};
