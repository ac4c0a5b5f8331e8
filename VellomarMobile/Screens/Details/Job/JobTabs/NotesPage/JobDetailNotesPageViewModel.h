#pragma once

#include "VellomarMobile/Controls/Detail/DetailPages/DetailPageViewModel.h"
#include "VellomarMobile/Screens/Details/RecordDetailTabs.h"

// The job's Notes tab: not available yet, it shows the coming-soon panel
// below the header card.
class JobDetailNotesPageViewModel
    : public RecordTabViewModel<DetailPageViewModel, ViewModelColorType::job> {
  using RecordTabViewModel::RecordTabViewModel;
};
