#pragma once

#include <functional>
#include <memory>
#include <optional>

#include "Platform/DeclarativeUI/DeclarativeUI.h"
#include "VellomarMobile/Controls/UIKit/BindableViewController.h"
#include "VellomarMobile/Screens/Splash/SplashScreenViewModel.h"

// A minimal first screen: a centred text and a "Continue" button at the
// bottom that hands control back to the screen's maker.
class SplashScreenViewController : public BindableViewController<SplashScreenViewModel> {
  UI_TYPE_NAME(SplashScreenViewController)

 public:
  explicit SplashScreenViewController(std::shared_ptr<SplashScreenViewModel> viewModel);

  std::optional<UIColor> navigationBarColor() const override;
  void viewDidLoad() override;
};

class SplashScreenView : public View {
 public:
  explicit SplashScreenView(std::shared_ptr<SplashScreenViewModel> viewModel);
  AnyView body() const override;

  class Content : public View {
   public:
    explicit Content(std::function<void()> completed) : completed(std::move(completed)) {}
    AnyView body() const override;

    std::function<void()> completed;
  };

 private:
  ObservedObject<SplashScreenViewModel> viewModel_;
};
