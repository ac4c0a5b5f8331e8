#pragma once

#include "VellomarMobile/Screens/Details/Documents/DetailDocumentsPageViewModel.h"

// The contact's Documents tab: the record documents page over the contact's
// documents.
class ContactDetailDocumentsPageViewModel : public DetailDocumentsPageViewModel {
 public:
  using DetailDocumentsPageViewModel::DetailDocumentsPageViewModel;
  std::optional<ViewModelColorType> viewModelColorType() const override {
    return ViewModelColorType::contact;
  }
};
