// The production wiring of the composition root, and the design-time roots
// made from it.

#include <utility>

#include "Platform/Services/Keychain.h"
#include "Platform/UI/UIApplication.h"
#include "VellomarMobile/Application/Shell/StateController.h"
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
#include "VellomarMobile/Models/User/CurrentUser.h"
#include "VellomarMobile/Networking/DataAPI.h"

// Wires the app's composition root: it fills a table of closures, one for each controller or
// queue, and hands it to a new StateController, which runs them later to make its parts. The
// preview flag changes two of the closures, the settings and keychain ones, and is also passed to
// the root itself. Closures that need the root take it as an argument, so the table can be
// complete before the root exists. The remaining functions call this one and, for a design-time
// root with a session, then put its API controller into a signed-in or signed-out state.
StateController::Root StateController::createStateController(bool preview) {
  // A design-time root keeps its secrets and settings in memory, so a
  // preview never reads or changes the user's own.
  Builders builders{
      .rotationController = [] { return std::make_shared<RotationController>(); },
      .analyticsController =
          [](const Root& root) {
            // The closure below is handed to the analytics controller, so a strong capture would
            // keep the root alive for as long as that controller holds it. The weak pointer lets
            // the root go first.
            std::weak_ptr<StateController> weakRoot = root;
            return std::make_shared<AnalyticsController>([weakRoot] {
              // Locked anew on each call, so the answer follows the user of the moment: false
              // before sign-in, true once a test user is registered, false again when there is
              // none.
              auto root = weakRoot.lock();
              // With the root gone there is no user to ask about, and the answer is the same as
              // for an ordinary user.
              if (!root) return false;
              const auto& user = root->apiController()->currentUser.get();
              return user.has_value() && user->user.isTestUser;
            });
          },
      .configurationController = [] { return std::make_shared<ConfigurationController>(); },
      .settingsController =
          [preview] {
            if (preview) {
              return std::make_shared<SettingsController>(
                  UserDefaults::inMemory(std::string(SettingsController::suiteName)));
            }
            return std::make_shared<SettingsController>();
          },
      .dateController = [] { return std::make_shared<DateController>(); },
      .keyChainController =
          [preview](const Bundle& bundle) {
            auto identifier = bundle.bundleIdentifier();
            // Checked before the preview branch, so a preview root stops here too when its bundle
            // has no identifier. Both branches below dereference the optional and rely on this.
            if (!identifier) fatalError("The app bundle has no identifier");
            if (preview) {
              // A new in-memory store is made each time this runs, so two preview roots do not see
              // each other's secrets.
              return std::make_shared<KeyChainController>(*identifier,
                                                          std::make_shared<InMemoryKeychain>());
            }
            return std::make_shared<KeyChainController>(*identifier);
          },
      .loggingController = [] { return std::make_shared<LoggingController>(); },
      .alertController = [] { return std::make_shared<AlertController>(); },
      .toastController = [](const Root& root) { return std::make_shared<ToastController>(root); },
      .biometricsController = [] { return std::make_shared<BiometricsController>(); },
      .selectorController =
          [](const Root& root) { return std::make_shared<SelectorController>(root); },
      .actionSheetController =
          [](const Root& root) { return std::make_shared<ActionSheetController>(root, root); },
      .apolloController = [] { return std::make_shared<ApolloController>(); },
      // The root owns these three and outlives them, so they refer to it
      // without keeping it.
      .apiController =
          [](const Root& root) { return std::make_shared<APIController>(root->unowned()); },
      .documentController =
          [](const Root& root, std::shared_ptr<URLSession> session, QueueScheduler queue) {
            // The session arrives by value and this is its last use, so it can be moved on without
            // another reference count change.
            return std::make_shared<DocumentController>(root->unowned(), std::move(session), queue);
          },
      .imageController =
          [](const Root& root, std::shared_ptr<URLSession> session, QueueScheduler queue) {
            return std::make_shared<ImageController>(root->unowned(), std::move(session), queue);
          },
      .keyboardController =
          [](QueueScheduler queue) {
            return std::make_shared<KeyboardController>(queue, [] {
              // The action names no target, so as in UIKit it goes to whichever view is first
              // responder, and the controller need not know which field has the focus.
              UIApplication::shared()->sendAction(&UIResponder::resignFirstResponder);
            });
          },
      .speechRecognitionController = [] { return std::make_shared<SpeechRecognitionController>(); },
      .viewModelQueue = [] { return NamedQueues::viewModelQueue(); },
      .debounceQueue = [] { return NamedQueues::debounceQueue(); },
      .recentRecordsController =
          [](const Root& root) {
            // The settings controller is fetched when this runs, so one set on the root beforehand
            // is the one passed on. In a preview root it is otherwise the in-memory one.
            return std::make_shared<SearchRecentRecordsController>(root->settingsController());
          },
  };
  // The root has to be owned by a shared_ptr, because its create functions call shared_from_this,
  // which throws std::bad_weak_ptr on an object without a shared owner.
  return std::make_shared<StateController>(preview, std::move(builders));
}

StateController::Root StateController::initial() {
  return createStateController(false);
}

// Leaves the API controller as its builder made it: no user or session is registered and no
// sign-out is run.
StateController::Root StateController::preview() {
  return createStateController(true);
}

// Each function is called once, the user's first. An empty std::function throws
// std::bad_function_call here; to ask for a signed-out state, pass one that returns std::nullopt.
StateController::Root StateController::preview(
    const std::function<std::optional<CurrentUser>()>& user,
    const std::function<std::optional<DataAPI>()>& authorization) {
  auto root = createStateController(true);
  // The user is settled before the session. With no user but a session, logout() runs first and
  // registerDataAPI() after it, so the sign-out cannot undo the registration.
  if (auto currentUser = user()) {
    root->apiController()->registerCurrentUser(currentUser);
  } else {
    root->apiController()->logout();
  }
  if (auto session = authorization()) {
    root->apiController()->registerDataAPI(session);
  } else {
    root->apiController()->exit();
  }
  return root;
}

// Two arguments select the overload above. Each lambda's result converts to the optional that
// overload expects.
StateController::Root StateController::signedInPreview() {
  return preview([] { return CurrentUser::preview(); }, [] { return DataAPI::preview(); });
}
