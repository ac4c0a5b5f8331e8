/*
 * Makes the app's shared controllers on first use and hands out the same one from then on. Each
 * getter looks in its cache, and when that is empty calls the matching builder from the set given
 * at construction, passing the root itself to the builders that need other controllers. The
 * setters write straight into the caches, so a controller put there beforehand is used and its
 * builder is never called. Making controllers late lets them ask the root for one another without
 * a fixed order of creation.
 */
#include "VellomarMobile/Application/Shell/StateController.h"

#include <utility>

#include "VellomarMobile/Application/Shell/RootViewModel.h"
#include "VellomarMobile/Controllers/API/APIController.h"
#include "VellomarMobile/Controllers/API/ApolloController.h"
#include "VellomarMobile/Controllers/API/DocumentController.h"
#include "VellomarMobile/Controllers/API/ImageController.h"
#include "VellomarMobile/Controllers/AnalyticsController.h"
#include "VellomarMobile/Controllers/AppConfiguration.h"
#include "VellomarMobile/Controllers/BiometricsController.h"
#include "VellomarMobile/Controllers/DateController.h"
#include "VellomarMobile/Controllers/KeyChainController.h"
#include "VellomarMobile/Controllers/KeyboardController.h"
#include "VellomarMobile/Controllers/LoggingController.h"
#include "VellomarMobile/Controllers/Overlays/ActionSheetController.h"
#include "VellomarMobile/Controllers/Overlays/AlertController.h"
#include "VellomarMobile/Controllers/Overlays/SelectorController.h"
#include "VellomarMobile/Controllers/Overlays/ToastController.h"
#include "VellomarMobile/Controllers/RecentRecordsController.h"
#include "VellomarMobile/Controllers/RotationController.h"
#include "VellomarMobile/Controllers/SettingsController.h"
#include "VellomarMobile/Controllers/SpeechRecognitionController.h"
#include "VellomarMobile/Foundation/FatalError.h"
#include "VellomarMobile/Foundation/NamedQueues.h"
#include "VellomarMobile/Networking/URLSessions.h"

namespace {

// The cached value, made first with `make` when the cache is empty.
template <class T, class Make>
const std::shared_ptr<T>& cached(std::shared_ptr<T>& cache, const Make& make) {
  // The cache is filled only after `make` returns. A builder, or a constructor it runs, must
  // therefore not ask the root for the very controller being made: the cache would still be empty
  // and the builder would be called again, without end. Controllers that need each other have to
  // put off one of the two lookups until after construction.
  if (!cache) cache = make();
  return cache;
}

template <class Builder>
const Builder& required(const Builder& builder, const char* property) {
  // Called from inside the `make` functions, so a missing builder matters only when its controller
  // is first needed and has not been set. Without an alert builder the message reads "The
  // composition root has no builder for alerts".
  if (!builder) fatalError(std::string("The composition root has no builder for ") + property);
  return builder;
}

}  // namespace

// Only takes over the builders; no controller is made yet. The root cannot hand itself out here,
// because shared_from_this works only once a shared_ptr owns it.
StateController::StateController(bool preview, Builders builders)
    : isPreview_(preview), builders_(std::move(builders)) {}

StateController::~StateController() = default;

// The getters return a copy of the cached pointer, so a caller's controller stays alive even if a
// setter replaces it in the root meanwhile.
std::shared_ptr<AlertController> StateController::alertController() {
  return cached(alertController_, [&] { return required(builders_.alertController, "alerts")(); });
}

// Builders given shared_from_this() receive an owning pointer to the root. A controller that kept
// it as such would form a cycle with the cache here, and neither would be freed.
std::shared_ptr<AnalyticsController> StateController::analyticsController() {
  return cached(analyticsController_, [&] {
    return required(builders_.analyticsController, "analytics")(shared_from_this());
  });
}

std::shared_ptr<APIController> StateController::apiController() {
  return cached(apiController_,
                [&] { return required(builders_.apiController, "the API")(shared_from_this()); });
}

std::shared_ptr<ApolloController> StateController::apolloController() {
  return cached(apolloController_,
                [&] { return required(builders_.apolloController, "GraphQL clients")(); });
}

std::shared_ptr<BiometricsController> StateController::biometricsController() {
  return cached(biometricsController_,
                [&] { return required(builders_.biometricsController, "biometrics")(); });
}

std::shared_ptr<ConfigurationController> StateController::configurationController() {
  return cached(configurationController_,
                [&] { return required(builders_.configurationController, "configuration")(); });
}

std::shared_ptr<DateController> StateController::dateController() {
  return cached(dateController_, [&] { return required(builders_.dateController, "dates")(); });
}

// The session and the queue are fetched inside the function, so they are asked for only when a
// document controller is really built. Images work the same way with a session and queue of their
// own.
std::shared_ptr<DocumentController> StateController::documentController() {
  return cached(documentController_, [&] {
    return required(builders_.documentController, "documents")(
        shared_from_this(), NamedSessions::documentSession(), NamedQueues::documentQueue());
  });
}

std::shared_ptr<ImageController> StateController::imageController() {
  return cached(imageController_, [&] {
    return required(builders_.imageController, "images")(
        shared_from_this(), NamedSessions::imageSession(), NamedQueues::imageQueue());
  });
}

// The builder gets the main scheduler.
std::shared_ptr<KeyboardController> StateController::keyboardController() {
  return cached(keyboardController_, [&] {
    return required(builders_.keyboardController, "the keyboard")(AnyScheduler::main());
  });
}

// The builder gets the app's main bundle and not the root.
std::shared_ptr<KeyChainController> StateController::keyChainController() {
  return cached(keyChainController_, [&] {
    return required(builders_.keyChainController, "the keychain")(*Bundle::main());
  });
}

std::shared_ptr<LoggingController> StateController::loggingController() {
  return cached(loggingController_,
                [&] { return required(builders_.loggingController, "logging")(); });
}

std::shared_ptr<SearchRecentRecordsController> StateController::recentRecordsController() {
  return cached(recentRecordsController_, [&] {
    return required(builders_.recentRecordsController, "recent records")(shared_from_this());
  });
}

std::shared_ptr<RotationController> StateController::rotationController() {
  return cached(rotationController_,
                [&] { return required(builders_.rotationController, "rotation")(); });
}

// The one getter that does more than build: the root makes itself the delegate before the
// controller is cached, so no caller gets a built controller without it.
std::shared_ptr<SelectorController> StateController::selectorController() {
  return cached(selectorController_, [&] {
    auto controller = required(builders_.selectorController, "selectors")(shared_from_this());
    controller->setDelegate(shared_from_this());
    return controller;
  });
}

std::shared_ptr<ActionSheetController> StateController::actionSheetController() {
  return cached(actionSheetController_, [&] {
    return required(builders_.actionSheetController, "action sheets")(shared_from_this());
  });
}

std::shared_ptr<SettingsController> StateController::settingsController() {
  return cached(settingsController_,
                [&] { return required(builders_.settingsController, "settings")(); });
}

std::shared_ptr<SpeechRecognitionController> StateController::speechRecognitionController() {
  return cached(speechRecognitionController_, [&] {
    return required(builders_.speechRecognitionController, "speech recognition")();
  });
}

std::shared_ptr<ToastController> StateController::toastController() {
  return cached(toastController_,
                [&] { return required(builders_.toastController, "toasts")(shared_from_this()); });
}

// Without a builder of its own the root serves as the view-model builder. A builder that was set
// takes precedence at every call, so it can be exchanged between two screens.
std::shared_ptr<ViewModelBuilder> StateController::viewModelBuilder() {
  // The root itself is not cached: it would keep itself alive.
  if (viewModelBuilder_) return viewModelBuilder_;
  return shared_from_this();
}

// The queues are cached as values, not shared pointers, so they do not go through `cached`. The
// rule is the same: the builder runs once, and a queue set beforehand makes it unnecessary.
QueueScheduler StateController::viewModelQueue() {
  if (!viewModelQueue_) viewModelQueue_ = required(builders_.viewModelQueue, "view models")();
  return *viewModelQueue_;
}

QueueScheduler StateController::debounceQueue() {
  if (!debounceQueue_) debounceQueue_ = required(builders_.debounceQueue, "debouncing")();
  return *debounceQueue_;
}

// For this and the setters below, a new controller counts from the next getter call; whoever holds
// the former one keeps it. Setting null empties the cache, and the next getter call builds a fresh
// controller.
void StateController::setAlertController(std::shared_ptr<AlertController> controller) {
  alertController_ = std::move(controller);
}
void StateController::setAnalyticsController(std::shared_ptr<AnalyticsController> controller) {
  analyticsController_ = std::move(controller);
}
void StateController::setAPIController(std::shared_ptr<APIController> controller) {
  apiController_ = std::move(controller);
}
void StateController::setApolloController(std::shared_ptr<ApolloController> controller) {
  apolloController_ = std::move(controller);
}
void StateController::setBiometricsController(std::shared_ptr<BiometricsController> controller) {
  biometricsController_ = std::move(controller);
}
void StateController::setConfigurationController(
    std::shared_ptr<ConfigurationController> controller) {
  configurationController_ = std::move(controller);
}
void StateController::setDateController(std::shared_ptr<DateController> controller) {
  dateController_ = std::move(controller);
}
void StateController::setDocumentController(std::shared_ptr<DocumentController> controller) {
  documentController_ = std::move(controller);
}
void StateController::setImageController(std::shared_ptr<ImageController> controller) {
  imageController_ = std::move(controller);
}
void StateController::setKeyboardController(std::shared_ptr<KeyboardController> controller) {
  keyboardController_ = std::move(controller);
}
void StateController::setKeyChainController(std::shared_ptr<KeyChainController> controller) {
  keyChainController_ = std::move(controller);
}
void StateController::setLoggingController(std::shared_ptr<LoggingController> controller) {
  loggingController_ = std::move(controller);
}
void StateController::setRotationController(std::shared_ptr<RotationController> controller) {
  rotationController_ = std::move(controller);
}
// Stores the controller as it comes. The root is made delegate only of a controller it builds
// itself, so one passed in here keeps whatever delegate it has.
void StateController::setSelectorController(std::shared_ptr<SelectorController> controller) {
  selectorController_ = std::move(controller);
}
void StateController::setActionSheetController(std::shared_ptr<ActionSheetController> controller) {
  actionSheetController_ = std::move(controller);
}
void StateController::setSettingsController(std::shared_ptr<SettingsController> controller) {
  settingsController_ = std::move(controller);
}
void StateController::setRecentRecordsController(
    std::shared_ptr<SearchRecentRecordsController> controller) {
  recentRecordsController_ = std::move(controller);
}
void StateController::setSpeechRecognitionController(
    std::shared_ptr<SpeechRecognitionController> controller) {
  speechRecognitionController_ = std::move(controller);
}
void StateController::setToastController(std::shared_ptr<ToastController> controller) {
  toastController_ = std::move(controller);
}
// Null brings back the root as the builder.
void StateController::setViewModelBuilder(std::shared_ptr<ViewModelBuilder> builder) {
  viewModelBuilder_ = std::move(builder);
}
// Takes a queue and not an optional, so once set the cache can be overwritten but not emptied.
// Callers that already took a queue keep their copy. The debounce queue behaves alike.
void StateController::setViewModelQueue(QueueScheduler queue) {
  viewModelQueue_ = queue;
}
void StateController::setDebounceQueue(QueueScheduler queue) {
  debounceQueue_ = queue;
}
