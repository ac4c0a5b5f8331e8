#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <utility>

#include "Platform/Async/Task.h"
#include "Platform/Dispatch/Operation.h"
#include "Platform/Foundation/Data.h"
#include "Platform/Foundation/URL.h"
#include "Platform/Net/URLError.h"
#include "Platform/Net/URLRequest.h"
#include "Platform/Net/URLResponse.h"
#include "Platform/Net/URLSessionConfiguration.h"
#include "Platform/Net/URLSessionDelegate.h"
#include "Platform/Net/URLSessionTask.h"
#include "Platform/Reactive/Publisher.h"

namespace platform_detail {
struct URLSessionCore;
}

// A URL session: loads over HTTP and HTTPS (libcurl underneath). Held by
// std::shared_ptr (`std::make_shared<URLSession>(configuration)`).
//
// Tasks are created suspended and report on the delegate queue (a serial
// operation queue the session makes when none is given). The session follows
// redirects unless its delegate (a URLSessionTaskDelegate) refuses them; a
// followed redirect keeps the "Authorization" field only while it stays on
// the same scheme, host and port. Only http and https URLs are loaded, on
// any hop; TLS peers are always verified.
class URLSession : public std::enable_shared_from_this<URLSession> {
 public:
  using CompletionHandler = URLSessionTask::CompletionHandler;
  // What the data-task publisher emits (the platform's `(data, response)`).
  struct DataTaskOutput {
    Data data;
    std::shared_ptr<URLResponse> response;
  };

  explicit URLSession(URLSessionConfiguration configuration,
                      std::shared_ptr<URLSessionDelegate> delegate = nullptr,
                      std::shared_ptr<OperationQueue> delegateQueue = nullptr);
  // The default configuration, no delegate.
  static std::shared_ptr<URLSession> shared();
  // Loads the network library on a background thread now, ahead of the
  // first task (which otherwise loads it, or waits for this load).
  static void prepareTransfers();

  const URLSessionConfiguration& configuration() const;
  std::shared_ptr<URLSessionDelegate> delegate() const;
  const std::shared_ptr<OperationQueue>& delegateQueue() const;

  std::shared_ptr<URLSessionDataTask> dataTask(const URLRequest& request,
                                               CompletionHandler completionHandler = {});
  std::shared_ptr<URLSessionDataTask> dataTask(const URL& url,
                                               CompletionHandler completionHandler = {});

  // Cold: every subscription runs one data task, which cancelling the
  // subscription cancels. Emits once, on the delegate queue, then finishes.
  AnyPublisher<DataTaskOutput, URLError> dataTaskPublisher(const URLRequest& request);
  AnyPublisher<DataTaskOutput, URLError> dataTaskPublisher(const URL& url);

  // Awaits one data task; throws its URLError. Cancelling the awaiting task
  // cancels the transfer (which then throws URLError::Code::cancelled).
  Task<std::pair<Data, std::shared_ptr<URLResponse>>> data(URLRequest request);

  // Cancels every running task and drops the delegate; later tasks fail
  // with URLError::Code::cancelled.
  void invalidateAndCancel();

 private:
  std::shared_ptr<platform_detail::URLSessionCore> core_;
};
