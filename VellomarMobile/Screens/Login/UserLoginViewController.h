#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "Platform/DeclarativeUI/DeclarativeUI.h"
#include "VellomarMobile/Controls/SwiftUI/SecurableTextField.h"
#include "VellomarMobile/Controls/UIKit/BindableViewController.h"
#include "VellomarMobile/Screens/Login/UserLoginViewModel.h"

// The titles above the sign-in fields.
struct LoginTitleStyle : ViewModifier {
  AnyView body(const AnyView& content) const override;
};
AnyView loginTitleStyle(const AnyView& view);

// The sign-in fields' look: the login font and colours, no automatic
// capitals, corrections or spell checking.
SecurableTextField loginFieldStyle(const SecurableTextField& field);

// The sign-in screen: the logo, the user id field, in password mode the
// password field with its show/hide icon, and the sign-in button. Every
// value lives in the view model; the screen keeps none.
class UserLoginViewController : public BindableViewController<UserLoginViewModel> {
  UI_TYPE_NAME(UserLoginViewController)

 public:
  explicit UserLoginViewController(std::shared_ptr<UserLoginViewModel> viewModel);

  // The page colour also behind the status bar.
  std::optional<UIColor> navigationBarColor() const override;
  void viewDidLoad() override;
};

// Observes the view model and builds the form from its properties.
class UserLoginView : public View {
 public:
  explicit UserLoginView(std::shared_ptr<UserLoginViewModel> viewModel);
  AnyView body() const override;

  // The form itself, from bindings, values and the sign-in action only.
  class Content : public View {
   public:
    Content(Binding<std::string> userId, Binding<std::string> password, Binding<bool> withPassword,
            Binding<std::optional<int>> awaitingEmailLink, Binding<bool> showPassword, bool isBusy,
            std::function<void()> login);
    AnyView body() const override;

    Binding<std::string> userId;
    Binding<std::string> password;
    Binding<bool> withPassword;
    Binding<std::optional<int>> awaitingEmailLink;
    Binding<bool> showPassword;
    bool isBusy;
    std::function<void()> login;
    // The link that changes the sign-in mode stays hidden.
    bool isHiddenSignOption = true;

   private:
    AnyView passwordPart() const;
    AnyView modeSwitch() const;
  };

 private:
  ObservedObject<UserLoginViewModel> viewModel_;
};
