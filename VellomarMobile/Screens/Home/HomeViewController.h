#pragma once

#include <memory>
#include <string>

#include "VellomarMobile/Controls/UIKit/BindableViewController.h"
#include "VellomarMobile/Screens/Home/HomeViewModel.h"

// The home screen. Until its tab bar and tabs exist it shows only the title
// of the tab it opens on, on an empty page.
class HomeViewController : public BindableViewController<HomeViewModel> {
  UI_TYPE_NAME(HomeViewController)

 public:
  explicit HomeViewController(std::shared_ptr<HomeViewModel> viewModel);

  // The localised title of the tab the screen opens on.
  std::string title() const;

  void viewDidLoad() override;
};
