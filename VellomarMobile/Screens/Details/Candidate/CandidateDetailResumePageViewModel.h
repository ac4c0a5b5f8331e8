#pragma once

#include "VellomarMobile/Controls/Detail/DetailPages/DetailPageViewModel.h"
#include "VellomarMobile/Screens/Details/Record/RecordDetailTabs.h"

// The candidate's Resume tab: not available yet either.
class CandidateDetailResumePageViewModel : public CandidateDetailNotesPageViewModel {
  using CandidateDetailNotesPageViewModel::CandidateDetailNotesPageViewModel;
};
