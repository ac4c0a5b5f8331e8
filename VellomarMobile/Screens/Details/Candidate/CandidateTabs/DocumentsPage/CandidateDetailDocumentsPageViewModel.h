#pragma once

#include "VellomarMobile/Screens/Details/Documents/DetailDocumentsPageViewModel.h"

// The candidate's Documents tab: the record documents page over the
// candidate's documents.
class CandidateDetailDocumentsPageViewModel : public DetailDocumentsPageViewModel {
 public:
  using DetailDocumentsPageViewModel::DetailDocumentsPageViewModel;
  std::optional<ViewModelColorType> viewModelColorType() const override {
    return ViewModelColorType::candidate;
  }
};
