#pragma once

#include "VellomarMobile/Controls/Detail/DetailPages/DetailPageViewModel.h"
#include "VellomarMobile/Screens/Details/RecordDetailTabs.h"

// The candidate's Notes tab: not available yet, it shows the coming-soon panel
// below the header card.
class CandidateDetailNotesPageViewModel
    : public RecordTabViewModel<DetailPageViewModel, ViewModelColorType::candidate> {
  using RecordTabViewModel::RecordTabViewModel;
};

// The candidate's Resume tab: not available yet either.
class CandidateDetailResumePageViewModel : public CandidateDetailNotesPageViewModel {
  using CandidateDetailNotesPageViewModel::CandidateDetailNotesPageViewModel;
};
