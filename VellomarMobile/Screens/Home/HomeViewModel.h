#pragma once

#include "VellomarMobile/Application/ViewModel/MultiPageViewModel.h"

// The home screen's view model. For now it only knows the tab it opens on
// (1: tasks, 2: searches, 4: jobs, 5: folders); the tabs join with the home
// screen.
class HomeViewModel : public MultiPageViewModel {
 public:
  HomeViewModel(PageDependencies dependencies, int initialIndex);

  int initialIndex() const { return initialIndex_; }

 private:
  int initialIndex_;
};
