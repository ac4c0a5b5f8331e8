#pragma once

#include "VellomarMobile/Controls/Detail/DetailPages/DetailPageViewModel.h"

// The company's Notes tab: not available yet, it shows the coming-soon panel
// below the header card.
class CompanyDetailNotesPageViewModel : public DetailPageViewModel {
 public:
  using DetailPageViewModel::DetailPageViewModel;
  std::optional<ViewModelColorType> viewModelColorType() const override {
    return ViewModelColorType::company;
  }
};
