#pragma once

#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>

#include "Platform/Async/Task.h"
#include "Platform/Foundation/URL.h"
#include "Platform/Net/URLSession.h"
#include "Platform/Reactive/Published.h"
#include "Platform/UI/UIImage.h"
#include "VellomarMobile/Controllers/API/ImageCache.h"
#include "VellomarMobile/Controllers/Overlays/Dependencies.h"
#include "VellomarMobile/Networking/DataAPI.h"
#include "VellomarMobile/Networking/NetworkError.h"

// Loads the images that records point to (avatars, photos) with the
// signed-in session and keeps them in an image cache.
//
// A load that the server answers with a redirect fails with
// NetworkError::redirect, as the image session follows none; the
// controller keeps the target (resolved against the address asked for) for
// as long as it lives, and from then on reads the cache and loads for the
// address at the target, without asking the old address again.
//
// One request per address is in flight at a time: every load of an address
// that is not cached waits for the request already under way and gets its
// answer. A load that is cancelled stops waiting; the request is cancelled
// only when every load waiting for it is.
//
// Without a registered session an image that is not cached is not
// requested: the load fails as NetworkError::other carrying NoSessionError.
// The session may be registered from any thread; a load reads it once, when
// it starts.
class ImageController : public ObservableObject,
                        public std::enable_shared_from_this<ImageController> {
 public:
  using ControllerDependencies = Dependencies<HasKeyChainController, HasLoggingController>;

  // Starts with the session stored in the keychain, if any.
  explicit ImageController(ControllerDependencies dependencies,
                           std::shared_ptr<URLSession> session = nullptr,
                           std::optional<AnySchedulerOf<DispatchQueue>> queue = std::nullopt,
                           std::shared_ptr<ImageCache> cache = nullptr);

  std::shared_ptr<KeyChainController> keyChainController() const;
  std::shared_ptr<LoggingController> loggingController() const;

  virtual std::optional<DataAPI> dataAPI() const;
  virtual void registerDataAPI(const std::optional<DataAPI>& dataAPI);

  // How many known redirects in a row an address is followed through.
  static constexpr int maxKnownRedirects = 10;

  // The cached image of the URL (or of its known redirect target), or null.
  virtual std::shared_ptr<UIImage> getImageFromCache(const URL& url) const;
  // The address the URL's image is loaded from: the last known redirect
  // target, or the URL itself.
  URL resolvedURL(const URL& url) const;
  // The cached image at once, without a request; otherwise the loaded
  // image (null for a body that is no image), written to the cache on the
  // controller's queue before it is delivered there (to a load that starts
  // waiting once the image has come, at once on its own thread). A failed
  // load leaves the cache as it was.
  virtual AnyPublisher<std::shared_ptr<UIImage>, NetworkError> loadImagePublisher(const URL& url);
  // Always requests the image, without the access token, and never reads
  // or writes the cache; throws NetworkError.
  Task<std::shared_ptr<UIImage>> loadImageAsync(const URL& url);

  const std::shared_ptr<URLSession>& session() const { return session_; }
  const AnySchedulerOf<DispatchQueue>& queue() const { return queue_; }

 private:
  struct PendingLoad;
  using ImageOutcome = Result<std::shared_ptr<UIImage>, NetworkError>;

  void rememberRedirect(const std::string& from, const URL& to);
  // The cached image, or the answer of the request in flight for the
  // address (started when there is none), waited for by one more load.
  AnyPublisher<std::shared_ptr<UIImage>, NetworkError> joinLoad(const std::string& key,
                                                                const URL& target,
                                                                const DataAPI& api);
  // Stores the answer, ends the request's place in flight and hands the
  // answer to every load waiting for it.
  void finishLoad(const std::shared_ptr<PendingLoad>& load, const std::string& key,
                  const URL& target, const ImageOutcome& outcome);
  // A waiting load was cancelled; the last one cancels the request.
  void leaveLoad(const std::shared_ptr<PendingLoad>& load, const std::string& key);

  ControllerDependencies dependencies_;
  std::shared_ptr<URLSession> session_;
  AnySchedulerOf<DispatchQueue> queue_;
  std::shared_ptr<ImageCache> cache_;
  mutable std::mutex mutex_;
  std::optional<DataAPI> dataAPI_;
  // Redirect targets by the absolute address that answered with them.
  std::map<std::string, URL> redirects_;
  // The requests in flight, by the absolute address they load; read and
  // changed together with the cache, under `mutex_`.
  std::map<std::string, std::shared_ptr<PendingLoad>> pendingLoads_;
};
