#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "VellomarMobile/Models/Candidates/CareerUpdate.h"
#include "VellomarMobile/Screens/Details/SecondaryScreens/DetailSecondaryViewModel.h"

// The candidate's career update screen: the career update as it was when
// the screen opened (invitation, profile status, profile video, keywords,
// courses), read only. The profile video opens from the screen itself and
// changes no state here.
class DetailCareerUpdateViewModel : public DetailSecondaryViewModel {
 public:
  DetailCareerUpdateViewModel(PageDependencies dependencies, std::string subtitle,
                              CareerUpdate careerUpdate,
                              std::shared_ptr<SearchesItemViewModel> searchItem,
                              std::vector<FloatingActionType> floatingActionItems,
                              const std::shared_ptr<PresentingViewModel>& presentingViewModel)
      : DetailSecondaryViewModel(std::move(dependencies), std::move(subtitle),
                                 std::move(searchItem), std::move(floatingActionItems),
                                 presentingViewModel),
        careerUpdate(std::move(careerUpdate)) {}

  const CareerUpdate careerUpdate;
};
