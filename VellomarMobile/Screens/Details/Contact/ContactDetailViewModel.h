#pragma once

#include "VellomarMobile/Screens/Details/Contact/ContactDetailKind.h"
#include "VellomarMobile/Screens/Details/Record/RecordDetailKindViewModel.h"

// The contact screen: three tabs (details, notes, documents) under the record
// screen's header card, bars and floating actions (see
// RecordDetailScreenViewModel).
class ContactDetailViewModel
    : public RecordDetailKindViewModel<ContactDetailViewModel, ContactDetailKind> {
  using RecordDetailKindViewModel::RecordDetailKindViewModel;
};
