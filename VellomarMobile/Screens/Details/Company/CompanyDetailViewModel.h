#pragma once

#include "VellomarMobile/Screens/Details/Company/CompanyDetailKind.h"
#include "VellomarMobile/Screens/Details/Record/RecordDetailKindViewModel.h"

// The company screen: three tabs (details, notes, documents) under the record
// screen's header card, bars and floating actions (see
// RecordDetailScreenViewModel).
class CompanyDetailViewModel
    : public RecordDetailKindViewModel<CompanyDetailViewModel, CompanyDetailKind> {
  using RecordDetailKindViewModel::RecordDetailKindViewModel;
};
