#include "VellomarMobile/Controllers/API/ImageController.h"

#include "VellomarMobile/Controllers/API/NoSessionError.h"
#include "VellomarMobile/Controllers/KeyChainController.h"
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
  return cache_->image(resolvedURL(url).absoluteString());
}

URL ImageController::resolvedURL(const URL& url) const {
  std::lock_guard lock(mutex_);
  URL current = url;
  for (int hop = 0; hop < maxKnownRedirects; ++hop) {
    const auto found = redirects_.find(current.absoluteString());
    if (found == redirects_.end()) break;
    current = found->second;
  }
  return current;
}

void ImageController::rememberRedirect(const std::string& from, const URL& to) {
  if (to.absoluteString() == from) return;
  std::lock_guard lock(mutex_);
  redirects_.insert_or_assign(from, to);
}

AnyPublisher<std::shared_ptr<UIImage>, NetworkError> ImageController::loadImagePublisher(
    const URL& url) {
  const URL target = resolvedURL(url);
  const std::string key = target.absoluteString();
  if (std::shared_ptr<UIImage> cached = cache_->image(key)) {
    return Just(cached).setFailureType<NetworkError>();
  }
  std::optional<DataAPI> api = dataAPI();
  if (!api) {
    return Fail<std::shared_ptr<UIImage>, NetworkError>(noSessionNetworkError());
  }
  auto request = std::make_shared<ImageRequest>(target, *api);
  std::weak_ptr<ImageController> weakSelf = weak_from_this();
  return request->execute(session_, queue_)
      .handleEvents(
          {.receiveOutput =
               [weakSelf, key](const std::shared_ptr<UIImage>& image) {
                 if (auto self = weakSelf.lock()) self->cache_->setImage(key, image);
               },
           .receiveCompletion =
               [weakSelf, key, target](const Subscribers::Completion<NetworkError>& completion) {
                 if (!completion.isFailure()) return;
                 const auto* redirect = completion.error().as<NetworkError::Redirect>();
                 auto self = weakSelf.lock();
                 if (!redirect || !self) return;
                 if (auto to = URL::fromString(redirect->location, target)) {
                   self->rememberRedirect(key, *to);
                 }
               }});
}

Task<std::shared_ptr<UIImage>> ImageController::loadImageAsync(const URL& url) {
  std::optional<DataAPI> api = dataAPI();
  if (!api) throw noSessionNetworkError();
  auto request = std::make_shared<ImageRequest>(url, *api);
  co_return co_await request->executeAsync(session_);
}
