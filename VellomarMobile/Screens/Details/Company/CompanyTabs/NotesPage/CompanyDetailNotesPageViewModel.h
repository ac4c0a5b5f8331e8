#pragma once

#include "VellomarMobile/Controls/Detail/DetailPages/DetailPageViewModel.h"
#include "VellomarMobile/Screens/Details/RecordDetailTabs.h"

// The company's Notes tab: not available yet, it shows the coming-soon panel
// below the header card.
class CompanyDetailNotesPageViewModel
    : public RecordTabViewModel<DetailPageViewModel, ViewModelColorType::company> {
  using RecordTabViewModel::RecordTabViewModel;
};
