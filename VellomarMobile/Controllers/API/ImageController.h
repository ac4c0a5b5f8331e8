#pragma once

#include <memory>
#include <mutex>
#include <optional>

#include "Platform/Async/Task.h"
#include "Platform/Foundation/URL.h"
#include "Platform/Net/URLSession.h"
#include "Platform/Reactive/Reactive.h"
#include "Platform/UI/UIImage.h"
#include "VellomarMobile/Controllers/API/ImageCache.h"
#include "VellomarMobile/Controllers/Overlays/DependencyProtocols.h"
#include "VellomarMobile/Networking/DataAPI.h"
#include "VellomarMobile/Networking/NetworkError.h"

// Loads the images that records point to (avatars, photos) with the
// signed-in session and keeps them in an image cache.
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

  // The cached image of the URL, or null.
  virtual std::shared_ptr<UIImage> getImageFromCache(const URL& url) const;
  // The cached image at once, without a request; otherwise the loaded
  // image (null for a body that is no image), written to the cache on the
  // controller's queue before it is delivered there. A failed load leaves
  // the cache as it was.
  virtual AnyPublisher<std::shared_ptr<UIImage>, NetworkError> loadImagePublisher(const URL& url);
  // Always requests the image, without the access token, and never reads
  // or writes the cache; throws NetworkError.
  Task<std::shared_ptr<UIImage>> loadImageAsync(const URL& url);

  const std::shared_ptr<URLSession>& session() const { return session_; }
  const AnySchedulerOf<DispatchQueue>& queue() const { return queue_; }

 private:
  ControllerDependencies dependencies_;
  std::shared_ptr<URLSession> session_;
  AnySchedulerOf<DispatchQueue> queue_;
  std::shared_ptr<ImageCache> cache_;
  mutable std::mutex mutex_;
  std::optional<DataAPI> dataAPI_;
};
