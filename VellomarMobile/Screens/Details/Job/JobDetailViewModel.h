#pragma once

#include "VellomarMobile/Screens/Details/Job/JobDetailKind.h"
#include "VellomarMobile/Screens/Details/Record/RecordDetailKindViewModel.h"

// The job screen: three tabs (details, notes, documents) under the record
// screen's header card, bars and floating actions (see
// RecordDetailScreenViewModel).
class JobDetailViewModel : public RecordDetailKindViewModel<JobDetailViewModel, JobDetailKind> {
  using RecordDetailKindViewModel::RecordDetailKindViewModel;
};
