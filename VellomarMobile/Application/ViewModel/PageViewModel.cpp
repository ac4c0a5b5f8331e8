/*
 * Gives a screen its services by looking each one up in the dependencies it was built with, and
 * builds error reporting, the busy flag and contact taps on top of them. A contact tap either
 * opens an app directly or puts up an action sheet tagged with this screen's id. The sheet's
 * answer returns later through the subscription made in didInit(), which compares that id before
 * opening anything. Without didInit() a sheet could be shown but its answer would not be heard
 * here.
 */
#include "VellomarMobile/Application/ViewModel/PageViewModel.h"

#include <stdexcept>
#include <utility>
#include <variant>

#include "Platform/Reactive/PublisherTransforming.h"
#include "Platform/UI/UIColor.h"
#include "VellomarMobile/Application/ViewModel/ContactOptionHandOff.h"
#include "VellomarMobile/Controllers/AnalyticsController.h"
#include "VellomarMobile/Controllers/KeyboardController.h"
#include "VellomarMobile/Controllers/LoggingController.h"
#include "VellomarMobile/Controllers/Overlays/ActionSheetController.h"
#include "VellomarMobile/Controllers/Overlays/DependencyProtocols.h"
#include "VellomarMobile/Controllers/Overlays/ToastController.h"
#include "VellomarMobile/Controllers/SettingsController.h"
#include "VellomarMobile/Models/Contacts/ContactOption.h"
#include "VellomarMobile/Networking/NetworkError.h"

namespace {

// Hands the error to the monitoring agent as the exception it holds (any
// other thrown value by its description).
void recordError(AnalyticsController& analytics, const Error& error,
                 const std::string& description) {
  // Rethrowing a null exception pointer is undefined behaviour, so a null error skips to the
  // description below.
  if (error) {
    try {
      // An exception pointer gives no direct access to its object; rethrowing and catching by
      // reference reaches it with its dynamic type intact.
      std::rethrow_exception(error);
    } catch (const std::exception& exception) {
      analytics.recordError(exception);
      return;
    } catch (...) {
    }
  }
  analytics.recordError(std::runtime_error(description));
}

}  // namespace

PageViewModel::PageViewModel(PageDependencies dependencies,
                             const std::shared_ptr<PresentingViewModel>& presentingViewModel)
    : dependencies_(std::move(dependencies)), presentingViewModel_(presentingViewModel) {}

std::shared_ptr<KeyboardController> PageViewModel::keyboardController() const {
  return dependencies_.get<HasKeyboardController>().keyboardController();
}

std::shared_ptr<AnalyticsController> PageViewModel::analyticsController() const {
  return dependencies_.get<HasAnalyticsController>().analyticsController();
}

std::shared_ptr<LoggingController> PageViewModel::loggingController() const {
  return dependencies_.get<HasLoggingController>().loggingController();
}

std::shared_ptr<ToastController> PageViewModel::toastController() const {
  return dependencies_.get<HasToastController>().toastController();
}

std::shared_ptr<SelectorController> PageViewModel::selectorController() const {
  return dependencies_.get<HasSelectorController>().selectorController();
}

std::shared_ptr<ActionSheetController> PageViewModel::actionSheetController() const {
  return dependencies_.get<HasActionSheetController>().actionSheetController();
}

std::shared_ptr<ViewModelBuilder> PageViewModel::viewModelBuilder() const {
  return dependencies_.get<HasViewModelBuilder>().viewModelBuilder();
}

AnySchedulerOf<DispatchQueue> PageViewModel::viewModelQueue() const {
  return dependencies_.get<HasViewModelQueue>().viewModelQueue();
}

std::shared_ptr<SettingsController> PageViewModel::settingsController() const {
  return dependencies_.get<HasSettingsController>().settingsController();
}

std::shared_ptr<PresentingViewModel> PageViewModel::presentingViewModel() const {
  // Null when no presenter was given or it has since been destroyed, so callers check the result.
  return presentingViewModel_.lock();
}

void PageViewModel::setPresentingViewModel(const std::shared_ptr<PresentingViewModel>& viewModel) {
  presentingViewModel_ = viewModel;
}

void PageViewModel::updateIsBusy(const ObservedCancellableSet& set) {
  const bool busy = !set.empty();
  // Publishes only real changes: a second request starting beside the first takes the set from 1
  // to 2 and leaves the flag alone, while the last one ending takes it from 1 to 0 and lowers it.
  if (busy != isBusy.get()) isBusy = busy;
}

void PageViewModel::reportAnyError(const Error& error) {
  // Logging comes first and is unconditional, so an error that shows no toast is still recorded.
  logAnyError(error);
  toastController()->showNetworkError(networkError(error));
}

void PageViewModel::reportAnyError(const NetworkError& error) {
  // Wrapped so that both overloads meet in the virtual one; a subclass overriding that one handles
  // network errors as well.
  reportAnyError(std::make_exception_ptr(error));
}

void PageViewModel::reportPagingFault(const std::optional<std::string>& fault) {
  if (fault) reportAnyError(NetworkError(NetworkError::Unparseable{200, *fault}));
}

void PageViewModel::logAnyError(const Error& error) {
  const std::string description = localizedDescription(error);
  recordError(*analyticsController(), error, description);
  loggingController()->debug("ERROR: " + description);
}

void PageViewModel::hideKeyboard() {
  keyboardController()->hideKeyboard();
}

void PageViewModel::tapItemEmail(const std::string& email) {
  if (email.empty()) return;
  // A preference without a value counts as "ask".
  const ContactOption preference =
      settingsController()
          ->value<ContactOption>(SettingsKey::emailPreferences, ContactOption::ask)
          .value_or(ContactOption::ask);
  // Checked before the preference, so that with "ask" the user gets the no-service notice and not
  // a sheet with no app to choose.
  if (!isEmailServiceAvailable()) {
    actionSheetController()->showNoService(NoServiceOption::email);
    return;
  }
  if (preference == ContactOption::ask) {
    // Control does not come back here: the item carries the address and this screen's id, and
    // bindActionSheetChoice() opens the app once the user has picked.
    actionSheetController()->show({ActionSheetOption::email{
        std::make_shared<EmailMethodItem>(EmailMethodItem{email, screenId_})}});
    return;
  }
  openEmailApp(preference, email);
}

void PageViewModel::tapItemCall(const std::string& number) {
  if (number.empty()) return;
  const ContactOption preference =
      settingsController()
          ->value<ContactOption>(SettingsKey::callPreferences, ContactOption::ask)
          .value_or(ContactOption::ask);
  // The same order as for e-mail: availability first, then the preference.
  if (!isCallServiceAvailable()) {
    actionSheetController()->showNoService(NoServiceOption::call);
    return;
  }
  if (preference == ContactOption::ask) {
    actionSheetController()->show({ActionSheetOption::call{
        std::make_shared<CallMethodItem>(CallMethodItem{number, screenId_})}});
    return;
  }
  openCallApp(preference, number);
}

void PageViewModel::openEmailApp(ContactOption option, const std::string& contactEmail) {
  openMail(option, contactEmail);
}

void PageViewModel::openCallApp(ContactOption option, const std::string& contactNumber) {
  callNumber(option, contactNumber);
}

std::optional<UIColor> PageViewModel::navigationBarColor() const {
  if (auto type = viewModelColorType()) return viewModelColor(*type);
  if (auto presenting = presentingViewModel()) {
    // Reads the presenter's colour type, not its navigationBarColor(), which would go on to ask
    // the presenter's own presenter and so climb the whole chain.
    if (auto type = presenting->viewModelColorType()) return viewModelColor(*type);
  }
  return std::nullopt;
}

void PageViewModel::didInit() {
  PresentingViewModel::didInit();
  // Belongs here and not in the constructor: the binding needs shared_from_this(), which throws
  // until a shared_ptr owns the object.
  bindActionSheetChoice();
}

void PageViewModel::bindActionSheetChoice() {
  // The subscription is stored in this view model, so a strong capture would form a cycle and keep
  // the screen alive for good.
  std::weak_ptr<PageViewModel> weak = sharedAs<PageViewModel>();
  // The first value is dropped because a published property starts by sending the one it already
  // holds, which may answer an earlier request.
  actionSheetController()
      ->actionSheetChoice.publisher()
      .dropFirst()
      .receive(viewModelQueue())
      .sink([weak](const std::optional<ActionSheetChoice>& choice) {
        auto self = weak.lock();
        // Delivery passes through a queue, so the view model may be gone by now; an empty choice
        // asks for nothing.
        if (!self || !choice) return;
        if (auto email = std::get_if<ActionSheetChoice::emailOption>(&choice->value)) {
          // An item without an address (the support mail's) is its screen's own.
          if (email->item && email->item->screenId == self->screenId_ &&
              !email->item->contactEmail.empty()) {
            // Uses the option just picked; the stored preference is neither read nor changed here.
            self->openEmailApp(email->option, email->item->contactEmail);
          }
        } else if (auto call = std::get_if<ActionSheetChoice::callOption>(&choice->value)) {
          // With two screens alive, both receive the choice; the id comparison lets one of them
          // place the call instead of both.
          if (call->item && call->item->screenId == self->screenId_ &&
              !call->item->contactNumber.empty()) {
            self->openCallApp(call->option, call->item->contactNumber);
          }
        }
        // Every screen hears every choice: the others are other screens' own.
      })
      .store(notifierSubscriptions);
}
