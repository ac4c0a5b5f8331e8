#pragma once

#include "VellomarMobile/Screens/Details/Documents/DetailDocumentsPageViewModel.h"
#include "VellomarMobile/Screens/Details/RecordDetailTabs.h"

// The company's Documents tab: the record documents page over the company's
// documents.
class CompanyDetailDocumentsPageViewModel
    : public RecordTabViewModel<DetailDocumentsPageViewModel, ViewModelColorType::company> {
  using RecordTabViewModel::RecordTabViewModel;
};
