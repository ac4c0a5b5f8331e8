#pragma once

#include <memory>

#include "VellomarMobile/Models/Search/SearchRecordKeys.h"
#include "VellomarMobile/Screens/Details/RecordDetailScreenViewModel.h"

class ContactDetailHomePageViewModel;
class ContactDetailNotesPageViewModel;
class ContactDetailDocumentsPageViewModel;

// The contact screen: three tabs (details, notes, documents) under the record
// screen's header card, bars and floating actions (see
// RecordDetailScreenViewModel).
class ContactDetailViewModel
    : public RecordDetailScreenViewModel<ContactDetailViewModel, ContactDetailHomePageViewModel,
                                         ContactDetailNotesPageViewModel,
                                         ContactDetailDocumentsPageViewModel> {
 public:
  static constexpr const char* titleKey = "contactdetailview-nav-title";

  using RecordDetailScreenViewModel::RecordDetailScreenViewModel;

  // A new header card and summary for the loaded contact.
  void updateHeaderCardView(const SearchContact& searchContact);
};
