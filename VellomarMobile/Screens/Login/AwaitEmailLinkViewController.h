#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "Platform/DeclarativeUI/DeclarativeUI.h"
#include "VellomarMobile/Controls/UIKit/BindableViewController.h"
#include "VellomarMobile/Screens/Login/AwaitEmailLinkViewModel.h"

// The screen shown once a sign-in link was e-mailed: an illustration, a
// title, a text naming the address (highlighted) and a button. The way back
// belongs to whoever presents it.
class AwaitEmailLinkViewController : public BindableViewController<AwaitEmailLinkViewModel> {
  UI_TYPE_NAME(AwaitEmailLinkViewController)

 public:
  explicit AwaitEmailLinkViewController(std::shared_ptr<AwaitEmailLinkViewModel> viewModel);

  std::optional<UIColor> navigationBarColor() const override;
  void viewDidLoad() override;
};

class AwaitEmailLinkView : public View {
 public:
  explicit AwaitEmailLinkView(std::shared_ptr<AwaitEmailLinkViewModel> viewModel);
  AnyView body() const override;

  // The layout, from the address and two actions only. `dismiss` is carried
  // for the presenter; no control of the layout calls it.
  class Content : public View {
   public:
    Content(std::string email, std::function<void()> dismiss, std::function<void()> openEmailApp);
    AnyView body() const override;

    std::string email;
    std::function<void()> dismiss;
    std::function<void()> openEmailApp;
  };

 private:
  ObservedObject<AwaitEmailLinkViewModel> viewModel_;
};

// Design-time sample: the layout for a sample address.
struct AwaitEmailLinkViewController_Previews {
  static AnyView previews();
};
