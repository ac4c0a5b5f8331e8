#pragma once

#include <memory>
#include <variant>

class SplashScreenViewModel;
class UserLoginViewModel;
class PinPadViewModel;
class DashboardViewModel;
class HomeViewModel;

// The top-level screen the app shows, carrying that screen's view model.
// Two states are equal when both are `none`, or when they are the same case
// carrying the very same view-model object: the same case with a new view
// model is a change.
struct RootState {
  struct None {};
  struct Splash {
    std::shared_ptr<SplashScreenViewModel> viewModel;
  };
  struct AuthenticatingUser {
    std::shared_ptr<UserLoginViewModel> viewModel;
  };
  // The PIN pad after a sign-in, to set a new PIN.
  struct AuthenticatedNeedingPin {
    std::shared_ptr<PinPadViewModel> viewModel;
  };
  // The PIN pad to enter the stored PIN.
  struct CheckingUserPin {
    std::shared_ptr<PinPadViewModel> viewModel;
  };
  struct ShowingDashboard {
    std::shared_ptr<DashboardViewModel> viewModel;
  };
  struct ShowingHome {
    std::shared_ptr<HomeViewModel> viewModel;
  };

  using Value = std::variant<None, Splash, AuthenticatingUser, AuthenticatedNeedingPin,
                             CheckingUserPin, ShowingDashboard, ShowingHome>;
  Value value;

  static RootState none() { return {None{}}; }
  bool isNone() const { return std::holds_alternative<None>(value); }

  friend bool operator==(const RootState& a, const RootState& b);
};
