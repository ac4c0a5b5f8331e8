#pragma once

#include "VellomarMobile/Application/ViewModel/PageViewModel.h"

// The base of view models that own pages: the root state machine, the home
// screen and the paged shells of the record screens and home tabs.
class MultiPageViewModel : public PageViewModel {
 public:
  using PageViewModel::PageViewModel;
};
