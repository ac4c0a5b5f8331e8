#pragma once

#include <functional>

#include "Platform/UI/UIViewController.h"

// The declarative floating plus button hosted in a view controller, for
// layouts built from controllers. The button is made once, when the view
// loads, with the action held at that moment: assigning another action
// later does not change what a tap runs.
class MenuActionButtonViewController : public UIViewController {
  UI_TYPE_NAME(MenuActionButtonViewController)

 public:
  explicit MenuActionButtonViewController(std::function<void()> action)
      : action(std::move(action)) {}

  // Hosts the button over the whole view, inside its safe area at the
  // sides.
  void viewDidLoad() override;

  std::function<void()> action;
};
