#pragma once

#include "VellomarMobile/Screens/Details/Documents/DetailDocumentsPageViewModel.h"
#include "VellomarMobile/Screens/Details/RecordDetailTabs.h"

// The job's Documents tab: the record documents page over the job's
// documents.
class JobDetailDocumentsPageViewModel
    : public RecordTabViewModel<DetailDocumentsPageViewModel, ViewModelColorType::job> {
  using RecordTabViewModel::RecordTabViewModel;
};
