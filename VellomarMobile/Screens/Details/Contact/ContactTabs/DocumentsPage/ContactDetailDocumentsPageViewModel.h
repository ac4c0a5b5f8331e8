#pragma once

#include "VellomarMobile/Screens/Details/Documents/DetailDocumentsPageViewModel.h"
#include "VellomarMobile/Screens/Details/RecordDetailTabs.h"

// The contact's Documents tab: the record documents page over the contact's
// documents.
class ContactDetailDocumentsPageViewModel
    : public RecordTabViewModel<DetailDocumentsPageViewModel, ViewModelColorType::contact> {
  using RecordTabViewModel::RecordTabViewModel;
};
