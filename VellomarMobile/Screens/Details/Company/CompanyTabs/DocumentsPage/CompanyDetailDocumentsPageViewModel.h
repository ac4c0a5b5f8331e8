#pragma once

#include "VellomarMobile/Screens/Details/Documents/DetailDocumentsPageViewModel.h"

// The company's Documents tab: the record documents page over the company's
// documents.
class CompanyDetailDocumentsPageViewModel : public DetailDocumentsPageViewModel {
 public:
  using DetailDocumentsPageViewModel::DetailDocumentsPageViewModel;
  std::optional<ViewModelColorType> viewModelColorType() const override {
    return ViewModelColorType::company;
  }
};
