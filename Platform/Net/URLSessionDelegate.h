#pragma once

#include <functional>
#include <memory>
#include <optional>

#include "Platform/Net/URLRequest.h"
#include "Platform/Net/URLResponse.h"

class URLSession;
class URLSessionTask;

// A session's delegate. The session holds it until it is invalidated and
// calls it on the session's delegate queue.
class URLSessionDelegate {
 public:
  virtual ~URLSessionDelegate() = default;
};

class URLSessionTaskDelegate : public URLSessionDelegate {
 public:
  // willPerformHTTPRedirection: a response redirects the task to
  // `newRequest`. Call `completionHandler` (from any thread) with the request
  // to load next, or with none to stop: the task then completes with the
  // redirect response itself. By default the redirect is followed.
  virtual void urlSession(const std::shared_ptr<URLSession>& session,
                          const std::shared_ptr<URLSessionTask>& task,
                          const std::shared_ptr<HTTPURLResponse>& willPerformHTTPRedirection,
                          const URLRequest& newRequest,
                          std::function<void(std::optional<URLRequest>)> completionHandler);
};
