/*
 * Configures the sessions through one shared step and turns the callback style of a data task into
 * something a coroutine can await. Each `dataAsync` call makes one URLSessionTaskActor, shared by
 * the operation that creates the transfer and the handler that cancels it. The transfer's
 * completion handler resumes the waiting coroutine, so a cancelled transfer comes back as the
 * error it completes with. Redirects are decided apart from this, by the delegate each session is
 * built with.
 */
#include "VellomarMobile/Networking/URLSessions.h"

#include <functional>
#include <mutex>
#include <string>

#include "Platform/Async/Continuation.h"
#include "Platform/Foundation/String.h"
#include "VellomarMobile/Networking/APISettings.h"

namespace {

// Takes the preset by value and lays the common settings over it. The certificate file is looked
// up each time a session is built; without one, the preset's own value stays.
URLSessionConfiguration sessionConfiguration(URLSessionConfiguration configuration,
                                             URLRequest::CachePolicy cachePolicy) {
  configuration.requestCachePolicy = cachePolicy;
  configuration.timeoutIntervalForRequest = 20.0;
  configuration.timeoutIntervalForResource = 40.0;
  if (auto file = APISettings::current().trustedCertificatesFile) {
    configuration.additionalTrustedCertificatesFile = file;
  }
  return configuration;
}

bool sameOrigin(const URL& a, const URL& b) {
  auto scheme = [](const URL& url) { return lowercased(url.scheme().value_or("")); };
  auto host = [](const URL& url) { return lowercased(url.host().value_or("")); };
  auto port = [&](const URL& url) { return url.port().value_or(scheme(url) == "http" ? 80 : 443); };
  return scheme(a) == scheme(b) && host(a) == host(b) && port(a) == port(b);
}

// Holds the data task of one `dataAsync` call for the cancellation handler,
// which may run on another thread at any moment: before the task exists
// (then the task is cancelled as soon as it is handed over), while it runs,
// or after the session released it (then there is nothing to cancel).
class URLSessionTaskActor {
 public:
  // Storing the task and reading the flag happen under one lock. A cancel therefore comes either
  // before, and is seen here, or after, and finds the task; without the lock it could fall between
  // the two and the transfer would run on.
  void start(const std::shared_ptr<URLSessionTask>& task) {
    std::lock_guard lock(mutex_);
    dataTask_ = task;
    if (cancelled_) {
      task->cancel();
    } else {
      task->resume();
    }
  }

  void cancel() {
    std::lock_guard lock(mutex_);
    cancelled_ = true;
    if (auto task = dataTask_.lock()) task->cancel();
  }

 private:
  std::mutex mutex_;
  std::weak_ptr<URLSessionTask> dataTask_;
  bool cancelled_ = false;
};

// The arguments are taken by value because a coroutine keeps its value parameters in its frame,
// where they last across the suspension; references could dangle.
Task<DataTaskResult> awaitDataTask(std::shared_ptr<URLSession> session, URLRequest request,
                                   std::shared_ptr<URLSessionTaskActor> actor) {
  std::function<void(CheckedContinuation<DataTaskResult, Error>)> body =
      [session, request, actor](CheckedContinuation<DataTaskResult, Error> continuation) {
        auto task = session->dataTask(
            request,
            [continuation, url = request.url](std::optional<Data> data,
                                              std::shared_ptr<URLResponse> response, Error error) {
              // Exactly one branch runs, so the continuation is resumed once. A body with its
              // response wins over an error that comes along with it. The last branch answers a
              // completion that has neither, which would otherwise leave the caller waiting for
              // ever.
              if (data && response) {
                continuation.resume(DataTaskResult{std::move(*data), std::move(response)});
              } else if (error) {
                continuation.resume(error);
              } else {
                continuation.resumeThrowing(URLError(URLError::Code::badServerResponse, url));
              }
            });
        actor->start(task);
      };
  co_return co_await withCheckedThrowingContinuation<DataTaskResult>("dataAsync", body);
}

}  // namespace

void NonRedirectingURLSessionDelegate::urlSession(
    const std::shared_ptr<URLSession>&, const std::shared_ptr<URLSessionTask>&,
    const std::shared_ptr<HTTPURLResponse>&, const URLRequest&,
    std::function<void(std::optional<URLRequest>)> completionHandler) {
  completionHandler(std::nullopt);
}

void SameOriginRedirectingURLSessionDelegate::urlSession(
    const std::shared_ptr<URLSession>&, const std::shared_ptr<URLSessionTask>& task,
    const std::shared_ptr<HTTPURLResponse>&, const URLRequest& newRequest,
    std::function<void(std::optional<URLRequest>)> completionHandler) {
  // A missing task, or a URL missing on either side, counts as another origin and refuses the
  // redirect.
  std::optional<URLRequest> original = task ? task->originalRequest() : std::nullopt;
  if (original && original->url && newRequest.url && sameOrigin(*original->url, *newRequest.url)) {
    completionHandler(newRequest);
  } else {
    completionHandler(std::nullopt);
  }
}

std::shared_ptr<URLSession> NamedSessions::apiSession() {
  return std::make_shared<URLSession>(
      sessionConfiguration(URLSessionConfiguration::defaultConfiguration(),
                           URLRequest::CachePolicy::reloadIgnoringLocalAndRemoteCacheData),
      std::make_shared<SameOriginRedirectingURLSessionDelegate>());
}

std::shared_ptr<URLSession> NamedSessions::documentSession() {
  return std::make_shared<URLSession>(
      sessionConfiguration(URLSessionConfiguration::ephemeral(),
                           URLRequest::CachePolicy::returnCacheDataElseLoad),
      documentSessionDelegate());
}

std::shared_ptr<URLSession> NamedSessions::imageSession() {
  return std::make_shared<URLSession>(
      sessionConfiguration(URLSessionConfiguration::ephemeral(),
                           URLRequest::CachePolicy::returnCacheDataElseLoad),
      imageSessionDelegate());
}

std::shared_ptr<NonRedirectingURLSessionDelegate> NamedSessions::documentSessionDelegate() {
  return std::make_shared<NonRedirectingURLSessionDelegate>();
}

std::shared_ptr<NonRedirectingURLSessionDelegate> NamedSessions::imageSessionDelegate() {
  return std::make_shared<NonRedirectingURLSessionDelegate>();
}

Task<DataTaskResult> dataAsync(std::shared_ptr<URLSession> session, URLRequest request) {
  // Made before the closures so that both share it: a cancel that arrives before the operation has
  // run is remembered in it.
  auto actor = std::make_shared<URLSessionTaskActor>();
  std::function<Task<DataTaskResult>()> operation = [session, request, actor] {
    return awaitDataTask(session, request, actor);
  };
  std::function<void()> onCancel = [actor] { actor->cancel(); };
  co_return co_await withTaskCancellationHandler<DataTaskResult>(operation, onCancel);
}

Task<DataTaskResult> dataAsync(std::shared_ptr<URLSession> session, URL url) {
  return dataAsync(std::move(session), URLRequest(std::move(url)));
}

Task<DataTaskResult> cancellableData(std::shared_ptr<URLSession> session, URLRequest request) {
  // The closure holds its own copies of the session and the request, since the detached task may
  // outlast the caller.
  return Task<DataTaskResult>::detached([session, request] { return dataAsync(session, request); });
}
