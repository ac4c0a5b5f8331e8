#pragma once

#include "VellomarMobile/Controls/Detail/DetailPages/DetailPageViewModel.h"
#include "VellomarMobile/Screens/Details/RecordDetailTabs.h"

// The contact's Notes tab: not available yet, it shows the coming-soon panel
// below the header card.
class ContactDetailNotesPageViewModel
    : public RecordTabViewModel<DetailPageViewModel, ViewModelColorType::contact> {
  using RecordTabViewModel::RecordTabViewModel;
};
