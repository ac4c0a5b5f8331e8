#pragma once

#include "VellomarMobile/Controls/Detail/DetailPages/DetailPageViewModel.h"

// The view model of a page shown as a bottom sheet; it hears once the
// sheet has asked to be dismissed.
class DetailPageSelectorViewModel : public DetailPageViewModel {
 public:
  using DetailPageViewModel::DetailPageViewModel;

  // The sheet has gone (its dismissal requested); nothing here.
  virtual void onDismissedView() {}
};
