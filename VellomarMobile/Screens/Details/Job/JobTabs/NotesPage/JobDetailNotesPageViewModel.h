#pragma once

#include "VellomarMobile/Controls/Detail/DetailPages/DetailPageViewModel.h"

// The job's Notes tab: not available yet, it shows the coming-soon panel
// below the header card and loads nothing.
class JobDetailNotesPageViewModel : public DetailPageViewModel {
 public:
  using DetailPageViewModel::DetailPageViewModel;
  std::optional<ViewModelColorType> viewModelColorType() const override {
    return ViewModelColorType::job;
  }
};
