#pragma once

#include <memory>

#include "VellomarMobile/Application/ViewModel/PageViewModel.h"
#include "VellomarMobile/Models/Contacts/ContactOption.h"

// Behind the app settings section of the settings screen: the daily-update
// switch (shown as the inverse of the stored `hideDashboard`) and the
// preferred mail and call apps. Their starting values come from the
// settings store; every assignment, including those made while the model
// is made and those made through a binding, is written straight back. A
// device that can open no app of a kind gets `none` for that preference.
//
// The apps are picked in the app-wide selector sheet; a pick reaches the
// model on a later turn of the view-model queue. Made with makeViewModel.
class SettingsAppSettingsViewModel : public PageViewModel {
 public:
  template <class Root>
  SettingsAppSettingsViewModel(const std::shared_ptr<Root>& dependencies,
                               const std::shared_ptr<PresentingViewModel>& presentingViewModel)
      : SettingsAppSettingsViewModel(PageDependencies(dependencies), presentingViewModel) {}
  SettingsAppSettingsViewModel(PageDependencies dependencies,
                               const std::shared_ptr<PresentingViewModel>& presentingViewModel);

  // Whether the daily dashboard follows the PIN step.
  Published<bool> dailyUpdate{this, true};
  Published<ContactOption> emailPreferences{this, ContactOption::ask};
  Published<ContactOption> callPreferences{this, ContactOption::ask};

  // Opens the selector of mail apps once the keyboard is gone; nothing when
  // the device can open no mail app.
  virtual void selectEmailPreferences();
  // The same for the call apps.
  virtual void selectCallPreferences();

  void didInit() override;

 protected:
  virtual std::shared_ptr<SettingsController> settingsController() const;

 private:
  // Once the keyboard is gone, opens the selector of apps `choose` opens,
  // with the preference as it then is.
  void choosePreference(void (SelectorController::*choose)(ContactOption),
                        Published<ContactOption> SettingsAppSettingsViewModel::*preference);

  PageDependencies dependencies_;
};
