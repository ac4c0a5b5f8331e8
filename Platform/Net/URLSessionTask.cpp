/*
 * Loads one HTTP request, from a cache or over the network, and hands the outcome to a completion
 * handler. The first resume leads into startLoading, which answers from the cache or goes on to
 * startTransfer; the result comes back through transferFinished, and a redirect loops through
 * follow into startTransfer again. Every ending passes through finish, where the completed state
 * lets a single caller win. mutex_ guards the mutable state and is not recursive, so it is
 * released before calling the engine, the cache or a helper that locks it again.
 */
#include "Platform/Net/URLSessionTask.h"

#include <algorithm>

#include "Platform/Net/CurlTransferEngine.h"
#include "Platform/Net/URLError.h"
#include "Platform/Net/URLSession.h"
#include "Platform/Net/URLSessionCore.h"

namespace {

constexpr int maximumRedirects = 16;

bool isRedirect(int status) {
  return status == 301 || status == 302 || status == 303 || status == 307 || status == 308;
}

bool isHTTP(const URL& url) {
  auto scheme = url.scheme();
  if (!scheme) return false;
  std::string lower = *scheme;
  std::transform(lower.begin(), lower.end(), lower.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return lower == "http" || lower == "https";
}

// Scheme, host and port must all match, so going from http to https on the same host counts as a
// change of origin.
bool sameOrigin(const URL& a, const URL& b) {
  return a.scheme() == b.scheme() && a.host() == b.host() && a.port() == b.port();
}

// Fractions survive down to the nanosecond: 1.5 becomes 1,500,000,000 ns.
std::chrono::nanoseconds seconds(TimeInterval value) {
  return std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::duration<double>(value));
}

}  // namespace

// originalRequest_ is declared before currentRequest_, so it copies the request before the other
// moves it away. Swapping the two declarations would leave it with a moved-from request.
URLSessionTask::URLSessionTask(std::shared_ptr<platform_detail::URLSessionCore> core,
                               std::size_t identifier, URLRequest request,
                               CompletionHandler completionHandler)
    : core_(std::move(core)),
      identifier_(identifier),
      originalRequest_(request),
      currentRequest_(std::move(request)),
      completionHandler_(std::move(completionHandler)) {}

std::optional<URLRequest> URLSessionTask::currentRequest() const {
  std::lock_guard lock(mutex_);
  return currentRequest_;
}

std::shared_ptr<URLResponse> URLSessionTask::response() const {
  std::lock_guard lock(mutex_);
  return response_;
}

Error URLSessionTask::error() const {
  std::lock_guard lock(mutex_);
  return error_;
}

URLSessionTask::State URLSessionTask::state() const {
  std::lock_guard lock(mutex_);
  return state_;
}

void URLSessionTask::resume() {
  {
    std::lock_guard lock(mutex_);
    if (state_ != State::suspended) return;
    state_ = State::running;
    if (started_) return;
    started_ = true;
    // Set once, at the first resume, so redirects share one time budget instead of each starting a
    // new one.
    deadline_ =
        std::chrono::steady_clock::now() + seconds(core_->configuration.timeoutIntervalForResource);
  }
  if (core_->isInvalidated()) {
    finish(std::nullopt, nullptr, errorFor(URLError::Code::cancelled, "invalidated session"));
    return;
  }
  startLoading();
}

void URLSessionTask::cancel() {
  std::uint64_t transfer = 0;
  {
    std::lock_guard lock(mutex_);
    // A task that was never resumed passes this check too and completes with the cancelled error.
    if (state_ == State::completed || state_ == State::canceling) return;
    state_ = State::canceling;
    // Zero means there is no transfer to stop. If startTransfer has not stored its id yet, it sees
    // the changed state afterwards and cancels that transfer itself.
    transfer = std::exchange(transferId_, 0);
  }
  if (transfer) platform_detail::CurlTransferEngine::shared().cancel(transfer);
  finish(std::nullopt, nullptr, errorFor(URLError::Code::cancelled, {}));
}

void URLSessionTask::startLoading() {
  URLRequest request = *currentRequest();
  // The request's own policy wins unless it is the protocol default, in which case the session's
  // setting applies.
  auto policy = request.cachePolicy == URLRequest::CachePolicy::useProtocolCachePolicy
                    ? core_->configuration.requestCachePolicy
                    : request.cachePolicy;
  const auto& cache = core_->configuration.urlCache;
  bool readsCache = policy == URLRequest::CachePolicy::returnCacheDataElseLoad ||
                    policy == URLRequest::CachePolicy::returnCacheDataDontLoad;
  if (!cache || !readsCache || request.httpMethod != "GET") {
    startTransfer();
    return;
  }
  // The cast is unchecked, so a task that gets here must really be a URLSessionDataTask. Capturing
  // self keeps the task alive until the cache answers.
  auto self = std::static_pointer_cast<URLSessionDataTask>(shared_from_this());
  cache->getCachedResponse(self, [self, policy](std::optional<CachedURLResponse> cached) {
    if (cached) {
      self->finishLoad(cached->data, cached->response, nullptr);
    } else if (policy == URLRequest::CachePolicy::returnCacheDataDontLoad) {
      self->finishLoad(std::nullopt, nullptr,
                       self->errorFor(URLError::Code::resourceUnavailable, {}));
    } else {
      self->startTransfer();
    }
  });
}

void URLSessionTask::startTransfer() {
  platform_detail::HTTPTransfer transfer;
  URLRequest request;
  {
    std::lock_guard lock(mutex_);
    if (state_ != State::running) return;
    request = currentRequest_;
    transfer.deadline = deadline_;
  }
  if (!request.url) {
    finishLoad(std::nullopt, nullptr, errorFor(URLError::Code::badURL, {}));
    return;
  }
  if (!isHTTP(*request.url)) {
    finishLoad(std::nullopt, nullptr,
               errorFor(URLError::Code::unsupportedURL, "only http and https"));
    return;
  }
  const URLSessionConfiguration& configuration = core_->configuration;
  transfer.url = request.url->absoluteString();
  transfer.method = request.httpMethod;
  transfer.headers = request.allHTTPHeaderFields();
  // Session headers only fill gaps; a header that the request sets itself keeps its value.
  for (const auto& [name, value] : configuration.httpAdditionalHeaders) {
    if (!request.value(name)) transfer.headers.emplace_back(name, value);
  }
  if (request.httpBody) transfer.body = request.httpBody->vector();
  TimeInterval idle = configuration.timeoutIntervalForRequest;
  // The shorter positive timeout wins. With 60 for the session, a request's 10 gives 10 and its 90
  // gives 60; with 0 for the session, the request's 10 is used.
  if (request.timeoutInterval > 0 && (idle <= 0 || request.timeoutInterval < idle)) {
    idle = request.timeoutInterval;
  }
  transfer.idleTimeout = seconds(idle);
  transfer.trustedCertificates = core_->trustedCertificates;

  auto self = shared_from_this();
  std::uint64_t id = platform_detail::CurlTransferEngine::shared().start(
      std::move(transfer), [self](platform_detail::HTTPTransferResult result) {
        self->transferFinished(std::move(result));
      });
  bool stopped = false;
  {
    // cancel may have run between the start and this lock, while transferId_ was still 0. The
    // state reveals that, and the new transfer is then cancelled below, outside the lock.
    std::lock_guard lock(mutex_);
    if (state_ == State::running) {
      transferId_ = id;
    } else {
      stopped = true;
    }
  }
  if (stopped) platform_detail::CurlTransferEngine::shared().cancel(id);
}

void URLSessionTask::transferFinished(platform_detail::HTTPTransferResult result) {
  URLRequest request = *currentRequest();
  {
    std::lock_guard lock(mutex_);
    transferId_ = 0;
  }
  if (result.error) {
    finishLoad(std::nullopt, nullptr, errorFor(*result.error, result.errorDetail));
    return;
  }
  // startTransfer refuses a request without a URL, so the fallback has one to dereference.
  URL url = URL::fromString(result.effectiveURL).value_or(*request.url);
  auto response =
      std::make_shared<HTTPURLResponse>(url, result.statusCode, result.headers, result.httpVersion);
  Data body(std::move(result.body));
  // A redirect status without a usable target falls through and is delivered as an ordinary
  // response; not being 2xx, it is not cached.
  if (isRedirect(result.statusCode) && result.redirectURL) {
    if (auto target = URL::fromString(*result.redirectURL)) {
      redirect(response, std::move(body), std::move(*target));
      return;
    }
  }
  const auto& cache = core_->configuration.urlCache;
  auto cacheControl = response->value("Cache-Control").value_or("");
  if (cache && request.httpMethod == "GET" && result.statusCode >= 200 && result.statusCode < 300 &&
      request.cachePolicy != URLRequest::CachePolicy::reloadIgnoringLocalAndRemoteCacheData &&
      cacheControl.find("no-store") == std::string::npos) {
    cache->storeCachedResponse(CachedURLResponse{response, body}, originalRequest_);
  }
  finishLoad(std::move(body), response, nullptr);
}

void URLSessionTask::redirect(const std::shared_ptr<HTTPURLResponse>& response, Data body,
                              URL target) {
  URLRequest next = *currentRequest();
  int status = response->statusCode();
  bool tooMany = false;
  {
    std::lock_guard lock(mutex_);
    // The 16th redirect is still followed, as 16 > 16 is false; the 17th ends the load with an
    // error.
    tooMany = ++redirectCount_ > maximumRedirects;
  }
  if (tooMany) {
    finishLoad(std::nullopt, nullptr, errorFor(URLError::Code::httpTooManyRedirects, {}));
    return;
  }
  // These cases turn into a GET without a body, so the headers describing the body go too. A POST
  // answered with 307 keeps its method and body, as does a PUT answered with 301, while a PUT
  // answered with 303 becomes a GET.
  if ((status == 303 && next.httpMethod != "HEAD") ||
      ((status == 301 || status == 302) && next.httpMethod == "POST")) {
    next.httpMethod = "GET";
    next.httpBody.reset();
    next.setValue(std::nullopt, "Content-Type");
    next.setValue(std::nullopt, "Content-Length");
  }
  // Credentials stay with the origin they were meant for.
  if (next.url && !sameOrigin(*next.url, target)) next.setValue(std::nullopt, "Authorization");
  next.url = std::move(target);

  auto delegate = core_->taskDelegate();
  if (!delegate) {
    follow(std::move(next));
    return;
  }
  auto self = shared_from_this();
  auto core = core_;
  // The task stays running while the delegate decides, so cancel still works in the meantime.
  // Choosing no request makes the redirect response itself, with its body, the result of the load.
  core_->deliver([core, delegate, self, response, next, body = std::move(body)] {
    delegate->urlSession(core->session.lock(), self, response, next,
                         [self, response, body](std::optional<URLRequest> chosen) {
                           if (chosen) {
                             self->follow(std::move(*chosen));
                           } else {
                             self->finishLoad(body, response, nullptr);
                           }
                         });
  });
}

void URLSessionTask::follow(URLRequest request) {
  {
    std::lock_guard lock(mutex_);
    // A delegate's answer can arrive after a cancel; it must not replace the request or start
    // another transfer.
    if (state_ != State::running) return;
    currentRequest_ = std::move(request);
  }
  startTransfer();
}

void URLSessionTask::finishLoad(std::optional<Data> data, std::shared_ptr<URLResponse> response,
                                Error error) {
  {
    std::lock_guard lock(mutex_);
    // While cancel is between its state change and its own finish, the state is canceling, so a
    // late result is dropped here and the cancelled error is the one reported.
    if (state_ != State::running) return;
  }
  finish(std::move(data), std::move(response), std::move(error));
}

void URLSessionTask::finish(std::optional<Data> data, std::shared_ptr<URLResponse> response,
                            Error error) {
  CompletionHandler handler;
  {
    std::lock_guard lock(mutex_);
    if (state_ == State::completed) return;
    state_ = State::completed;
    response_ = response;
    error_ = error;
    // Taken out under the lock by the one caller that completes the task, then delivered after
    // both locks are released.
    handler = std::move(completionHandler_);
  }
  {
    std::lock_guard lock(core_->mutex);
    auto& tasks = core_->tasks;
    // Removes this task from the session's list and sweeps out entries whose task is already gone.
    tasks.erase(std::remove_if(tasks.begin(), tasks.end(),
                               [this](const std::weak_ptr<URLSessionTask>& task) {
                                 auto strong = task.lock();
                                 return !strong || strong.get() == this;
                               }),
                tasks.end());
  }
  if (!handler) return;
  core_->deliver([handler = std::move(handler), data = std::move(data),
                  response = std::move(response),
                  error = std::move(error)] { handler(data, response, error); });
}

// Locks mutex_ through currentRequest, so callers must not hold it.
Error URLSessionTask::errorFor(URLError::Code code, std::string detail) const {
  auto request = currentRequest();
  return std::make_exception_ptr(
      URLError(code, request ? request->url : std::nullopt, std::move(detail)));
}
