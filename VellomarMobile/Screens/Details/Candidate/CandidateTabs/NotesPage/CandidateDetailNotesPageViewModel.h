#pragma once

#include "VellomarMobile/Controls/Detail/DetailPages/DetailPageViewModel.h"

// The candidate's Notes tab: not available yet, it shows the coming-soon
// panel below the header card.
class CandidateDetailNotesPageViewModel : public DetailPageViewModel {
 public:
  using DetailPageViewModel::DetailPageViewModel;
  std::optional<ViewModelColorType> viewModelColorType() const override {
    return ViewModelColorType::candidate;
  }
};

// The candidate's Resume tab: not available yet either.
class CandidateDetailResumePageViewModel : public CandidateDetailNotesPageViewModel {
 public:
  using CandidateDetailNotesPageViewModel::CandidateDetailNotesPageViewModel;
};
