#pragma once

#include <functional>
#include <memory>
#include <string>

#include "Platform/DeclarativeUI/DeclarativeUI.h"
#include "VellomarMobile/Controls/UIKit/BindableViewController.h"
#include "VellomarMobile/Screens/Settings/SettingsTitleBarView.h"
#include "VellomarMobile/Screens/Settings/SettingsViewModel.h"
#include "VellomarMobile/Screens/Shared/Openers/SettingsOpener.h"

// The settings screen, pushed from the tasks tab: the user's card, the app
// settings, the support section, the logout button and the build details
// on one scrolling page, under a title bar with a back button. It pushes
// the PIN settings when its model's `displayState` asks for them and pops
// back to itself (with whatever is above) when the state returns to none.
//
// Made with makeViewController<SettingsViewController>(viewModel).
class SettingsViewController : public BindableViewController<SettingsViewModel> {
  UI_TYPE_NAME(SettingsViewController)

 public:
  explicit SettingsViewController(std::shared_ptr<SettingsViewModel> viewModel)
      : BindableViewController(std::move(viewModel)) {}

  UIStatusBarStyle statusBarStyle() const override { return UIStatusBarStyle::lightContent; }
  std::shared_ptr<UIView> titleBarView() override;
  // Pops to this screen in one animated step.
  void hideChildViewController() override;
  void bind() override;
  void viewDidLoad() override;

 private:
  void showPinViewController();

  std::shared_ptr<SettingsTitleBarView> titleBar_;
};

class SettingsView : public View {
 public:
  explicit SettingsView(std::shared_ptr<SettingsViewModel> viewModel);
  AnyView body() const override;

  // The page from the section models, the actions and the version.
  class Content : public View {
   public:
    Content(std::shared_ptr<SettingsUserCardViewModel> user,
            std::shared_ptr<SettingsAppSettingsViewModel> appSettings,
            std::shared_ptr<SettingsSupportViewModel> support, std::function<void()> openPinView,
            std::function<void()> logout, std::function<void()> writeReview,
            std::function<void()> openEmailSupport, std::string buildVersion);
    AnyView body() const override;

    // The user's card: the avatar beside the name, e-mail and employer.
    class HeaderView : public View {
     public:
      explicit HeaderView(std::shared_ptr<SettingsUserCardViewModel> user);
      AnyView body() const override;

      // The round avatar: the picture when loaded, else the initials.
      class SettingsAvatarView : public View {
       public:
        SettingsAvatarView(std::shared_ptr<AvatarViewModel> viewModel, CGFloat size);
        AnyView body() const override;

        CGFloat size;

       private:
        ObservedObject<AvatarViewModel> viewModel_;
      };

     private:
      ObservedObject<SettingsUserCardViewModel> user_;
    };

    // The daily update switch, the mail and call apps and the way to the
    // PIN settings.
    struct AppSettingsView : View {
      AppSettingsView(Binding<bool> dailyUpdate, std::string emailClient, std::string callService,
                      std::function<void()> selectEmailPreferences,
                      std::function<void()> selectCallPreferences,
                      std::function<void()> openPinView);
      AnyView body() const override;

      Binding<bool> dailyUpdate;
      std::string emailClient;
      std::string callService;
      std::function<void()> selectEmailPreferences;
      std::function<void()> selectCallPreferences;
      std::function<void()> openPinView;
    };

    // The support mail and the store review (no review row without
    // `writeReview`).
    struct SupportView : View {
      SupportView(std::function<void()> writeReview, std::function<void()> openEmailSupport)
          : writeReview(std::move(writeReview)), openEmailSupport(std::move(openEmailSupport)) {}
      AnyView body() const override;

      std::function<void()> writeReview;
      std::function<void()> openEmailSupport;
    };

    // The logout button, its text centred on a card.
    struct LogoutView : View {
      explicit LogoutView(std::function<void()> logout) : logout(std::move(logout)) {}
      AnyView body() const override;

      std::function<void()> logout;
    };

    // The logo over the version, centred on the page.
    struct BuildDetailsView : View {
      explicit BuildDetailsView(std::string buildVersion) : buildVersion(std::move(buildVersion)) {}
      AnyView body() const override;

      std::string buildVersion;
    };

    std::function<void()> openPinView;
    std::function<void()> logout;
    std::function<void()> writeReview;
    std::function<void()> openEmailSupport;
    std::string buildVersion;

   private:
    ObservedObject<SettingsUserCardViewModel> user_;
    ObservedObject<SettingsAppSettingsViewModel> appSettings_;
    ObservedObject<SettingsSupportViewModel> support_;
  };

 private:
  StateObject<SettingsViewModel> viewModel_;
};
