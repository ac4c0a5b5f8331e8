#pragma once

#include "VellomarMobile/Screens/Details/Documents/DetailDocumentsPageViewModel.h"
#include "VellomarMobile/Screens/Details/RecordDetailTabs.h"

// The candidate's Documents tab: the record documents page over the candidate's
// documents.
class CandidateDetailDocumentsPageViewModel
    : public RecordTabViewModel<DetailDocumentsPageViewModel, ViewModelColorType::candidate> {
  using RecordTabViewModel::RecordTabViewModel;
};
