#pragma once

#include <memory>
#include <optional>
#include <string>

#include "Platform/Foundation/UUID.h"
#include "Platform/Reactive/Published.h"
#include "Platform/Reactive/Scheduler.h"
#include "VellomarMobile/Application/ViewModel/ObservedCancellableSet.h"
#include "VellomarMobile/Application/ViewModel/PresentingViewModel.h"
#include "VellomarMobile/Controllers/Overlays/Dependencies.h"

class NetworkError;
enum class ContactOption;

// The base of every screen's view model. It reaches the app-wide services
// through the composition root, tracks whether service requests are in
// flight, reports errors the same way on every screen, and hands calls and
// e-mails to the user's preferred app, asking through the action sheet when
// the user wants to be asked.
//
// Made with makeViewModel<T>(...): from then on it listens to the action
// sheet's answers, acting only on those to its own requests (`screenId`).
// Used on the main thread.
class PageViewModel : public PresentingViewModel {
 public:
  using PageDependencies =
      Dependencies<HasActionSheetController, HasAnalyticsController, HasKeyboardController,
                   HasLoggingController, HasSelectorController, HasSettingsController,
                   HasToastController, HasViewModelBuilder, HasViewModelQueue>;

  // `presentingViewModel` (none for a root screen) is held weakly.
  PageViewModel(PageDependencies dependencies,
                const std::shared_ptr<PresentingViewModel>& presentingViewModel);

  virtual std::shared_ptr<KeyboardController> keyboardController() const;
  virtual std::shared_ptr<AnalyticsController> analyticsController() const;
  virtual std::shared_ptr<LoggingController> loggingController() const;
  virtual std::shared_ptr<ToastController> toastController() const;
  virtual std::shared_ptr<SelectorController> selectorController() const;
  virtual std::shared_ptr<ActionSheetController> actionSheetController() const;
  virtual std::shared_ptr<ViewModelBuilder> viewModelBuilder() const;
  virtual AnySchedulerOf<DispatchQueue> viewModelQueue() const;

  // The service requests in flight. A request is stored here when it starts
  // and removed when it ends; cancelling a search removes them all.
  ObservedCancellableSet dataSubscriptions{
      [this](const ObservedCancellableSet& set) { updateIsBusy(set); }};
  // Raised while a paged screen shows the detail screen of an item it picked.
  Published<bool> isShowingDetail{this, false};
  // True exactly while `dataSubscriptions` is not empty.
  Published<bool> isBusy{this, false};
  // Long-lived subscriptions: notifications, presenter answers, bindings.
  CancellableSet notifierSubscriptions;

  virtual std::shared_ptr<PresentingViewModel> presentingViewModel() const;
  virtual void setPresentingViewModel(const std::shared_ptr<PresentingViewModel>& viewModel);

  // Made with the view model, never changed; tags its action-sheet requests.
  const UUID& screenId() const { return screenId_; }

  // Logs the error and shows the failure toast for it, reading it as every
  // service call does (networkError): a cancelled transfer shows nothing, a
  // foreign error shows a server problem.
  virtual void reportAnyError(const Error& error);
  void reportAnyError(const NetworkError& error);
  // Reports a list's page whose paging numbers the service cannot mean (the
  // fault the list state found in them) as an answer that does not decode;
  // nothing without a fault.
  void reportPagingFault(const std::optional<std::string>& fault);
  // Records the error with the monitoring agent and writes it to the debug log.
  virtual void logAnyError(const Error& error);
  virtual void hideKeyboard();

  // Starts an e-mail to the address in the preferred mail app, or asks which
  // app to use; nothing for an empty address.
  void tapItemEmail(const std::string& email);
  // Starts a call to the number in the preferred call app, or asks which
  // app to use; nothing for an empty number.
  void tapItemCall(const std::string& number);

  // The screen's own colour, else that of the view model that presented it
  // (one level up only), else none.
  std::optional<UIColor> navigationBarColor() const override;

  void didInit() override;

 private:
  std::shared_ptr<SettingsController> settingsController() const;
  void updateIsBusy(const ObservedCancellableSet& set);
  void bindActionSheetChoice();
  void openEmailApp(ContactOption option, const std::string& contactEmail);
  void openCallApp(ContactOption option, const std::string& contactNumber);

  PageDependencies dependencies_;
  std::weak_ptr<PresentingViewModel> presentingViewModel_;
  UUID screenId_;
};
