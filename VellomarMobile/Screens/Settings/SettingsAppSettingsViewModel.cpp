/*
 * Keeps three published preferences in step with the settings store through subscriptions set up
 * in `didInit`. The writers are attached first, then the stored values are assigned, and last the
 * selector's picks are followed, so a value reaches the store by the same path whether it comes
 * from loading, a binding or a pick. Choosing an app hides the keyboard, then hands the current
 * preference to the selector controller, whose answer comes back through `selectedOption`.
 */
#include "VellomarMobile/Screens/Settings/SettingsAppSettingsViewModel.h"

#include <utility>
#include <variant>

#include "Platform/Reactive/PublisherTransforming.h"
#include "VellomarMobile/Application/ViewModel/ContactOptionHandOff.h"
#include "VellomarMobile/Controllers/KeyboardController.h"
#include "VellomarMobile/Controllers/Overlays/DependencyProtocols.h"
#include "VellomarMobile/Controllers/Overlays/SelectorController.h"
#include "VellomarMobile/Controllers/SettingsController.h"
#include "VellomarMobile/Controls/UIKit/Binding.h"

SettingsAppSettingsViewModel::SettingsAppSettingsViewModel(
    PageDependencies dependencies, const std::shared_ptr<PresentingViewModel>& presentingViewModel)
    : PageViewModel(dependencies, presentingViewModel), dependencies_(std::move(dependencies)) {}

std::shared_ptr<SettingsController> SettingsAppSettingsViewModel::settingsController() const {
  return dependencies_.get<HasSettingsController>().settingsController();
}

void SettingsAppSettingsViewModel::didInit() {
  PageViewModel::didInit();
  // The model holds these subscriptions, so a strong capture in them would be a cycle that keeps
  // the model alive.
  std::weak_ptr<SettingsAppSettingsViewModel> weak = sharedAs<SettingsAppSettingsViewModel>();
  // Every assignment is stored, the first ones below included.
  const auto store = [&](auto& property, auto write) {
    // `dropFirst` skips the value replayed on subscribing, which is still the member's default.
    // Without it a stored `hideDashboard` of true would be lost: the default `dailyUpdate` of true
    // would write false before the load below reads the store.
    property.publisher()
        .dropFirst()
        .sink([weak, write](const auto& value) {
          if (auto self = weak.lock()) write(*self->settingsController(), value);
        })
        .store(notifierSubscriptions);
  };
  store(dailyUpdate, [](SettingsController& settings, bool on) { settings.setHideDashboard(!on); });
  store(emailPreferences, [](SettingsController& settings, ContactOption option) {
    settings.setValue(std::optional(option), SettingsKey::emailPreferences);
  });
  store(callPreferences, [](SettingsController& settings, ContactOption option) {
    settings.setValue(std::optional(option), SettingsKey::callPreferences);
  });

  auto settings = settingsController();
  dailyUpdate = !settings->hideDashboard();
  // `ask` is used only when a mail app can be opened and nothing is stored. With no such app the
  // stored value is not read, and `none` goes to the store through the writer above.
  emailPreferences = isEmailServiceAvailable()
                         ? settings->value<ContactOption>(SettingsKey::emailPreferences)
                               .value_or(ContactOption::ask)
                         : ContactOption::none;
  callPreferences = isCallServiceAvailable()
                        ? settings->value<ContactOption>(SettingsKey::callPreferences)
                              .value_or(ContactOption::ask)
                        : ContactOption::none;

  // The selector is shared, so the choice it already holds is skipped; otherwise a pick made
  // earlier would be applied to this new model. Choices of other kinds match neither test and
  // change nothing here.
  follow(
      selectorController()->selectedOption.publisher().dropFirst(), *this,
      [](SettingsAppSettingsViewModel& self, const std::optional<SelectorChoice>& choice) {
        if (!choice) return;
        if (auto call = std::get_if<SelectorChoice::callOption>(&choice->value)) {
          self.callPreferences = call->value;
        } else if (auto email = std::get_if<SelectorChoice::emailOption>(&choice->value)) {
          self.emailPreferences = email->value;
        }
      },
      viewModelQueue());
}

void SettingsAppSettingsViewModel::selectEmailPreferences() {
  // The row passes its tap on whatever the preference is, so this check is what keeps the selector
  // shut.
  if (!isEmailServiceAvailable()) return;
  choosePreference(&SelectorController::chooseEmailOption,
                   &SettingsAppSettingsViewModel::emailPreferences);
}

void SettingsAppSettingsViewModel::selectCallPreferences() {
  if (!isCallServiceAvailable()) return;
  choosePreference(&SelectorController::chooseCallOption,
                   &SettingsAppSettingsViewModel::callPreferences);
}

// Both member pointers must name the same kind of app. `chooseEmailOption` with `callPreferences`
// would compile, as both deal in `ContactOption`, but would hand the call choice to the mail
// selector.
void SettingsAppSettingsViewModel::choosePreference(
    void (SelectorController::*choose)(ContactOption),
    Published<ContactOption> SettingsAppSettingsViewModel::*preference) {
  // If the model is gone by the time the keyboard is hidden, no selector opens.
  keyboardController()->hideKeyboard(
      [weak = std::weak_ptr<SettingsAppSettingsViewModel>(sharedAs<SettingsAppSettingsViewModel>()),
       choose, preference] {
        if (auto self = weak.lock()) {
          ((*self->selectorController()).*choose)(((*self).*preference).get());
        }
      });
}
