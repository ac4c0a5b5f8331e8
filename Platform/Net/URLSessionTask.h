#pragma once

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>

#include "Platform/Foundation/Data.h"
#include "Platform/Net/URLError.h"
#include "Platform/Net/URLRequest.h"
#include "Platform/Net/URLResponse.h"
#include "Platform/Reactive/Result.h"

namespace platform_detail {
struct URLSessionCore;
struct HTTPTransferResult;
}  // namespace platform_detail

// One load of a URL session. Created suspended; `resume()` starts it and
// `cancel()` stops it. It completes exactly once, on the session's delegate
// queue: with the body and the response, or with an error (a URLError). A
// cancelled task completes with URLError::Code::cancelled and nothing else.
// An HTTP error status is no error: the response carries it.
class URLSessionTask : public std::enable_shared_from_this<URLSessionTask> {
 public:
  enum class State { running, suspended, canceling, completed };
  using CompletionHandler =
      std::function<void(std::optional<Data>, std::shared_ptr<URLResponse>, Error)>;

  // Made by URLSession::dataTask.
  URLSessionTask(std::shared_ptr<platform_detail::URLSessionCore> core, std::size_t identifier,
                 URLRequest request, CompletionHandler completionHandler);
  virtual ~URLSessionTask() = default;
  URLSessionTask(const URLSessionTask&) = delete;
  URLSessionTask& operator=(const URLSessionTask&) = delete;

  std::size_t taskIdentifier() const { return identifier_; }
  std::optional<URLRequest> originalRequest() const { return originalRequest_; }
  // The request being loaded: after a redirect, the redirect's.
  std::optional<URLRequest> currentRequest() const;
  std::shared_ptr<URLResponse> response() const;
  Error error() const;
  State state() const;

  void resume();
  void cancel();

 private:
  void startLoading();
  void startTransfer();
  void transferFinished(platform_detail::HTTPTransferResult result);
  void redirect(const std::shared_ptr<HTTPURLResponse>& response, Data body, URL target);
  void follow(URLRequest request);
  // Completes unless the task was cancelled or completed meanwhile.
  void finishLoad(std::optional<Data> data, std::shared_ptr<URLResponse> response, Error error);
  void finish(std::optional<Data> data, std::shared_ptr<URLResponse> response, Error error);
  Error errorFor(URLError::Code code, std::string detail = {}) const;

  const std::shared_ptr<platform_detail::URLSessionCore> core_;
  const std::size_t identifier_;
  const URLRequest originalRequest_;

  mutable std::mutex mutex_;
  URLRequest currentRequest_;
  CompletionHandler completionHandler_;
  State state_ = State::suspended;
  bool started_ = false;
  std::uint64_t transferId_ = 0;
  int redirectCount_ = 0;
  std::chrono::steady_clock::time_point deadline_;
  std::shared_ptr<URLResponse> response_;
  Error error_;
};

class URLSessionDataTask : public URLSessionTask {
 public:
  using URLSessionTask::URLSessionTask;
};
