/*
 * Joins the one-accessor interfaces into a single type for the whole composition root, then
 * extends it with a setter for each accessor and a preview flag. Code can so ask for one
 * dependency, for all of them, or for a root it may alter. There is no state or behavior here; the
 * implementing root holds the values. Replacements belong before the first use of whatever depends
 * on them, since some builders hand one controller to another as they run.
 */
#pragma once

#include <memory>

#include "Platform/Reactive/Scheduler.h"
#include "VellomarMobile/Controllers/API/APIDependencyProtocols.h"
#include "VellomarMobile/Controllers/Overlays/DependencyProtocols.h"

// Used here just as a template argument, so a declaration is enough.
class DispatchQueue;

// The type-erased scheduler over dispatch queues that view models and
// controllers are given: the main queue or a serial queue.
using QueueScheduler = AnySchedulerOf<DispatchQueue>;

// Every accessor of the composition root together.
class StateControllerProtocol : public HasAlertController,
                                public HasAnalyticsController,
                                public HasAPIController,
                                public HasApolloController,
                                public HasBiometricsController,
                                public HasConfigurationController,
                                public HasDateController,
                                public HasDocumentController,
                                public HasImageController,
                                public HasKeyboardController,
                                public HasKeyChainController,
                                public HasLoggingController,
                                public HasRecentRecordsController,
                                public HasRotationController,
                                public HasSelectorController,
                                public HasSettingsController,
                                public HasSpeechRecognitionController,
                                public HasToastController,
                                public HasActionSheetController,
                                public HasViewModelBuilder,
                                public HasViewModelQueue,
                                public HasDebounceQueue {};

// A composition root whose controllers, schedulers and builder can be
// replaced: what design-time roots, samples and tests hold. Setting one
// replaces the cached value; its builder then never runs.
class ConfigurableStateController : public StateControllerProtocol {
 public:
  virtual void setAlertController(std::shared_ptr<AlertController> controller) = 0;
  // The production controller asks the root for its API controller on each test-user check, so
  // replacing the API controller later still changes the answer.
  virtual void setAnalyticsController(std::shared_ptr<AnalyticsController> controller) = 0;
  // Set this before making screens: a record's Documents tab captures the API controller held at
  // its creation and goes on loading through that one after a replacement.
  virtual void setAPIController(std::shared_ptr<APIController> controller) = 0;
  virtual void setApolloController(std::shared_ptr<ApolloController> controller) = 0;
  virtual void setBiometricsController(std::shared_ptr<BiometricsController> controller) = 0;
  virtual void setConfigurationController(std::shared_ptr<ConfigurationController> controller) = 0;
  virtual void setDateController(std::shared_ptr<DateController> controller) = 0;
  virtual void setDocumentController(std::shared_ptr<DocumentController> controller) = 0;
  virtual void setImageController(std::shared_ptr<ImageController> controller) = 0;
  // The production builder gives its controller the action that resigns the first responder, so a
  // replacement has to bring its own way to close the keyboard.
  virtual void setKeyboardController(std::shared_ptr<KeyboardController> controller) = 0;
  // Set before first use, this also keeps the production builder's check for a bundle identifier
  // from being reached.
  virtual void setKeyChainController(std::shared_ptr<KeyChainController> controller) = 0;
  virtual void setLoggingController(std::shared_ptr<LoggingController> controller) = 0;
  virtual void setRecentRecordsController(
      std::shared_ptr<SearchRecentRecordsController> controller) = 0;
  virtual void setRotationController(std::shared_ptr<RotationController> controller) = 0;
  virtual void setSelectorController(std::shared_ptr<SelectorController> controller) = 0;
  virtual void setActionSheetController(std::shared_ptr<ActionSheetController> controller) = 0;
  // Set this before the recent records controller is first used, because that one's builder passes
  // on the settings controller held when it runs.
  virtual void setSettingsController(std::shared_ptr<SettingsController> controller) = 0;
  virtual void setSpeechRecognitionController(
      std::shared_ptr<SpeechRecognitionController> controller) = 0;
  virtual void setToastController(std::shared_ptr<ToastController> controller) = 0;
  virtual void setViewModelBuilder(std::shared_ptr<ViewModelBuilder> builder) = 0;
  // Being type-erased, the scheduler can be swapped for a test's own without changing the code
  // that receives it.
  virtual void setViewModelQueue(QueueScheduler queue) = 0;
  virtual void setDebounceQueue(QueueScheduler queue) = 0;

  // A design-time root: the production wiring over an in-memory keychain and
  // settings store.
  virtual bool isPreview() const = 0;
};
