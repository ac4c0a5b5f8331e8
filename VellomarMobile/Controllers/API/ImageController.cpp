/*
 * Serves images by URL from a cache or the network, with concurrent loads of one address sharing a
 * single request. loadImagePublisher resolves known redirects, tries the cache and, on
 * subscription, hands over to joinLoad, which joins or creates a PendingLoad. The request's
 * handlers lead to finishLoad, which updates the shared state and answers the waiting loads;
 * cancellations lead to leaveLoad. mutex_ guards the session data, the redirects and the loads in
 * flight, and where a load's own mutex is needed too, mutex_ is taken first.
 */
#include "VellomarMobile/Controllers/API/ImageController.h"

#include "Platform/Reactive/PublisherErrors.h"
#include "Platform/Reactive/PublisherTransforming.h"
#include "VellomarMobile/Controllers/API/NoSessionError.h"
#include "VellomarMobile/Controllers/KeyChainController.h"
#include "VellomarMobile/Controllers/Overlays/DependencyProtocols.h"
#include "VellomarMobile/Foundation/NamedQueues.h"
#include "VellomarMobile/Networking/ImageRequest.h"
#include "VellomarMobile/Networking/URLSessions.h"

ImageController::ImageController(ControllerDependencies dependencies,
                                 std::shared_ptr<URLSession> session,
                                 std::optional<AnySchedulerOf<DispatchQueue>> queue,
                                 std::shared_ptr<ImageCache> cache)
    : dependencies_(std::move(dependencies)),
      session_(session ? std::move(session) : NamedSessions::imageSession()),
      queue_(queue ? std::move(*queue) : NamedQueues::imageQueue()),
      cache_(cache ? std::move(cache) : std::make_shared<TemporaryImageCache>()) {
  // The keychain is read only here; later changes arrive through registerDataAPI.
  dataAPI_ = keyChainController()->dataAPI<DataAPI>();
}

std::shared_ptr<KeyChainController> ImageController::keyChainController() const {
  return dependencies_.get<HasKeyChainController>().keyChainController();
}

std::shared_ptr<LoggingController> ImageController::loggingController() const {
  return dependencies_.get<HasLoggingController>().loggingController();
}

std::optional<DataAPI> ImageController::dataAPI() const {
  std::lock_guard lock(mutex_);
  return dataAPI_;
}

void ImageController::registerDataAPI(const std::optional<DataAPI>& dataAPI) {
  std::lock_guard lock(mutex_);
  dataAPI_ = dataAPI;
}

std::shared_ptr<UIImage> ImageController::getImageFromCache(const URL& url) const {
  // finishLoad stores images under the resolved address, so the lookup must use the same key.
  return cache_->image(resolvedURL(url).absoluteString());
}

URL ImageController::resolvedURL(const URL& url) const {
  std::lock_guard lock(mutex_);
  URL current = url;
  // With a to b and b to c known, a resolves to c. The hop limit also ends a cycle: a to b to a
  // stops back at a after ten hops instead of looping forever with the mutex held.
  for (int hop = 0; hop < maxKnownRedirects; ++hop) {
    const auto found = redirects_.find(current.absoluteString());
    if (found == redirects_.end()) break;
    current = found->second;
  }
  return current;
}

void ImageController::rememberRedirect(const std::string& from, const URL& to) {
  // An address pointing to itself would only use up hops in resolvedURL.
  if (to.absoluteString() == from) return;
  std::lock_guard lock(mutex_);
  redirects_.insert_or_assign(from, to);
}

// One request in flight and the loads waiting for it. The outcome keeps the
// answer for a load that starts waiting just as it comes.
struct ImageController::PendingLoad {
  // The promise is declared before the outcome, so it already exists when the outcome's
  // initializer assigns to it. The closure captures this, so a load must stay at its address.
  PendingLoad()
      : outcome([this](Future<std::shared_ptr<UIImage>, NetworkError>::Promise kept) {
          promise = std::move(kept);
        }) {}

  Future<std::shared_ptr<UIImage>, NetworkError>::Promise promise;
  Future<std::shared_ptr<UIImage>, NetworkError> outcome;
  std::mutex mutex;
  AnyCancellable request;  // guarded by mutex; empty once answered
  // Raised by joinLoad and lowered only on cancellation; an answer leaves it as it is, which is
  // why leaveLoad also checks answered.
  int waiting = 0;         // guarded by mutex
  bool answered = false;   // guarded by mutex
};

AnyPublisher<std::shared_ptr<UIImage>, NetworkError> ImageController::loadImagePublisher(
    const URL& url) {
  // The target and the session data are fixed when the publisher is made, not when it is
  // subscribed to.
  const URL target = resolvedURL(url);
  const std::string key = target.absoluteString();
  // Checked before the session, so a cached image is served even when nobody is signed in.
  if (std::shared_ptr<UIImage> cached = cache_->image(key)) {
    return Just(cached).setFailureType<NetworkError>();
  }
  std::optional<DataAPI> api = dataAPI();
  if (!api) {
    return Fail<std::shared_ptr<UIImage>, NetworkError>(noSessionNetworkError());
  }
  // Each subscription waits for the address's request in flight, or starts
  // it; without the controller it loads on its own, uncached.
  std::weak_ptr<ImageController> weakSelf = weak_from_this();
  return Deferred([weakSelf, key, target, api = *api, session = session_, queue = queue_] {
    if (auto self = weakSelf.lock()) return self->joinLoad(key, target, api);
    return std::make_shared<ImageRequest>(target, api)->execute(session, queue);
  });
}

AnyPublisher<std::shared_ptr<UIImage>, NetworkError> ImageController::joinLoad(
    const std::string& key, const URL& target, const DataAPI& api) {
  std::shared_ptr<PendingLoad> load;
  bool starts = false;
  {
    std::lock_guard lock(mutex_);
    // The cache and the loads in flight change together: an address is
    // either cached, or in flight, or neither.
    if (std::shared_ptr<UIImage> cached = cache_->image(key)) {
      // Another load may have stored the image since loadImagePublisher looked, so the cache is
      // asked again under the lock.
      return Just(cached).setFailureType<NetworkError>();
    }
    auto& slot = pendingLoads_[key];
    // operator[] adds a null slot for an unknown address, and that null marks this load as the one
    // that must start the request.
    starts = !slot;
    if (starts) slot = std::make_shared<PendingLoad>();
    load = slot;
    // Counted while mutex_ is still held, so leaveLoad cannot drop the load between finding it and
    // joining it.
    std::lock_guard loadLock(load->mutex);
    ++load->waiting;
  }
  std::weak_ptr<ImageController> weakSelf = weak_from_this();
  // Started with no lock held: the handlers take mutex_, which is not recursive, and an answer may
  // come before sink returns.
  if (starts) {
    // The request's handlers hold the load until it is answered, also when
    // the controller is gone by then.
    AnyCancellable request =
        std::make_shared<ImageRequest>(target, api)
            ->execute(session_, queue_)
            .sink(
                [weakSelf, load, key, target](const Subscribers::Completion<NetworkError>& end) {
                  // A successful end needs no action, as the image itself was handled by the value
                  // handler.
                  if (!end.isFailure()) return;
                  if (auto self = weakSelf.lock()) {
                    self->finishLoad(load, key, target, ImageOutcome::failure(end.error()));
                  } else {
                    // With the controller gone there is no cache or map to update, but the waiting
                    // loads still need their answer.
                    load->promise(ImageOutcome::failure(end.error()));
                  }
                },
                [weakSelf, load, key, target](const std::shared_ptr<UIImage>& image) {
                  if (auto self = weakSelf.lock()) {
                    self->finishLoad(load, key, target, ImageOutcome::success(image));
                  } else {
                    load->promise(ImageOutcome::success(image));
                  }
                });
    std::lock_guard loadLock(load->mutex);
    // If the answer has already come, keeping the request would leave a cycle: the load owns the
    // request, whose handlers own the load. This load is still counted in waiting, so the request
    // cannot have been abandoned before it is stored.
    if (!load->answered) load->request = std::move(request);
  }
  return load->outcome.handleEvents({.receiveCancel = [weakSelf, load, key] {
    if (auto self = weakSelf.lock()) self->leaveLoad(load, key);
  }});
}

void ImageController::finishLoad(const std::shared_ptr<PendingLoad>& load, const std::string& key,
                                 const URL& target, const ImageOutcome& outcome) {
  // Declared outside the block so that the request is released only after both locks are.
  AnyCancellable request;
  {
    std::lock_guard lock(mutex_);
    // A body that is no image removes what the cache held for the address.
    if (outcome.isSuccess()) cache_->setImage(key, outcome.value());
    const auto found = pendingLoads_.find(key);
    // After every waiting load cancelled, a newer load may hold this key; comparing pointers keeps
    // a late answer from removing it.
    if (found != pendingLoads_.end() && found->second == load) pendingLoads_.erase(found);
    std::lock_guard loadLock(load->mutex);
    load->answered = true;
    request = std::move(load->request);
  }
  if (outcome.isFailure()) {
    if (const auto* redirect = outcome.error().as<NetworkError::Redirect>()) {
      // A relative location is resolved against the target. This runs after the block because
      // rememberRedirect locks mutex_ itself, and before the promise so that a retry made on
      // failure already goes to the new address.
      if (auto to = URL::fromString(redirect->location, target)) rememberRedirect(key, *to);
    }
  }
  // Fulfilled without locks, since a subscriber may call straight back into the controller.
  load->promise(outcome);
}

void ImageController::leaveLoad(const std::shared_ptr<PendingLoad>& load, const std::string& key) {
  AnyCancellable request;
  {
    std::lock_guard lock(mutex_);
    std::lock_guard loadLock(load->mutex);
    // With two loads waiting, the first cancellation lowers the count to 1 and returns; the second
    // reaches 0 and goes on to take the request.
    if (--load->waiting > 0 || load->answered) return;
    const auto found = pendingLoads_.find(key);
    if (found != pendingLoads_.end() && found->second == load) pendingLoads_.erase(found);
    request = std::move(load->request);
  }
  // Cancelled outside the locks, so anything the cancellation triggers can take them.
  request.cancel();
}

Task<std::shared_ptr<UIImage>> ImageController::loadImageAsync(const URL& url) {
  std::optional<DataAPI> api = dataAPI();
  if (!api) throw noSessionNetworkError();
  // Uses the address as given: known redirects are not applied, and a redirect answer is not
  // remembered.
  auto request = std::make_shared<ImageRequest>(url, *api);
  co_return co_await request->executeAsync(session_);
}
