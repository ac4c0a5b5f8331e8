#pragma once

#include "VellomarMobile/Screens/Details/Documents/DetailDocumentsPageViewModel.h"

// The job's Documents tab: the record documents page over the job's
// documents.
class JobDetailDocumentsPageViewModel : public DetailDocumentsPageViewModel {
 public:
  using DetailDocumentsPageViewModel::DetailDocumentsPageViewModel;
  std::optional<ViewModelColorType> viewModelColorType() const override {
    return ViewModelColorType::job;
  }
};
